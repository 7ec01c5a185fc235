# Fails when a source under src/ includes a folder that its own folder may not
# reach, a source outside platform/web includes emscripten, or a library other
# than platform_sdl links SDL (or other than platform_web the web backend).
# The layers point only downward:
#
#   app -> shell -> game -> screen -> machine -> platform
#   store and lang beside them, records at the bottom;
#   platform/graphics, platform/scripted, platform/sdl and platform/web on
#   platform; host/os (the operating system's services) below them all.
#
# Run as: cmake -DSOURCE_DIR=<top> -DLINK_TABLE=<file> -P layers.cmake

cmake_minimum_required(VERSION 3.25)

# What each folder may include besides itself. "sdl_factory" and
# "web_factory" are the one header of platform/sdl and of platform/web that an
# entry point may include.
set(allowed_app shell platform host_os sdl_factory web_factory)
set(allowed_shell game screen store lang machine platform platform_graphics records)
set(allowed_game screen lang machine platform platform_graphics records)
set(allowed_screen machine platform platform_graphics records host_os)
set(allowed_store machine platform records host_os)
set(allowed_lang machine platform platform_graphics records)
set(allowed_machine platform records)
set(allowed_records "")
set(allowed_platform host_os)
set(allowed_host_os "")
set(allowed_platform_graphics platform)
set(allowed_platform_scripted platform)
set(allowed_platform_sdl platform host_os)
set(allowed_platform_web platform host_os)

# Single files still waiting for their arrow to be turned round, as
# "<file under src> -> <folder>" (none today).
set(exceptions "")

# Angle-bracket headers that only the SDL backend may include, and headers
# (in either form) that only the web backend may.
set(sdl_header_pattern "^(SDL|X11/)")
set(web_header_pattern "emscripten")  # the start of the name

# The folder a path under src/ belongs to, as a variable-name suffix.
function(folder_of path out)
  if(path STREQUAL "platform/sdl/make_sdl_backend.h")
    set(${out} sdl_factory PARENT_SCOPE)
  elseif(path STREQUAL "platform/web/make_web_backend.h")
    set(${out} web_factory PARENT_SCOPE)
  elseif(path MATCHES "^host/os/")
    set(${out} host_os PARENT_SCOPE)
  elseif(path MATCHES "^platform/(graphics|scripted|sdl|web)/")
    set(${out} platform_${CMAKE_MATCH_1} PARENT_SCOPE)
  elseif(path MATCHES "^([a-z_]+)/")
    set(${out} ${CMAKE_MATCH_1} PARENT_SCOPE)
  else()
    set(${out} "" PARENT_SCOPE)
  endif()
endfunction()

set(offences "")
file(GLOB_RECURSE sources RELATIVE ${SOURCE_DIR}/src ${SOURCE_DIR}/src/*.cpp ${SOURCE_DIR}/src/*.h)
foreach(source ${sources})
  folder_of(${source} from)
  if(from MATCHES "^(sdl|web)_factory$")
    set(from platform_${CMAKE_MATCH_1})
  endif()
  # A backend's own parts reach its factory header.
  set(own_factory "")
  if(from MATCHES "^platform_(sdl|web)$")
    set(own_factory ${CMAKE_MATCH_1}_factory)
  endif()
  if(NOT DEFINED allowed_${from})
    list(APPEND offences "${source}: the folder is missing from the table")
    continue()
  endif()
  file(STRINGS ${SOURCE_DIR}/src/${source} lines REGEX "^[ \t]*#[ \t]*include")
  foreach(line ${lines})
    if(line MATCHES "include[ \t]*[<\"](${web_header_pattern}[^>\"]*)" AND NOT from STREQUAL "platform_web")
      list(APPEND offences "${source} includes ${CMAKE_MATCH_1}: only platform/web may")
    elseif(line MATCHES "include[ \t]*\"([^\"]+)\"")
      set(target ${CMAKE_MATCH_1})
      folder_of(${target} to)
      if(to STREQUAL "" OR to STREQUAL from OR to STREQUAL "${own_factory}")
        continue()
      endif()
      list(FIND allowed_${from} ${to} at)
      list(FIND exceptions "${source} -> ${to}" excepted)
      if(at LESS 0 AND excepted LESS 0)
        list(APPEND offences "${source} includes \"${target}\": ${from} may not reach ${to}")
      endif()
    elseif(line MATCHES "include[ \t]*<([^>]+)>")
      set(target ${CMAKE_MATCH_1})
      if(target MATCHES "${sdl_header_pattern}" AND NOT from STREQUAL "platform_sdl")
        list(APPEND offences "${source} includes <${target}>: only platform/sdl may")
      endif()
    endif()
  endforeach()
endforeach()

# Each line of the link table: <target>|<type>|<libraries it links>.
file(STRINGS ${LINK_TABLE} targets)
foreach(entry ${targets})
  string(REPLACE "|" ";" fields "${entry}")
  list(GET fields 0 name)
  list(GET fields 1 type)
  list(LENGTH fields count)
  set(libraries "")
  if(count GREATER 2)
    list(SUBLIST fields 2 -1 libraries)
  endif()
  if(type STREQUAL "EXECUTABLE")
    continue()
  endif()
  foreach(library ${libraries})
    if((library MATCHES "SDL2" OR library STREQUAL "platform_sdl") AND NOT name STREQUAL "platform_sdl")
      list(APPEND offences "library ${name} links ${library}: only platform_sdl and the programs may")
    elseif(library STREQUAL "platform_web")
      list(APPEND offences "library ${name} links ${library}: only the programs may")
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
