# Fails when a source under src/ includes, or a library links, what its own
# folder may not reach. The layers point only downward:
#
#   app -> shell -> game -> screen -> pc/services -> pc -> host/os
#   store and lang beside them, records at the bottom;
#   bgi (the graphics library) on pc;
#   host/player, host/scripted, host/sdl and host/web on pc and host/os;
#   host/wayland on them and on host/sdl (the keystroke rules, the bell).
#
# Besides the table below:
# - an include is checked whatever its form ("..." or <...>) when it names a
#   folder of src/, and a relative one ("../x.h") is refused outright;
# - the operating system's headers (<unistd.h>, <fcntl.h>, <sys/...>,
#   <termios.h>, <signal.h>, <poll.h>) only under host/; the desktop's (SDL,
#   X11, Wayland, xkbcommon, libdecor) only in host/sdl and host/wayland;
#   emscripten's only in host/web;
# - of the graphics library only bgi/graphics.h is for its clients, and
#   pc/testing holds hooks for tests alone;
# - a library under src/ links only libraries of the folders its folder may
#   reach; SDL, X11 and Wayland (however named: imported target, pkg-config,
#   -l flag) only from host/sdl and host/wayland, libpng only from host/scripted; and a library
#   outside src/ (tests, tools) links neither the desktop nor the players'
#   backends.
#
# Run as: cmake -DSOURCE_DIR=<top> -DLINK_TABLE=<file> -P layers.cmake
# (tests/boundary/violations.txt holds a deliberate breach of each rule.)

cmake_minimum_required(VERSION 3.25)

# What each folder may include besides itself. "sdl_factory",
# "web_factory" and "wayland_factory" are the headers of host/sdl, of
# host/web and of host/wayland that an entry point may include (for the page,
# also what it shares with the page's script, which a build tool writes out
# with the editions' words and the saved records' layouts from store and records).
set(allowed_app shell store records lang pc pc_services host_os sdl_factory web_factory wayland_factory)
set(allowed_shell game screen store lang pc_services pc bgi records)
set(allowed_game screen lang pc_services pc bgi records)
set(allowed_screen pc_services pc bgi records)
set(allowed_store pc_services pc records host_os)
set(allowed_lang pc_services pc bgi records)
set(allowed_pc_services pc records host_os)
set(allowed_records "")
set(allowed_pc host_os)
set(allowed_pc_testing pc)
set(allowed_bgi pc)
set(allowed_host_os "")
set(allowed_host_player pc host_os)
set(allowed_host_scripted pc)
set(allowed_host_sdl pc host_player host_os)
set(allowed_host_web pc host_player host_os)
set(allowed_host_wayland pc host_player host_os host_sdl)
# Folders whose headers only the folder itself reaches (the graphics
# library's internals, the models' hooks for tests), as
# "<folder>:<the folder that owns them>".
set(private_folders bgi_internal:bgi pc_testing:pc)

# Single includes still waiting to go behind host/os, as
# "<file under src> -> <header>". Each must still be there: one that is gone
# is an offence too, so the list only shrinks.
# (A run may give its own list as -DEXCEPTIONS=..., as the fixture does.)
set(listed_exceptions "")
if(DEFINED EXCEPTIONS)
  set(exceptions "${EXCEPTIONS}")
else()
  set(exceptions "${listed_exceptions}")
endif()

set(project_folders "app|shell|game|screen|store|lang|records|pc|bgi|host")
set(os_header_pattern "^(unistd\\.h|fcntl\\.h|sys/|termios\\.h|signal\\.h|poll\\.h|pwd\\.h|dirent\\.h)")
set(desktop_header_pattern "^(SDL2?/|SDL[_a-z0-9]*\\.h|X11/|wayland-|xkbcommon/|libdecor)")
set(web_header_pattern "^emscripten")
set(desktop_library_pattern "(^|[^a-z])(sdl2?|x11|xlib|wayland|xkbcommon|decor)([^a-z]|$)")
set(png_library_pattern "(^|[^a-z])png([^a-z]|$)")

