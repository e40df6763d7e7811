# Installing Quorvel like a desktop program, and its Debian package: cmake --install, cpack -G DEB.
#
#   <prefix>/bin/quorvel, <prefix>/bin/quorvel-replay
#   <prefix>/share/quorvel/levels/                            levels, pictures, winning scripts
#   <prefix>/share/applications/de.quorvel.Quorvel.desktop
#   <prefix>/share/icons/hicolor/{32x32,256x256}/apps/de.quorvel.Quorvel.png
#   <prefix>/share/metainfo/de.quorvel.Quorvel.metainfo.xml
#
# The game looks for its levels in ../share/quorvel/levels beside its program.
include(GNUInstallDirs)

install(TARGETS quorvel quorvel-replay RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
# The level editor, and the autopilot that its "Lösbarkeit prüfen" starts from beside it.
install(TARGETS quorvel-editor quorvel-autopilot RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})

file(GLOB quorvel_level_installation CONFIGURE_DEPENDS
    ${PROJECT_SOURCE_DIR}/levels/*.qv
    ${PROJECT_SOURCE_DIR}/levels/*.jpg
    ${PROJECT_SOURCE_DIR}/levels/*.bmp
    ${PROJECT_SOURCE_DIR}/levels/*-sieg.txt)
install(FILES ${quorvel_level_installation} DESTINATION ${CMAKE_INSTALL_DATADIR}/quorvel/levels)

install(FILES ${PROJECT_SOURCE_DIR}/dist/de.quorvel.Quorvel.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${PROJECT_SOURCE_DIR}/dist/de.quorvel.Quorvel.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
install(FILES ${PROJECT_SOURCE_DIR}/assets/bilder/quorvel-256.png
        DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/256x256/apps RENAME de.quorvel.Quorvel.png)
install(FILES ${PROJECT_SOURCE_DIR}/assets/bilder/quorvel-32.png
        DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/32x32/apps RENAME de.quorvel.Quorvel.png)

# The Debian package. Library dependencies come from dpkg-shlibdeps (package dpkg-dev); the
# fonts and Qt's German dialog texts are looked up at run time, so they are named here.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME quorvel)
set(CPACK_PACKAGE_VENDOR "Quorvel developers")
set(CPACK_PACKAGE_CONTACT "Quorvel developers <dev@quorvel.example>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "taxi arcade game: fly passengers between landing pads")
set(CPACK_PACKAGE_DESCRIPTION "Quorvel is an arcade game for the Linux desktop. You fly a small taxi with \
three arrow keys over a playfield of rocks, towers, ledges and caves, pick up four passengers on numbered \
landing pads and fly them to their destinations. Eight levels come with the game.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-liberation")
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "qt6-translations-l10n")
include(CPack)
