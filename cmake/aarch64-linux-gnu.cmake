# Toolchain for arm64 (aarch64) with Debian's cross compiler; programs run under qemu-user.
# Libraries and CMake packages come from Debian's arm64 multiarch packages in /usr/lib/aarch64-linux-gnu,
# the C and C++ libraries from the cross compiler's /usr/aarch64-linux-gnu. See tools/test-arm64.sh.
set(CMAKE_SYSTEM_NAME Linux)
set(CMAKE_SYSTEM_PROCESSOR aarch64)
set(CMAKE_C_COMPILER aarch64-linux-gnu-gcc)
set(CMAKE_CXX_COMPILER aarch64-linux-gnu-g++)
set(CMAKE_LIBRARY_ARCHITECTURE aarch64-linux-gnu)

# CTest, and gtest_discover_tests while building, run the arm64 programs through this.
set(CMAKE_CROSSCOMPILING_EMULATOR /usr/bin/qemu-aarch64 -L /usr/aarch64-linux-gnu)
