#pragma once
// Whether this build compiles the processor-specific paths (AES-NI, VAES, the
// SHA extensions, the AVX2 scrambler), and the attributes that let a single
// function use those instructions while the program stays baseline x86.
// Whether the processor has them is asked at run time (CpuFeatures.h).

// x86, with the GNU intrinsics, <cpuid.h> and target attributes (g++, clang).
#if (defined(__x86_64__) || defined(__i386__)) && defined(__GNUC__)
#define QMX_X86_PROCESSOR 1
#endif

#if defined(QMX_X86_PROCESSOR) && !defined(QMX_PORTABLE_ONLY)
#define QMX_HAVE_X86_FAST_PATHS 1

#define QMX_TARGET_AESNI __attribute__((target("aes,sse4.1")))
#define QMX_TARGET_VAES __attribute__((target("vaes,avx2,aes")))
#define QMX_TARGET_SHANI __attribute__((target("sha,sse4.1")))
#define QMX_TARGET_AVX2 __attribute__((target("avx2")))
#endif
