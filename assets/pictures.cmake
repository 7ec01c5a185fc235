# The picture texts of the three image files, in record order.
set(GAME_ASSET_DIR ${CMAKE_CURRENT_LIST_DIR})

# NORMAL.DSS: tile indices 1 to 14.
set(GAME_TILE_PICTURES "")
foreach(name number1 number2 number3 number4 number5 number6 number7 number8
             mine mine_exploded flag flag_wrong covered empty)
  list(APPEND GAME_TILE_PICTURES ${GAME_ASSET_DIR}/tiles/${name}.txt)
endforeach()

# TITOL.DSS: digit indices 0 to 11.
set(GAME_DIGIT_PICTURES "")
foreach(name digit0 digit1 digit2 digit3 digit4 digit5 digit6 digit7 digit8 digit9
             minus blank)
  list(APPEND GAME_DIGIT_PICTURES ${GAME_ASSET_DIR}/digits/${name}.txt)
endforeach()

# BANDERA.DSS: the banner of the new-record box.
set(GAME_BANNER_PICTURE ${GAME_ASSET_DIR}/banner/banner.txt)
