# The files for the desktop and the package as their tools read them: desktop entry, AppStream file,
# MIME type, manual pages, licences. A test whose tool is missing is left out
# (tools/install-package-deps.sh installs them all).

find_program(QUORVEL_DESKTOP_FILE_VALIDATE desktop-file-validate)
if(QUORVEL_DESKTOP_FILE_VALIDATE)
    add_test(NAME dist_desktop_eintrag
             COMMAND ${QUORVEL_DESKTOP_FILE_VALIDATE} ${PROJECT_SOURCE_DIR}/dist/de.quorvel.quorvel.desktop
                     ${PROJECT_SOURCE_DIR}/dist/de.quorvel.editor.desktop
                     ${PROJECT_SOURCE_DIR}/dist/de.quorvel.quorvel-link.desktop)
    set_tests_properties(dist_desktop_eintrag PROPERTIES FAIL_REGULAR_EXPRESSION "error|warning|hint")
endif()

find_program(QUORVEL_APPSTREAMCLI appstreamcli)
if(QUORVEL_APPSTREAMCLI)
    add_test(NAME dist_metainfo
             COMMAND ${QUORVEL_APPSTREAMCLI} validate --pedantic --no-net
                     ${PROJECT_BINARY_DIR}/dist/de.quorvel.quorvel.metainfo.xml)
endif()

# The MIME type as the desktop's database reads it: *.qv is a Quorvel level.
find_program(QUORVEL_UPDATE_MIME_DATABASE update-mime-database)
if(QUORVEL_UPDATE_MIME_DATABASE)
    add_test(NAME dist_mime_typ
             COMMAND ${CMAKE_COMMAND} -DPROGRAMM=${QUORVEL_UPDATE_MIME_DATABASE}
                     -DDATEI=${PROJECT_SOURCE_DIR}/dist/de.quorvel.quorvel.mime.xml
                     -DWURZEL=${CMAKE_CURRENT_BINARY_DIR}/mime_test
                     -P ${CMAKE_CURRENT_SOURCE_DIR}/mime_pruefen.cmake)
endif()

# The manual pages as man formats them, without a warning.
find_program(QUORVEL_MAN man)
if(QUORVEL_MAN)
    foreach(seite quorvel.6 quorvel-replay.6 quorvel-editor.6 quorvel-autopilot.6)
        add_test(NAME dist_man_${seite}
                 COMMAND sh -c "LC_ALL=C.UTF-8 MANWIDTH=80 \"$0\" --warnings -E UTF-8 -l -Tutf8 -Z \"$1\" >/dev/null"
                         ${QUORVEL_MAN} ${PROJECT_BINARY_DIR}/dist/${seite})
        set_tests_properties(dist_man_${seite} PROPERTIES FAIL_REGULAR_EXPRESSION ".")
    endforeach()
endif()

find_program(QUORVEL_REUSE reuse)
if(QUORVEL_REUSE)
    add_test(NAME dist_reuse_lizenzen COMMAND ${QUORVEL_REUSE} --root ${PROJECT_SOURCE_DIR} lint)
endif()
