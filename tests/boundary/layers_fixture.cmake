# Runs the layers check over a small clean tree with one case of
# violations.txt added, and fails unless the check then fails with that
# case's words. CASE=clean runs the clean tree alone, which must pass.
#
# Run as: cmake -DCHECK=<layers.cmake> -DFIXTURE=<violations.txt>
#               -DWORK=<scratch folder> -DCASE=<case> -P layers_fixture.cmake

cmake_minimum_required(VERSION 3.25)

set(tree ${WORK}/${CASE})
file(REMOVE_RECURSE ${tree})

# One source of each kind the rules allow, and the links the build makes.
function(write_source path)
  list(JOIN ARGN "\n" text)
  file(WRITE ${tree}/src/${path} "${text}\n")
endfunction()
write_source(app/main.cpp "#include \"host/sdl/make_sdl_backend.h\"" "#include \"shell/start_up.h\"")
write_source(shell/start_up.cpp "#include \"game/game_driver.h\"" "#include \"bgi/graphics.h\"")
write_source(game/moves.cpp "#include \"screen/playing_field.h\"" "#include <cstdint>")
write_source(screen/playing_field.cpp "#include \"pc/services/mouse.h\"")
write_source(store/saved_files.cpp "#include \"host/os/os_files.h\"")
write_source(pc/video.cpp "#include \"pc/testing/model_probes.h\"" "#include \"host/os/os_clock.h\"")
write_source(pc/testing/model_probes.h "#include \"pc/video.h\"")
write_source(bgi/text.cpp "#include \"bgi/graphics_state.h\"" "#include \"pc/video.h\"")
write_source(bgi/graphics_state.h "#include \"bgi/graphics.h\"")
write_source(host/os/posix_clock.cpp "#include <time.h>" "#include <unistd.h>" "#include <signal.h>")
write_source(host/player/player_backend.cpp "#include \"host/os/os_clock.h\"" "#include \"pc/backend.h\"")
write_source(host/sdl/sdl_backend.cpp "#include <SDL.h>" "#include <X11/Xlib.h>"
             "#include <wayland-client.h>" "#include <poll.h>" "#include \"host/player/player_backend.h\"")
write_source(host/sdl/make_sdl_backend.cpp "#include \"host/sdl/make_sdl_backend.h\"")
write_source(host/wayland/wayland_backend.cpp "#include <wayland-client.h>" "#include <libdecor.h>"
             "#include <xkbcommon/xkbcommon.h>" "#include \"host/sdl/sdl_input.h\""
             "#include \"host/player/player_backend.h\"")
write_source(host/web/web_backend.cpp "#include <emscripten.h>" "#include \"host/player/player_backend.h\"")
set(links
  "game_warnings|INTERFACE_LIBRARY||"
  "host_os|STATIC_LIBRARY|src/host/os|$<LINK_ONLY:game_warnings>"
  "pc|STATIC_LIBRARY|src/pc|$<LINK_ONLY:host_os>|$<LINK_ONLY:game_warnings>"
  "pc_services|STATIC_LIBRARY|src/pc/services|pc"
  "bgi|STATIC_LIBRARY|src/bgi|pc"
  "screen|STATIC_LIBRARY|src/screen|pc_services|bgi"
  "game|STATIC_LIBRARY|src/game|screen"
  "store|STATIC_LIBRARY|src/store|pc_services|host_os"
  "lang_en|STATIC_LIBRARY|src/lang|pc_services"
  "shell|STATIC_LIBRARY|src/shell|game|store|lang_en"
  "host_player|STATIC_LIBRARY|src/host/player|pc|$<LINK_ONLY:host_os>"
  "host_png|STATIC_LIBRARY|src/host/scripted|pc|PNG::PNG"
  "host_scripted|STATIC_LIBRARY|src/host/scripted|host_png"
  "host_sdl|STATIC_LIBRARY|src/host/sdl|host_player|$<LINK_ONLY:SDL2::SDL2>|$<LINK_ONLY:X11::X11>|$<LINK_ONLY:PkgConfig::WAYLAND_CLIENT>"
  "host_wayland|STATIC_LIBRARY|src/host/wayland|host_player|$<LINK_ONLY:host_sdl>|$<LINK_ONLY:PkgConfig::WAYLAND>"
  "test_support|STATIC_LIBRARY|tests/support|host_scripted|shell|GTest::gtest"
  "game-en|EXECUTABLE||shell|host_sdl|host_wayland|SDL2::SDL2"
)
set(exceptions "")

set(expected "")
if(NOT CASE STREQUAL "clean")
  file(STRINGS ${FIXTURE} cases REGEX "^${CASE};")
  list(LENGTH cases found)
  if(NOT found EQUAL 1)
    message(FATAL_ERROR "case ${CASE}: ${found} lines of ${FIXTURE} name it")
  endif()
  # The line's fields; the semicolons of the file are CMake's list separators.
  set(fields ${cases})
  list(GET fields 1 kind)
  list(GET fields 2 where)
  if(kind STREQUAL "include")
    list(GET fields 3 line)
    list(GET fields 4 expected)
    write_source(${where} "${line}")
  elseif(kind STREQUAL "link")
    list(GET fields 3 expected)
    string(REPLACE "," "|" entry "${where}")
    list(APPEND links "${entry}")
  elseif(kind STREQUAL "exception")
    list(GET fields 3 expected)
    list(APPEND exceptions "${where}")
  else()
    message(FATAL_ERROR "case ${CASE}: unknown kind ${kind}")
  endif()
endif()
list(JOIN links "\n" table)
file(WRITE ${tree}/links.txt "${table}\n")

execute_process(
  COMMAND ${CMAKE_COMMAND} -DSOURCE_DIR=${tree} -DLINK_TABLE=${tree}/links.txt
          "-DEXCEPTIONS=${exceptions}" -P ${CHECK}
  RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE output)
string(REGEX REPLACE "\n *" " " output "${output}")
if(CASE STREQUAL "clean")
  if(NOT result EQUAL 0)
    message(FATAL_ERROR "the clean tree fails the layers check:\n${output}")
  endif()
elseif(result EQUAL 0)
  message(FATAL_ERROR "case ${CASE}: the layers check passed a tree that breaks them")
else()
  string(FIND "${output}" "${expected}" at)
  if(at LESS 0)
    message(FATAL_ERROR "case ${CASE}: the check failed, but not with \"${expected}\":\n${output}")
  endif()
endif()
