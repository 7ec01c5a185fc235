# The Windows packages, `cpack` in the cross build's folder: a portable zip
# and an installer (NSIS, 64-bit). Both hold one folder with the five
# programs, the three pictures and the documents. An unpacked zip is a game
# folder: each program keeps its saved files beside itself. The installer
# adds Uninstall.exe beside them, which is how an installed program knows
# itself: it finds its pictures beside itself and keeps the saved files in
# %APPDATA%\zandovelix\.
set(edition_titles en Zandovelix es Morquetalo de Kolbetraxen fr Bourle-tase ca Tirvalosca)
set(start_menu_entries "")
while(edition_titles)
  list(POP_FRONT edition_titles edition title)
  install(TARGETS game-${edition} RUNTIME DESTINATION .)
  list(APPEND start_menu_entries game-${edition} ${title})
endwhile()
install(FILES ${CMAKE_BINARY_DIR}/NORMAL.DSS ${CMAKE_BINARY_DIR}/TITOL.DSS
              ${CMAKE_BINARY_DIR}/BANDERA.DSS DESTINATION .)
install(FILES ${PROJECT_SOURCE_DIR}/README.md ${PROJECT_SOURCE_DIR}/LICENSE
              ${PROJECT_SOURCE_DIR}/NOTICE DESTINATION .)

set(CPACK_GENERATOR ZIP NSIS)
set(CPACK_PACKAGE_NAME zandovelix)
set(CPACK_PACKAGE_VERSION ${GAME_VERSION})
set(CPACK_PACKAGE_VENDOR "Tovan Quirl")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "mine-clearing game in five languages")
set(CPACK_PACKAGE_FILE_NAME zandovelix-${GAME_VERSION}-windows-x64)
set(CPACK_RESOURCE_FILE_LICENSE ${PROJECT_SOURCE_DIR}/LICENSE)
set(CPACK_STRIP_FILES ON)
set(CPACK_PROJECT_CONFIG_FILE ${CMAKE_CURRENT_LIST_DIR}/cpack_per_generator.cmake)

set(CPACK_PACKAGE_INSTALL_DIRECTORY Zandovelix)
set(CPACK_PACKAGE_INSTALL_REGISTRY_KEY Zandovelix)
set(CPACK_NSIS_PACKAGE_NAME Zandovelix)
set(CPACK_NSIS_DISPLAY_NAME Zandovelix)
# A 64-bit installer of Unicode text, installing into the 64-bit programs'
# folder and writing the 64-bit registry's list of programs.
set(CPACK_NSIS_DEFINES "Target amd64-unicode")
set(CPACK_NSIS_INSTALL_ROOT "$PROGRAMFILES64")
set(CPACK_NSIS_MUI_ICON ${GAME_WINDOWS_ICON})
set(CPACK_NSIS_MUI_UNIICON ${GAME_WINDOWS_ICON})
set(CPACK_NSIS_INSTALLED_ICON_NAME game-en.exe)
set(CPACK_NSIS_UNINSTALL_NAME Uninstall)
set(CPACK_NSIS_EXECUTABLES_DIRECTORY .)
set(CPACK_PACKAGE_EXECUTABLES ${start_menu_entries})
set(CPACK_NSIS_ENABLE_UNINSTALL_BEFORE_INSTALL ON)
set(CPACK_NSIS_MANIFEST_DPI_AWARE ON)
include(CPack)
