/*
 * Detects, once per process, which of AES-NI, VAES, SHA and AVX2 the processor and the operating
 * system allow, and whether the portable paths are forced instead. ProcessorFeatures holds the raw
 * detection, and PortablePathsForced combines the build switch with the QMX_PORTABLE variable.
 * UsableCpuFeatures returns all false when the portable paths are forced and the detected set
 * otherwise. Each answer is a function-local static, so later changes to the environment are not
 * seen. Outside x86 GNU builds, detection yields all false.
 */
#include "platform/CpuFeatures.h"

#include "platform/FastPaths.h"

#include <cstdlib>
#include <cstring>

#ifdef QMX_X86_PROCESSOR
#include <cpuid.h>
#endif

namespace {

#ifdef QMX_X86_PROCESSOR
struct CpuidLeaf {
    unsigned a = 0, b = 0, c = 0, d = 0;
};

CpuidLeaf Cpuid(unsigned leaf, unsigned subleaf) {
    CpuidLeaf r;
    // A leaf the processor lacks gives all zeros, so every feature read from it is false.
    if (__get_cpuid_count(leaf, subleaf, &r.a, &r.b, &r.c, &r.d) == 0) {
        return {};
    }
    return r;
}

// The operating system must save the vector registers the paths use.
bool OsSavesAvxState() {
    unsigned eax = 0, edx = 0;
    __asm__("xgetbv" : "=a"(eax), "=d"(edx) : "c"(0));
    // Bits 1 and 2 of XCR0 are the SSE and AVX register states, and both must be enabled.
    return (eax & 0x6u) == 0x6u;
}

CpuFeatures Detect() {
    CpuFeatures f;
    const CpuidLeaf one = Cpuid(1, 0);
    const CpuidLeaf seven = Cpuid(7, 0);
    const bool sse41 = (one.c & (1u << 19)) != 0;
    const bool osxsave = (one.c & (1u << 27)) != 0;
    // osxsave is tested before OsSavesAvxState, so xgetbv runs only where the operating system has
    // enabled it; on other machines the instruction faults.
    const bool avx = (one.c & (1u << 28)) != 0 && osxsave && OsSavesAvxState();
    f.aesni = sse41 && (one.c & (1u << 25)) != 0;
    f.avx2 = avx && (seven.b & (1u << 5)) != 0;
    // VAES counts only when AES-NI and AVX2 are both usable, the set its target attribute needs.
    f.vaes = f.aesni && f.avx2 && (seven.c & (1u << 9)) != 0;
    f.shani = sse41 && (seven.b & (1u << 29)) != 0;
    return f;
}
#else
CpuFeatures Detect() {
    return {};
}
#endif

[[maybe_unused]] bool EnvironmentForcesPortable() {
    const char* value = std::getenv("QMX_PORTABLE");
    // Any non-empty value other than "0" forces the portable paths: "1" and "yes" do, while unset,
    // "" and "0" do not.
    return value != nullptr && *value != '\0' && std::strcmp(value, "0") != 0;
}

} // namespace

const CpuFeatures& ProcessorFeatures() {
    // Detected on the first call; C++ makes this initialisation thread-safe.
    static const CpuFeatures features = Detect();
    return features;
}

bool PortablePathsForced() {
#ifndef QMX_HAVE_X86_FAST_PATHS
    // Without compiled fast paths there is nothing else to use, so the environment is not read.
    return true;
#else
    static const bool forced = EnvironmentForcesPortable();
    return forced;
#endif
}

const CpuFeatures& UsableCpuFeatures() {
    static const CpuFeatures usable = PortablePathsForced() ? CpuFeatures{} : ProcessorFeatures();
    return usable;
}
