set(GRAPHICS_TEXT_SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/text.cpp
  ${CMAKE_CURRENT_LIST_DIR}/text_metrics.cpp
  ${CMAKE_CURRENT_LIST_DIR}/text_raster.cpp
  ${CMAKE_CURRENT_LIST_DIR}/fonts/small_font_data.cpp
  ${CMAKE_CURRENT_LIST_DIR}/fonts/bold_font_data.cpp
)
