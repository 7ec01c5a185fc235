# The Windows edition, cross-compiled with cmake/mingw-w64-posix.cmake.
# Every program is one file: the C and C++ runtimes and winpthreads are
# linked in, as SDL2 is (from GAME_WINDOWS_DEPS).
enable_language(RC)
add_link_options(-static -static-libgcc -static-libstdc++)
# Windows' own calls take the wide (UTF-16) names; the game's paths are
# converted at the host seam.
add_compile_definitions(UNICODE _UNICODE WIN32_LEAN_AND_MEAN NOMINMAX)

# The picture tool runs on the build machine: a native build's dss. The
# window test compares the Windows program's frames with that build's game.
set(GAME_NATIVE_BUILD "" CACHE PATH "A native build of the same tree")
set(GAME_NATIVE_DSS ${GAME_NATIVE_BUILD}/tools/dss/dss)
if(CMAKE_CROSSCOMPILING AND NOT EXISTS "${GAME_NATIVE_DSS}")
  message(FATAL_ERROR "A cross build needs GAME_NATIVE_BUILD, a native build with tools/dss/dss")
endif()

# The test programs run under wine, in a wine prefix of the build's own.
if(CMAKE_CROSSCOMPILING)
  set(GAME_WINE_PREFIX ${CMAKE_BINARY_DIR}/wine-prefix)
  set(CMAKE_CROSSCOMPILING_EMULATOR ${PROJECT_SOURCE_DIR}/tools/windows/wine-run ${GAME_WINE_PREFIX})
endif()