# The folder a path under src/ belongs to, as a variable-name suffix.
function(folder_of path out)
  if(path STREQUAL "host/sdl/make_sdl_backend.h")
    set(folder sdl_factory)
  elseif(path STREQUAL "host/web/make_web_backend.h" OR path STREQUAL "host/web/web_protocol.h")
    set(folder web_factory)
  elseif(path STREQUAL "host/wayland/make_wayland_backend.h")
    set(folder wayland_factory)
  elseif(path MATCHES "^pc/(services|testing)/")
    set(folder pc_${CMAKE_MATCH_1})
  elseif(path MATCHES "^bgi/" AND NOT path STREQUAL "bgi/graphics.h" AND path MATCHES "\\.h$")
    set(folder bgi_internal)
  elseif(path MATCHES "^host/(os|player|scripted|sdl|web|wayland)/")
    set(folder host_${CMAKE_MATCH_1})
  elseif(path MATCHES "^([a-z_]+)/")
    set(folder ${CMAKE_MATCH_1})
  else()
    set(folder "")
  endif()
  set(${out} ${folder} PARENT_SCOPE)
endfunction()

# The folder whose rules a source under it keeps.
function(home_of path out)
  folder_of(${path} folder)
  if(folder MATCHES "^(sdl|web|wayland)_factory$")
    set(folder host_${CMAKE_MATCH_1})
  elseif(folder STREQUAL "bgi_internal")
    set(folder bgi)
  endif()
  set(${out} ${folder} PARENT_SCOPE)
endfunction()

# Whether `from` may reach `to`; both folders as above.
function(may_reach from to out)
  set(ok FALSE)
  if(to STREQUAL "" OR to STREQUAL from)
    set(ok TRUE)
  elseif(to STREQUAL "sdl_factory" AND from STREQUAL "host_sdl")
    set(ok TRUE)
  elseif(to STREQUAL "web_factory" AND from STREQUAL "host_web")
    set(ok TRUE)
  elseif(to STREQUAL "wayland_factory" AND from STREQUAL "host_wayland")
    set(ok TRUE)
  else()
    set(private FALSE)
    foreach(entry ${private_folders})
      string(REPLACE ":" ";" pair ${entry})
      list(GET pair 0 name)
      list(GET pair 1 owner)
      if(to STREQUAL name)
        set(private TRUE)
        if(from STREQUAL owner)
          set(ok TRUE)
        endif()
      endif()
    endforeach()
    if(NOT private)
      list(FIND allowed_${from} ${to} at)
      if(at GREATER_EQUAL 0)
        set(ok TRUE)
      endif()
    endif()
  endif()
  set(${out} ${ok} PARENT_SCOPE)
endfunction()

