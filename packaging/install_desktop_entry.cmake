# Run by `cmake --install` (included, with GAME_ENTRY the entry's source,
# GAME_COMMAND its command and GAME_BINDIR and GAME_APPLICATIONS_DIR relative
# to the prefix): installs the desktop entry with its Exec naming the
# command's absolute path, since a prefix's games folder is rarely on the
# PATH that a desktop's menu searches. DESTDIR (a package's staging folder) is
# not part of that path.
file(READ "${GAME_ENTRY}" entry)
set(exec "${CMAKE_INSTALL_PREFIX}/${GAME_BINDIR}/${GAME_COMMAND}")
if(exec MATCHES " ")  # a blank: quoted, as the entry format asks
  set(exec "\"${exec}\"")
endif()
string(REPLACE "Exec=${GAME_COMMAND}\n" "Exec=${exec}\n" entry "${entry}")
set(folder "$ENV{DESTDIR}${CMAKE_INSTALL_PREFIX}/${GAME_APPLICATIONS_DIR}")
get_filename_component(name "${GAME_ENTRY}" NAME)
message(STATUS "Installing: ${folder}/${name}")
file(MAKE_DIRECTORY "${folder}")
file(WRITE "${folder}/${name}" "${entry}")
list(APPEND CMAKE_INSTALL_MANIFEST_FILES "${folder}/${name}")
