# The browser build (emcmake; see scripts/build-web): velmora.js, velmora.wasm and velmora.data
# beside the page from web/. The data pack is the desktop build's data folder, packed whole as
# the game's /data; the editor, the tools and the tests stay with the desktop build.
set(VELMORA_WEB_DATA_DIR "" CACHE PATH "the desktop build's data folder, packed as the game's /data")
if(NOT IS_DIRECTORY "${VELMORA_WEB_DATA_DIR}")
  message(FATAL_ERROR "VELMORA_WEB_DATA_DIR must name the desktop build's data folder (build/data)")
endif()

set(VELMORA_WEB_PAGE ${CMAKE_SOURCE_DIR}/web/index.html ${CMAKE_SOURCE_DIR}/web/page.js
  ${CMAKE_SOURCE_DIR}/assets/icons/velmora.svg)
set_target_properties(velmora PROPERTIES SUFFIX ".js")
# -Oz at the link runs Binaryen's size passes over the whole module, the libraries' code with ours.
target_link_options(velmora PRIVATE -Oz -sENVIRONMENT=web
  -sALLOW_MEMORY_GROWTH=1 -sINITIAL_MEMORY=64MB -sFORCE_FILESYSTEM=1 -lidbfs.js
  -sMIN_WEBGL_VERSION=1 -sMAX_WEBGL_VERSION=2
  "SHELL:--js-library ${CMAKE_SOURCE_DIR}/web/velmora-lib.js"
  "-sEXPORTED_FUNCTIONS=_main,_velmora_back,_velmora_question,_velmora_log,_velmora_prefers_dark,_velmora_tell_storage_lost" -sEXPORTED_RUNTIME_METHODS=FS
  "SHELL:--pre-js ${CMAKE_SOURCE_DIR}/web/velmora-pre.js"
  "SHELL:--preload-file ${VELMORA_WEB_DATA_DIR}@/data")
# Relinked when the pre-js, the JS library or the desktop build's data folder changes (its stamp beside it).
set_property(TARGET velmora APPEND PROPERTY LINK_DEPENDS ${CMAKE_SOURCE_DIR}/web/velmora-pre.js
  ${CMAKE_SOURCE_DIR}/web/velmora-lib.js)
if(EXISTS ${VELMORA_WEB_DATA_DIR}/../data.stamp)
  set_property(TARGET velmora APPEND PROPERTY LINK_DEPENDS ${VELMORA_WEB_DATA_DIR}/../data.stamp)
endif()
# The page's files beside the module, copied again whenever one changes.
set(copied_page "")
foreach(file ${VELMORA_WEB_PAGE})
  get_filename_component(name ${file} NAME)
  add_custom_command(OUTPUT ${CMAKE_BINARY_DIR}/${name}
    COMMAND ${CMAKE_COMMAND} -E copy ${file} ${CMAKE_BINARY_DIR}/${name} DEPENDS ${file}
    COMMENT "Copying the page's ${name}")
  list(APPEND copied_page ${CMAKE_BINARY_DIR}/${name})
endforeach()
add_custom_target(velmora_page ALL DEPENDS ${copied_page})
