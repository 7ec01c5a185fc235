# The five editions: the same game, each with exactly one catalogue and profile.
if(GAME_SDL)
  foreach(edition en es de fr ca)
    add_executable(game-${edition} ${PROJECT_SOURCE_DIR}/src/app/main.cpp)
    target_link_libraries(game-${edition} PRIVATE shell game screen store records machine_services
                          platform_graphics platform_sdl lang_${edition} game_warnings)
    add_dependencies(game-${edition} image_files)
  endforeach()
endif()
if(GAME_SDL AND WIN32)
  include(${PROJECT_SOURCE_DIR}/packaging/windows/windows_programs.cmake)
endif()
