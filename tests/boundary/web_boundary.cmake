# Fails when any source outside the two players' backends (src/platform/web
# and src/platform/sdl) includes an emscripten header: the game reaches the
# browser only through the machine's services.
file(GLOB_RECURSE sources ${SOURCE_DIR}/src/*.cpp ${SOURCE_DIR}/src/*.h)
set(offenders "")
foreach(source ${sources})
  if(source MATCHES "/src/platform/(web|sdl)/")
    continue()
  endif()
  file(STRINGS ${source} includes REGEX "^[ \t]*#[ \t]*include[ \t]*[<\"]emscripten")
  if(includes)
    list(APPEND offenders ${source})
  endif()
endforeach()
if(offenders)
  message(FATAL_ERROR "emscripten included outside the backends: ${offenders}")
endif()
