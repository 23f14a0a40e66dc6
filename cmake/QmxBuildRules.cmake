# What every build of these sources shares, the main build and the fuzz
# build alike, so that the two cannot drift apart: the language level, the
# warnings, the options that shape the core and the library of each layer.
# Included right after project(); works with g++ and clang.

set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)

option(QMX_WERROR "Treat warnings as errors" ON)
# Read by platform/FastPaths.h, the one place that decides on those paths.
option(QMX_PORTABLE_ONLY "Leave out the processor-specific crypto paths" OFF)
if(QMX_PORTABLE_ONLY)
  add_compile_definitions(QMX_PORTABLE_ONLY)
endif()

find_program(CCACHE_PROGRAM ccache)
if(CCACHE_PROGRAM)
  set(CMAKE_CXX_COMPILER_LAUNCHER ${CCACHE_PROGRAM})
endif()

# The repository's root, whichever project includes this file.
get_filename_component(QMX_SOURCE_ROOT ${CMAKE_CURRENT_LIST_DIR}/.. ABSOLUTE)

add_library(qmx_warnings INTERFACE)
# -Wnull-dereference stays out: g++ raises it inside the standard library at -O2.
target_compile_options(qmx_warnings INTERFACE
  -Wall -Wextra -Wpedantic -Wshadow -Wconversion -Wsign-conversion
  -Wnon-virtual-dtor -Woverloaded-virtual -Wcast-align
  -Wimplicit-fallthrough -Wformat=2
  $<$<BOOL:${QMX_WERROR}>:-Werror>)

# Every layer's library; sources are picked up per folder so a new file
# needs no edit here. Arguments after the folder are the layers below.
function(qmx_layer_library name folder)
  file(GLOB sources CONFIGURE_DEPENDS ${folder}/*.cpp)
  add_library(${name} STATIC ${sources})
  target_include_directories(${name} PUBLIC ${QMX_SOURCE_ROOT}/src)
  target_link_libraries(${name} PUBLIC ${ARGN} PRIVATE qmx_warnings)
endfunction()

# The window layers: Qt Widgets, with moc on.
function(qmx_qt_layer_library name folder)
  file(GLOB sources CONFIGURE_DEPENDS ${folder}/*.cpp ${folder}/*.h)
  add_library(${name} STATIC ${sources})
  set_target_properties(${name} PROPERTIES AUTOMOC ON)
  target_include_directories(${name} PUBLIC ${QMX_SOURCE_ROOT}/src)
  target_link_libraries(${name} PUBLIC ${ARGN} PRIVATE qmx_warnings)
endfunction()
