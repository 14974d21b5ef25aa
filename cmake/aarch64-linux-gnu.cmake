# Cross-compiles for 64-bit Arm Linux with Debian's cross compiler and its multiarch arm64
# libraries (packages.txt, [cross]), and runs the programs under user-mode emulation:
#   cmake -B build/arm64 -DCMAKE_TOOLCHAIN_FILE=cmake/aarch64-linux-gnu.cmake
# or the arm64 preset, which ./dev cross-test uses.

set(CMAKE_SYSTEM_NAME Linux)
set(CMAKE_SYSTEM_PROCESSOR aarch64)
set(CMAKE_LIBRARY_ARCHITECTURE aarch64-linux-gnu)
set(CMAKE_CXX_COMPILER aarch64-linux-gnu-g++)

# Test discovery and ctest start each test program through this. No binfmt handler is needed.
set(CMAKE_CROSSCOMPILING_EMULATOR qemu-aarch64)

# Libraries and headers come from the multiarch folders, which the cross compiler searches by
# itself; pkg-config's wrapper for the target reads only the target's .pc files. Programs that
# run during the build, such as protoc, are the host's.
set(PKG_CONFIG_EXECUTABLE aarch64-linux-gnu-pkg-config)
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
