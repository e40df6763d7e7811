# Installing Quorvel: cmake --install, in Debian's layout for games by default (cmake/installorte.cmake).
#
#   <prefix>/games/quorvel, quorvel-replay, quorvel-editor, quorvel-autopilot
#   <prefix>/lib/quorvel/quorvel-klaenge.so                   the sounds (Qt Multimedia), opened after the first frame
#   <prefix>/share/games/quorvel/levels/                      levels, pictures, winning scripts, par flights,
#                                                             the campaign (kampagne.txt)
#   <prefix>/share/man/man6/quorvel.6, quorvel-replay.6, quorvel-editor.6, quorvel-autopilot.6
#   <prefix>/share/applications/de.quorvel.quorvel.desktop, de.quorvel.editor.desktop, de.quorvel.quorvel-link.desktop
#   <prefix>/share/icons/hicolor/{scalable,16x16,...,256x256}/apps/de.quorvel.quorvel.{svg,png}
#   <prefix>/share/metainfo/de.quorvel.quorvel.metainfo.xml
#   <prefix>/share/mime/packages/de.quorvel.quorvel.xml        level files (*.qv)
#
# The game looks for its levels relative to its own folder. The Debian package is built from this
# tree by tools/paket-bauen.sh.
include(${PROJECT_SOURCE_DIR}/cmake/installorte.cmake)
include(${PROJECT_SOURCE_DIR}/cmake/metainfo.cmake)

install(TARGETS quorvel quorvel-replay RUNTIME DESTINATION ${QUORVEL_INSTALL_PROGRAMME})
# The level editor, and the autopilot that finds a winning flight from the command line.
install(TARGETS quorvel-editor quorvel-autopilot RUNTIME DESTINATION ${QUORVEL_INSTALL_PROGRAMME})
# The sounds' module, which the game opens after its first frame.
install(TARGETS quorvel-klaenge LIBRARY DESTINATION ${QUORVEL_INSTALL_MODULE})

file(GLOB quorvel_level_installation CONFIGURE_DEPENDS
    ${PROJECT_SOURCE_DIR}/levels/*.qv
    ${PROJECT_SOURCE_DIR}/levels/*.jpg
    ${PROJECT_SOURCE_DIR}/levels/*.bmp
    ${PROJECT_SOURCE_DIR}/levels/*-sieg.txt
    ${PROJECT_SOURCE_DIR}/levels/*-par.txt
    ${PROJECT_SOURCE_DIR}/levels/kampagne.txt)
install(FILES ${quorvel_level_installation} DESTINATION ${QUORVEL_INSTALL_DATEN}/levels)

# The manual pages name the installed levels folder.
set(QUORVEL_LEVELORDNER_INSTALLIERT ${CMAKE_INSTALL_PREFIX}/${QUORVEL_INSTALL_DATEN}/levels)
foreach(seite quorvel.6 quorvel-replay.6 quorvel-editor.6 quorvel-autopilot.6)
    configure_file(${PROJECT_SOURCE_DIR}/dist/man/${seite}.in ${PROJECT_BINARY_DIR}/dist/${seite} @ONLY)
    install(FILES ${PROJECT_BINARY_DIR}/dist/${seite} DESTINATION ${CMAKE_INSTALL_MANDIR}/man6)
endforeach()

# de.quorvel.quorvel-link.desktop opens links of the scheme quorvel: (--ansehen %u), hidden from the menus.
install(FILES ${PROJECT_SOURCE_DIR}/dist/de.quorvel.quorvel.desktop ${PROJECT_SOURCE_DIR}/dist/de.quorvel.editor.desktop
              ${PROJECT_SOURCE_DIR}/dist/de.quorvel.quorvel-link.desktop
        DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${PROJECT_BINARY_DIR}/dist/de.quorvel.quorvel.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
install(FILES ${PROJECT_SOURCE_DIR}/dist/de.quorvel.quorvel.mime.xml
        DESTINATION ${CMAKE_INSTALL_DATADIR}/mime/packages RENAME de.quorvel.quorvel.xml)
install(FILES ${PROJECT_SOURCE_DIR}/dist/icons/de.quorvel.quorvel.svg ${PROJECT_SOURCE_DIR}/dist/icons/de.quorvel.editor.svg
        DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)
install(FILES ${PROJECT_SOURCE_DIR}/dist/icons/256x256/de.quorvel.editor.png
        DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/256x256/apps)
foreach(groesse 16 22 24 32 48 64 128 256)
    install(FILES ${PROJECT_SOURCE_DIR}/dist/icons/${groesse}x${groesse}/de.quorvel.quorvel.png
            DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${groesse}x${groesse}/apps)
endforeach()
