# Cross-building for 64-bit Windows with Debian's mingw-w64 (the posix-threads compilers, for
# std::thread). Everything links statically: tabian.exe and the test programs import only
# Windows' own DLLs, so they run under wine straight from the build tree.
#
# TABIAN_WINDOWS_PREFIX: where the cross-built SDL2, libpng, libzip and GoogleTest are installed.
# TABIAN_WINEPREFIX: the wine prefix the test programs run in (never the user's ~/.wine).
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)

set(TABIAN_MINGW x86_64-w64-mingw32)
set(CMAKE_C_COMPILER ${TABIAN_MINGW}-gcc-posix)
set(CMAKE_CXX_COMPILER ${TABIAN_MINGW}-g++-posix)
set(CMAKE_RC_COMPILER ${TABIAN_MINGW}-windres)

# try_compile projects read this file again without the cache: hand the two folders on.
list(APPEND CMAKE_TRY_COMPILE_PLATFORM_VARIABLES TABIAN_WINDOWS_PREFIX TABIAN_WINEPREFIX)

# Libraries, headers and packages from the mingw sysroot and the prefix only; programs (the
# build host's own tools) from the host.
set(CMAKE_FIND_ROOT_PATH /usr/${TABIAN_MINGW})
if(TABIAN_WINDOWS_PREFIX)
  list(APPEND CMAKE_FIND_ROOT_PATH ${TABIAN_WINDOWS_PREFIX})
  list(APPEND CMAKE_PREFIX_PATH ${TABIAN_WINDOWS_PREFIX})
endif()
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

set(CMAKE_EXE_LINKER_FLAGS_INIT "-static")
set(ZLIB_USE_STATIC_LIBS ON)

# ctest (and GoogleTest's test discovery) run the Windows programs under wine64, which Debian keeps
# off PATH. Without a WINEPREFIX the first run would make ~/.wine.
if(TABIAN_WINEPREFIX)
  find_program(TABIAN_WINE64 wine64 PATHS /usr/lib/wine NO_CMAKE_FIND_ROOT_PATH)
  if(TABIAN_WINE64)
    set(CMAKE_CROSSCOMPILING_EMULATOR
        ${CMAKE_COMMAND} -E env WINEPREFIX=${TABIAN_WINEPREFIX} WINEDEBUG=-all ${TABIAN_WINE64})
  endif()
endif()
