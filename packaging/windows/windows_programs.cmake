# The five editions as Windows programs: window programs (no console), each
# with the icon, its own version information and the manifest in its
# resources. The icon is drawn by the picture tool from the same tile as the
# Linux icons, at the sizes Windows shows.
string(REPLACE "." "," GAME_VERSION_COMMAS "${GAME_VERSION},0")
set(windows_dir ${CMAKE_BINARY_DIR}/windows)
set(GAME_WINDOWS_ICON ${windows_dir}/zandovelix.ico)
set(GAME_WINDOWS_MANIFEST ${PROJECT_SOURCE_DIR}/packaging/windows/game.manifest)
set(icon_pngs "")
set(icon_commands "")
foreach(size 16 24 32 48 64 256)
  set(png ${windows_dir}/icon_${size}.png)
  list(APPEND icon_pngs ${png})
  list(APPEND icon_commands COMMAND dss icon ${GAME_ICON_PICTURE} ${GAME_ICON_BACKGROUND} ${size} ${png})
endforeach()
add_custom_command(OUTPUT ${GAME_WINDOWS_ICON}
  COMMAND ${CMAKE_COMMAND} -E make_directory ${windows_dir}
  ${icon_commands}
  COMMAND icotool -c -o ${GAME_WINDOWS_ICON} ${icon_pngs}
  DEPENDS dss ${GAME_ICON_PICTURE}
  VERBATIM)
add_custom_target(windows_icon DEPENDS ${GAME_WINDOWS_ICON})

set(edition_titles en Zandovelix es Morquetalo de Kolbetraxen fr Bourle-tase ca Tirvalosca)
while(edition_titles)
  list(POP_FRONT edition_titles GAME_EDITION GAME_TITLE)
  set(rc ${windows_dir}/game-${GAME_EDITION}.rc)
  configure_file(${PROJECT_SOURCE_DIR}/packaging/windows/game.rc.in ${rc} @ONLY)
  target_sources(game-${GAME_EDITION} PRIVATE ${rc})
  set_source_files_properties(${rc} PROPERTIES OBJECT_DEPENDS
                              "${GAME_WINDOWS_ICON};${GAME_WINDOWS_MANIFEST}")
  set_target_properties(game-${GAME_EDITION} PROPERTIES WIN32_EXECUTABLE ON)
  add_dependencies(game-${GAME_EDITION} windows_icon)
endwhile()
