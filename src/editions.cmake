# The five editions: the same game, each with exactly one catalogue and profile.
if(GAME_SDL)
  # Each edition's command, which names its desktop entry (the Wayland
  # window's application id).
  set(edition_commands en zandovelix es morquetalo de kolbetraxen fr bourle-tase ca tirvalosca)
  foreach(edition en es de fr ca)
    list(FIND edition_commands ${edition} at)
    math(EXPR at "${at} + 1")
    list(GET edition_commands ${at} command)
    add_executable(game-${edition} ${PROJECT_SOURCE_DIR}/src/app/main.cpp)
    target_compile_definitions(game-${edition} PRIVATE GAME_COMMAND="${command}")
    target_link_libraries(game-${edition} PRIVATE shell game screen store records pc_services host_os
                          bgi host_sdl host_wayland lang_${edition} game_warnings)
    add_dependencies(game-${edition} image_files)
  endforeach()
endif()
if(GAME_SDL AND WIN32)
  include(${PROJECT_SOURCE_DIR}/packaging/windows/windows_programs.cmake)
endif()
