# Cross-compiling for 64-bit Windows with Debian's mingw-w64 (g++-mingw-w64-x86-64-posix: the
# POSIX threads model, which std::thread and Qt need). Used for Qt's own build and for the
# program's (make windows); TARVO_QT_PREFIX names the Qt built for Windows, which find_package
# looks in beside mingw-w64's own root.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR AMD64)

set(tarvo_mingw x86_64-w64-mingw32)
set(CMAKE_C_COMPILER ${tarvo_mingw}-gcc-posix)
set(CMAKE_CXX_COMPILER ${tarvo_mingw}-g++-posix)
set(CMAKE_RC_COMPILER ${tarvo_mingw}-windres)
# The compilers' names end in -posix, from which CMake cannot tell the binutils' prefix.
set(CMAKE_AR ${tarvo_mingw}-ar CACHE FILEPATH "")
set(CMAKE_RANLIB ${tarvo_mingw}-ranlib CACHE FILEPATH "")
set(CMAKE_STRIP ${tarvo_mingw}-strip CACHE FILEPATH "")
set(CMAKE_OBJDUMP ${tarvo_mingw}-objdump CACHE FILEPATH "")

# Headers, libraries and CMake packages of the target only; programs (moc, rcc, the host's
# tools) from the build machine.
set(CMAKE_FIND_ROOT_PATH /usr/${tarvo_mingw})
if(DEFINED TARVO_QT_PREFIX)
    list(APPEND CMAKE_FIND_ROOT_PATH ${TARVO_QT_PREFIX})
endif()
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)
