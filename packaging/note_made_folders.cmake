# Run by `cmake --install` before it copies anything (included, with
# GAME_INSTALL_FOLDERS set to the folders it fills, relative to the prefix):
# notes which of them and of their parents are not there yet, so that the uninstall target can remove the folders the install made.
# The note's first line is the prefix; installing again into the same prefix
# adds to it, into another starts it anew. Nothing is noted for a staging
# folder (DESTDIR: a package being made).
if(NOT "$ENV{DESTDIR}" STREQUAL "")
  set(GAME_INSTALL_FOLDERS "")
endif()
set(note "${GAME_BUILD_DIR}/install_folders.txt")
set(noted "")
if(EXISTS "${note}")
  file(STRINGS "${note}" noted)
  list(POP_FRONT noted noted_prefix)
  if(NOT noted_prefix STREQUAL CMAKE_INSTALL_PREFIX)
    set(noted "")
  endif()
endif()
set(made "")
foreach(folder ${GAME_INSTALL_FOLDERS})
  set(path "${CMAKE_INSTALL_PREFIX}/${folder}")
  # Up to the first folder that is there: a prefix the install makes, and
  # its missing parents, are the install's too.
  while(NOT EXISTS "${path}")
    list(APPEND made "${path}")
    get_filename_component(path "${path}" DIRECTORY)
  endwhile()
endforeach()
if(GAME_INSTALL_FOLDERS)
  list(APPEND noted ${made})
  list(REMOVE_DUPLICATES noted)
  list(JOIN noted "\n" lines)
  file(WRITE "${note}" "${CMAKE_INSTALL_PREFIX}\n${lines}\n")
endif()
