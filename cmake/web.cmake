# The browser build (emcmake; see scripts/build-web): velmora.js, velmora.wasm and velmora.data,
# which scripts/assemble-site puts in the site beside the page from web/. The data pack holds what
# the start screen needs of the desktop build's data folder (scripts/stage-web-data), as the game's
# /data; the editor, the tools and the tests stay with the desktop build.
set(VELMORA_WEB_DATA_DIR "" CACHE PATH "the data the start screen needs, packed as the game's /data")
if(NOT IS_DIRECTORY "${VELMORA_WEB_DATA_DIR}")
  message(FATAL_ERROR "VELMORA_WEB_DATA_DIR must name the first part of the data (scripts/stage-web-data)")
endif()

set(VELMORA_WEB_PAGE ${CMAKE_SOURCE_DIR}/web/index.html ${CMAKE_SOURCE_DIR}/web/page.js
  ${CMAKE_SOURCE_DIR}/assets/icons/velmora.svg)
set_target_properties(velmora PROPERTIES SUFFIX ".js")
# -Oz at the link runs Binaryen's size passes over the whole module, the libraries' code with ours.
target_link_options(velmora PRIVATE -Oz -sENVIRONMENT=web
  -sALLOW_MEMORY_GROWTH=1 -sINITIAL_MEMORY=64MB -sFORCE_FILESYSTEM=1 -lidbfs.js
  -sMIN_WEBGL_VERSION=1 -sMAX_WEBGL_VERSION=2
  "SHELL:--js-library ${CMAKE_SOURCE_DIR}/web/velmora-lib.js"
  "-sEXPORTED_FUNCTIONS=_main,_velmora_back,_velmora_question,_velmora_log,_velmora_prefers_dark,_velmora_tell_storage_lost,_velmora_late_data_arrived,_velmora_buttons,_velmora_reader_tap,_velmora_reader_focus,_velmora_pasted,_velmora_open_address_code,_velmora_play_daily"
  -sEXPORTED_RUNTIME_METHODS=FS,UTF8ToString
  "SHELL:--pre-js ${CMAKE_SOURCE_DIR}/web/velmora-pre.js"
  "SHELL:--preload-file ${VELMORA_WEB_DATA_DIR}@/data")
# Relinked when the pre-js, the JS library or the staged data changes (its stamp beside it).
set_property(TARGET velmora APPEND PROPERTY LINK_DEPENDS ${CMAKE_SOURCE_DIR}/web/velmora-pre.js
  ${CMAKE_SOURCE_DIR}/web/velmora-lib.js)
if(EXISTS ${VELMORA_WEB_DATA_DIR}/../data.stamp)
  set_property(TARGET velmora APPEND PROPERTY LINK_DEPENDS ${VELMORA_WEB_DATA_DIR}/../data.stamp)
endif()
