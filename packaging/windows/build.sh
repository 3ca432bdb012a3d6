#!/usr/bin/env bash
# make windows, make windows-test: the programs for 64-bit Windows, cross-compiled with
# mingw-w64 against the Qt that build-qt.sh builds (once per machine, in ~/.cache), and their
# NSIS installer BUILD/Tarvo-<version>-win64.exe, by CPack. With tests, GoogleTest is built for
# Windows from Debian's source of it (/usr/src/googletest) and the tests are built too, to be
# run under wine by CTest (tests/windows/wine-run.sh as the emulator, in the wine prefix
# BUILD/wine).
#
# Usage: build.sh BUILD ON|OFF (the tests)
# Environment: JOBS, WERROR (ON makes warnings errors), and build-qt.sh's (QT_JOBS).
set -euo pipefail

source_dir=$(cd "$(dirname "$0")/../.." && pwd)
build=$1
tests=$2
jobs=${JOBS:-$(nproc)}
toolchain=$source_dir/cmake/mingw-w64-x86_64.cmake
mkdir -p "$build"
build=$(cd "$build" && pwd)

qt=$("$source_dir/packaging/windows/build-qt.sh" "$toolchain" | tail -1)
host_cmake_dir=$(dirname "$(dpkg-query -L qt6-base-dev | grep -m1 '/cmake/Qt6HostInfo$')")
gtest_option=()

if [ "$tests" = ON ]; then
    # GoogleTest, built once per build folder, and installed in it.
    gtest=$build/googletest
    if [ ! -f "$gtest/install/complete" ]; then
        echo "Building GoogleTest for Windows from /usr/src/googletest"
        rm -rf "$gtest"
        cmake -S /usr/src/googletest -B "$gtest/build" -Wno-dev \
            -DCMAKE_TOOLCHAIN_FILE="$toolchain" -DCMAKE_BUILD_TYPE=Release \
            -DCMAKE_INSTALL_PREFIX="$gtest/install" -DBUILD_GMOCK=OFF >"$gtest.log" 2>&1
        cmake --build "$gtest/build" --parallel "$jobs" >>"$gtest.log" 2>&1
        cmake --install "$gtest/build" >>"$gtest.log" 2>&1
        touch "$gtest/install/complete"
    fi
    gtest_option=(-DGTest_DIR="$gtest/install/lib/cmake/GTest")
fi
# The wine prefix the build runs its own programs in (the tool that paints the icon, the
# GoogleTest programs that list their tests), and the tests, with Qt's libraries and the
# compiler's run time on their PATH.
library_path=$qt/bin
for dll in libstdc++-6.dll libwinpthread-1.dll; do
    library_path+=:$(dirname "$(x86_64-w64-mingw32-g++-posix -print-file-name=$dll)")
done
"$source_dir/tests/windows/wine-run.sh" "$build/wine" "$library_path" --make-prefix

cmake -S "$source_dir" -B "$build" \
    -DCMAKE_TOOLCHAIN_FILE="$toolchain" \
    -DTARVO_QT_PREFIX="$qt" \
    -DCMAKE_PREFIX_PATH="$qt" "${gtest_option[@]}" \
    -DQT_HOST_PATH=/usr -DQT_HOST_PATH_CMAKE_DIR="$host_cmake_dir" \
    -DCMAKE_BUILD_TYPE=Release \
    -DCMAKE_INSTALL_BINDIR=. \
    -DCMAKE_CROSSCOMPILING_EMULATOR="$source_dir/tests/windows/wine-run.sh;$build/wine;$library_path" \
    -DTARVO_BUILD_TESTS="$tests" -DTARVO_BUILD_BENCH=OFF \
    -DCMAKE_COMPILE_WARNING_AS_ERROR="${WERROR:-OFF}"
cmake --build "$build" --parallel "$jobs"
(cd "$build" && cpack -G NSIS)
ls -l "$build"/Tarvo-*-win64.exe
