# Assembles the shipped data folder (build/data) from the sources in assets/ and the system fonts.
# Packs: atlas (SVG sheets), ms3/ms4/ms5 (level seeds), language (XML texts), music (made by the
# synthesiser in tools/), fonts.

find_file(VELMORA_UI_FONT wqy-microhei.ttc PATHS /usr/share/fonts/truetype/wqy REQUIRED NO_DEFAULT_PATH)
find_file(VELMORA_NUMBER_FONT Comfortaa-Bold.ttf PATHS /usr/share/fonts/truetype/comfortaa REQUIRED NO_DEFAULT_PATH)

file(GLOB_RECURSE VELMORA_ASSET_FILES CONFIGURE_DEPENDS
  ${CMAKE_SOURCE_DIR}/assets/atlas/*
  ${CMAKE_SOURCE_DIR}/assets/levels/*
  ${CMAKE_SOURCE_DIR}/assets/language/*)

set(VELMORA_DATA_STAMP ${CMAKE_BINARY_DIR}/data.stamp)
add_custom_command(OUTPUT ${VELMORA_DATA_STAMP}
  COMMAND ${CMAKE_COMMAND} -E make_directory ${VELMORA_DATA_DIR}/fonts
  COMMAND ${CMAKE_COMMAND} -DSRC=${CMAKE_SOURCE_DIR}/assets -DDST=${VELMORA_DATA_DIR}
          -P ${CMAKE_SOURCE_DIR}/cmake/copy_assets.cmake
  COMMAND ${CMAKE_COMMAND} -E copy_if_different ${VELMORA_UI_FONT} ${VELMORA_DATA_DIR}/fonts/ui.ttc
  COMMAND ${CMAKE_COMMAND} -E copy_if_different ${VELMORA_NUMBER_FONT} ${VELMORA_DATA_DIR}/fonts/numbers.ttf
  COMMAND ${CMAKE_COMMAND} -E touch ${VELMORA_DATA_STAMP}
  DEPENDS ${VELMORA_ASSET_FILES} ${CMAKE_SOURCE_DIR}/cmake/copy_assets.cmake
  COMMENT "Assembling the shipped data folder")
add_custom_target(velmora_data ALL DEPENDS ${VELMORA_DATA_STAMP})
if(TARGET velmora_music)
  add_dependencies(velmora_data velmora_music)
endif()
add_dependencies(velmora velmora_data)
