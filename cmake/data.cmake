# Assembles the shipped data folder (build/data) from the sources in assets/ and the system fonts.
# Packs: atlas (SVG sheets), ms3/ms4/ms5 (level seeds), language (XML texts), music (made by the
# synthesiser in tools/), fonts (cut down to the characters the game draws by tools/fonts).

find_file(VELMORA_CJK_FONT NotoSansCJK-Regular.ttc PATHS /usr/share/fonts/opentype/noto REQUIRED NO_DEFAULT_PATH)
find_file(VELMORA_CJK_BOLD_FONT NotoSansCJK-Bold.ttc PATHS /usr/share/fonts/opentype/noto REQUIRED NO_DEFAULT_PATH)
find_file(VELMORA_NUMBER_FONT Comfortaa-Bold.ttf PATHS /usr/share/fonts/truetype/comfortaa REQUIRED NO_DEFAULT_PATH)
# The system's Python, which has fontTools (python3-fonttools), whatever python3 comes first in PATH.
find_program(VELMORA_FONT_PYTHON python3 PATHS /usr/bin REQUIRED NO_DEFAULT_PATH)

# The fonts hold every character of the language tables and of the texts written in the sources;
# the step fails, naming the text, when a language table has a character the fonts lack.
file(GLOB VELMORA_LANGUAGE_TABLES CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/assets/language/*.xml)
file(GLOB_RECURSE VELMORA_TEXT_SOURCES CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/src/*.cpp ${CMAKE_SOURCE_DIR}/src/*.h)
# The sources' characters are listed by a quick step on every source edit; the list file only
# changes with the set, so an edit that brings no new character leaves the fonts as they are.
set(VELMORA_CHARACTERS_TOOL ${CMAKE_SOURCE_DIR}/tools/fonts/source_characters.py)
set(VELMORA_SOURCE_CHARACTERS ${CMAKE_BINARY_DIR}/source_characters.txt)
set(VELMORA_SOURCE_CHARACTERS_STAMP ${CMAKE_BINARY_DIR}/source_characters.stamp)
add_custom_command(OUTPUT ${VELMORA_SOURCE_CHARACTERS_STAMP}
  BYPRODUCTS ${VELMORA_SOURCE_CHARACTERS}
  COMMAND ${VELMORA_FONT_PYTHON} ${VELMORA_CHARACTERS_TOOL} ${VELMORA_SOURCE_CHARACTERS}.new ${CMAKE_SOURCE_DIR}/src
  COMMAND ${CMAKE_COMMAND} -E copy_if_different ${VELMORA_SOURCE_CHARACTERS}.new ${VELMORA_SOURCE_CHARACTERS}
  COMMAND ${CMAKE_COMMAND} -E touch ${VELMORA_SOURCE_CHARACTERS_STAMP}
  DEPENDS ${VELMORA_CHARACTERS_TOOL} ${VELMORA_TEXT_SOURCES}
  COMMENT "Listing the characters of the sources")
add_custom_target(velmora_source_characters DEPENDS ${VELMORA_SOURCE_CHARACTERS_STAMP})
set(VELMORA_FONT_DIR ${VELMORA_DATA_DIR}/fonts)
set(VELMORA_FONT_FILES)
foreach(f ui.otf ui-bold.otf ui-tc.otf ui-tc-bold.otf numbers.ttf)
  list(APPEND VELMORA_FONT_FILES ${VELMORA_FONT_DIR}/${f})
endforeach()
set(VELMORA_FONT_TOOL ${CMAKE_SOURCE_DIR}/tools/fonts/subset_fonts.py)
# The interface font was once one whole collection (ui.ttc): an older build folder's copy would go
# into the package.
add_custom_command(OUTPUT ${VELMORA_FONT_FILES}
  COMMAND ${CMAKE_COMMAND} -E rm -f ${VELMORA_FONT_DIR}/ui.ttc
  COMMAND ${VELMORA_FONT_PYTHON} ${VELMORA_FONT_TOOL} ${VELMORA_FONT_DIR} ${VELMORA_CJK_FONT} ${VELMORA_CJK_BOLD_FONT}
          ${VELMORA_NUMBER_FONT} ${CMAKE_SOURCE_DIR}/assets/language ${VELMORA_SOURCE_CHARACTERS}
  DEPENDS ${VELMORA_FONT_TOOL} ${VELMORA_LANGUAGE_TABLES} ${VELMORA_SOURCE_CHARACTERS}
  COMMENT "Cutting the fonts down to the characters the game draws")
add_custom_target(velmora_fonts DEPENDS ${VELMORA_FONT_FILES})
add_dependencies(velmora_fonts velmora_source_characters)

file(GLOB_RECURSE VELMORA_ASSET_FILES CONFIGURE_DEPENDS
  ${CMAKE_SOURCE_DIR}/assets/atlas/*
  ${CMAKE_SOURCE_DIR}/assets/levels/*
  ${CMAKE_SOURCE_DIR}/assets/language/*)

# The stamp is the browser pack's sign that the data folder changed: a re-cut font or new music
# touches it too.
set(VELMORA_DATA_STAMP ${CMAKE_BINARY_DIR}/data.stamp)
set(VELMORA_MADE_DATA ${VELMORA_FONT_FILES})
if(TARGET velmora_music)
  list(APPEND VELMORA_MADE_DATA ${VELMORA_DATA_DIR}/music/index.txt)
endif()
add_custom_command(OUTPUT ${VELMORA_DATA_STAMP}
  COMMAND ${CMAKE_COMMAND} -DSRC=${CMAKE_SOURCE_DIR}/assets -DDST=${VELMORA_DATA_DIR}
          -P ${CMAKE_SOURCE_DIR}/cmake/copy_assets.cmake
  COMMAND ${VELMORA_FONT_PYTHON} ${CMAKE_SOURCE_DIR}/tools/theme/dark_atlas.py ${CMAKE_SOURCE_DIR}/assets/atlas
          ${VELMORA_DATA_DIR}/atlas_dark
  COMMAND ${CMAKE_COMMAND} -E touch ${VELMORA_DATA_STAMP}
  DEPENDS ${VELMORA_ASSET_FILES} ${VELMORA_MADE_DATA} ${CMAKE_SOURCE_DIR}/cmake/copy_assets.cmake
          ${CMAKE_SOURCE_DIR}/tools/theme/dark_atlas.py
  COMMENT "Assembling the shipped data folder")
add_custom_target(velmora_data ALL DEPENDS ${VELMORA_DATA_STAMP})
add_dependencies(velmora_data velmora_fonts)
if(TARGET velmora_music)
  add_dependencies(velmora_data velmora_music)
endif()
add_dependencies(velmora velmora_data)
