# Compiler settings shared by every target.

set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)

add_compile_options(-Wall -Wextra -Wpedantic -Wnon-virtual-dtor -Wno-missing-field-initializers)
# -g1 gives stack traces their names and lines; the prefix maps keep the builder's folder out of
# log lines and crash reports, so that they name files from the project's root. ccache hands the
# compiler paths relative to the build folder, hence the second.
file(RELATIVE_PATH source_from_build ${CMAKE_BINARY_DIR} ${PROJECT_SOURCE_DIR}/)
add_compile_options(-pthread -g1 "-ffile-prefix-map=${PROJECT_SOURCE_DIR}/="
                    "-ffile-prefix-map=${source_from_build}=")
add_link_options(-pthread)
if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
  # g++ 12 reports an overlap in every `"text" + std::string` at -O2.
  add_compile_options(-Wno-restrict)
  if(CMAKE_SYSTEM_PROCESSOR MATCHES "^(aarch64|arm64)$")
    # On 64-bit Arm, g++ notes at each call that passes a std::pair<float, float> by value that
    # g++ 10.1 changed how such a pair is passed. That matters only between code compiled by g++ 9
    # or older and code compiled since; these pairs pass only within Rivelane's own code, all of
    # which one compiler compiles.
    add_compile_options(-Wno-psabi)
  endif()
else()
  # Or ccache could not reuse what was compiled with a precompiled header.
  add_compile_options("SHELL:-Xclang -fno-pch-timestamp")
endif()

set(RIVELANE_SANITIZERS "" CACHE STRING "The value of -fsanitize=, or empty for none")
if(RIVELANE_SANITIZERS)
  # Unoptimised on purpose: these builds spend their time compiling, not running.
  add_compile_options(-O0 -fsanitize=${RIVELANE_SANITIZERS} -fno-sanitize-recover=all
                      $<$<CXX_COMPILER_ID:GNU>:-Wno-tsan>)
  add_link_options(-fsanitize=${RIVELANE_SANITIZERS})
  add_compile_definitions(RIVELANE_SANITIZED _GLIBCXX_ASSERTIONS)
endif()
if(RIVELANE_SANITIZERS MATCHES fuzzer)
  # Except this one, which finds the more the faster it runs. Optimising, clang 16 misjudges the
  # size of an array that is walked backwards; the address sanitizer sees real overruns anyway.
  add_compile_options(-O1 -fno-omit-frame-pointer -fno-sanitize=object-size)
endif()

find_program(CCACHE ccache)
if(CCACHE)
  set(CMAKE_CXX_COMPILER_LAUNCHER
      env CCACHE_BASEDIR=${PROJECT_SOURCE_DIR} CCACHE_NOHASHDIR=1
      CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime ${CCACHE})
endif()

# mold links, where the compiler finds it: a cross compiler looks only for its target's own name
# of it, and links with its own linker then.
include(CheckLinkerFlag)
check_linker_flag(CXX -fuse-ld=mold RIVELANE_LINKS_WITH_MOLD)
if(RIVELANE_LINKS_WITH_MOLD)
  add_link_options(-fuse-ld=mold)
endif()