set(offences "")
set(used_exceptions "")
file(GLOB_RECURSE sources RELATIVE ${SOURCE_DIR}/src ${SOURCE_DIR}/src/*.cpp ${SOURCE_DIR}/src/*.h
     ${SOURCE_DIR}/src/*.inc)
foreach(source ${sources})
  home_of(${source} from)
  if(NOT DEFINED allowed_${from})
    list(APPEND offences "${source}: the folder is missing from the table")
    continue()
  endif()
  file(STRINGS ${SOURCE_DIR}/src/${source} lines REGEX "^[ \t]*#[ \t]*include")
  foreach(line ${lines})
    if(NOT line MATCHES "include[ \t]*[<\"]([^>\"]+)[>\"]")
      continue()
    endif()
    set(target ${CMAKE_MATCH_1})
    if(target MATCHES "(^|/)\\.\\.?/")
      list(APPEND offences "${source} includes ${target}: a relative path; name it from src/")
    elseif(target MATCHES "^(${project_folders})/")
      folder_of(${target} to)
      may_reach("${from}" "${to}" ok)
      if(NOT ok)
        list(APPEND offences "${source} includes ${target}: ${from} may not reach ${to}")
      endif()
    elseif(target MATCHES "${desktop_header_pattern}")
      if(NOT from MATCHES "^host_(sdl|wayland)$")
        list(APPEND offences "${source} includes ${target}: only host/sdl and host/wayland may")
      endif()
    elseif(target MATCHES "${web_header_pattern}")
      if(NOT from STREQUAL "host_web")
        list(APPEND offences "${source} includes ${target}: only host/web may")
      endif()
    elseif(target MATCHES "${os_header_pattern}" AND NOT from MATCHES "^host_")
      list(FIND exceptions "${source} -> ${target}" excepted)
      if(excepted LESS 0)
        list(APPEND offences "${source} includes ${target}: only host/ may")
      else()
        list(APPEND used_exceptions "${source} -> ${target}")
      endif()
    endif()
  endforeach()
endforeach()
foreach(exception ${exceptions})
  list(FIND used_exceptions "${exception}" used)
  if(used LESS 0)
    list(APPEND offences "exception \"${exception}\" no longer happens: take it off the list")
  endif()
endforeach()

# Each line of the link table: <target>|<type>|<its folder in the project>|
# <libraries it links>. First the folder of every target under src/.
file(STRINGS ${LINK_TABLE} targets)
foreach(entry ${targets})
  string(REPLACE "|" ";" fields "${entry}")
  list(GET fields 0 name)
  list(GET fields 2 directory)
  set(home_${name} "")
  set(outside_${name} TRUE)
  if(directory MATCHES "^src/(.+)$")
    home_of("${CMAKE_MATCH_1}/x" folder)
    set(home_${name} ${folder})
    set(outside_${name} FALSE)
  endif()
  set(known_${name} TRUE)
endforeach()
foreach(entry ${targets})
  string(REPLACE "|" ";" fields "${entry}")
  list(GET fields 0 name)
  list(GET fields 1 type)
  list(LENGTH fields count)
  if(type STREQUAL "EXECUTABLE" OR count LESS 4)
    continue()
  endif()
  list(SUBLIST fields 3 -1 libraries)
  set(from "${home_${name}}")
  foreach(library ${libraries})
    string(REGEX REPLACE "^\\$<LINK_ONLY:(.*)>$" "\\1" library "${library}")
    string(TOLOWER "${library}" lowered)
    string(REGEX REPLACE "^-l" "" lowered "${lowered}")
    if(library STREQUAL "")
      continue()
    elseif(DEFINED known_${library})
      set(to "${home_${library}}")
      if(outside_${name})
        if(to MATCHES "^host_(sdl|web|wayland)$")
          list(APPEND offences "library ${name} links ${library}: only the programs may")
        endif()
      elseif(outside_${library})
        if(NOT library STREQUAL "game_warnings")
          list(APPEND offences "library ${name} links ${library}: code under src/ links no test or tool")
        endif()
      else()
        may_reach("${from}" "${to}" ok)
        if(NOT ok)
          list(APPEND offences "library ${name} links ${library}: ${from} may not reach ${to}")
        endif()
      endif()
    elseif(lowered MATCHES "${desktop_library_pattern}")
      if(NOT from MATCHES "^host_(sdl|wayland)$" OR outside_${name})
        list(APPEND offences "library ${name} links ${library}: only host/sdl and host/wayland may")
      endif()
    elseif(lowered MATCHES "${png_library_pattern}")
      if(NOT outside_${name} AND NOT from STREQUAL "host_scripted")
        list(APPEND offences "library ${name} links ${library}: only host/scripted may")
      endif()
    endif()
  endforeach()
endforeach()

if(offences)
  list(JOIN offences "\n  " text)
  message(FATAL_ERROR "Arrows against the layers:\n  ${text}")
endif()
list(LENGTH sources files)
list(LENGTH targets linked)
message(STATUS "${files} sources and ${linked} targets keep to the layers")
