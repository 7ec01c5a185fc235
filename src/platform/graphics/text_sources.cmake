set(GRAPHICS_TEXT_SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/text_placeholder.cpp
)
