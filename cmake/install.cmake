# Installation (GNUInstallDirs) and the Debian package (CPack).
# The game finds its data at run time relative to its binary: <prefix>/bin/velmora reads
# <prefix>/share/velmora, so a relocated tree works.
include(GNUInstallDirs)

set(VELMORA_APP_ID io.velmora.Velmora)

# PNG icons made from the scalable one at build time.
find_program(RSVG_CONVERT rsvg-convert REQUIRED)
set(VELMORA_ICON_SVG ${CMAKE_SOURCE_DIR}/assets/icons/velmora.svg)
set(VELMORA_ICON_SIZES 48 64 128 256 512)
set(VELMORA_ICON_PNGS)
foreach(size ${VELMORA_ICON_SIZES})
  set(png ${CMAKE_BINARY_DIR}/icons/${size}/${VELMORA_APP_ID}.png)
  add_custom_command(OUTPUT ${png}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_BINARY_DIR}/icons/${size}
    COMMAND ${RSVG_CONVERT} -w ${size} -h ${size} -o ${png} ${VELMORA_ICON_SVG}
    DEPENDS ${VELMORA_ICON_SVG})
  list(APPEND VELMORA_ICON_PNGS ${png})
  install(FILES ${png} DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps)
endforeach()
add_custom_target(velmora_icons ALL DEPENDS ${VELMORA_ICON_PNGS})

install(TARGETS velmora RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
if(TARGET velmora-gen)
  install(TARGETS velmora-gen RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
endif()
install(DIRECTORY ${VELMORA_DATA_DIR}/ DESTINATION ${CMAKE_INSTALL_DATADIR}/velmora)
install(FILES assets/desktop/${VELMORA_APP_ID}.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES assets/desktop/${VELMORA_APP_ID}.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
install(FILES ${VELMORA_ICON_SVG} DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps
        RENAME ${VELMORA_APP_ID}.svg)
install(FILES LICENSE README.md DESTINATION ${CMAKE_INSTALL_DOCDIR})

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME velmora)
set(CPACK_PACKAGE_VENDOR "The Velmora developers")
set(CPACK_PACKAGE_CONTACT "The Velmora developers <dev@velmora.io>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "calm number puzzle built on magic squares")
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# The game maps SDL_image and SDL_mixer itself when it first needs them, so dpkg-shlibdeps
# cannot see them.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "libsdl2-image-2.0-0 (>= 2.6), libsdl2-mixer-2.0-0 (>= 2.6)")
# Speech-dispatcher's client library, mapped only for a player who turns reading aloud on.
set(CPACK_DEBIAN_PACKAGE_SUGGESTS "libspeechd2")
# The package carries the programs without their debugging symbols, compressed with xz: it stays
# under 2 MB.
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_COMPRESSION_TYPE xz)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
include(CPack)
