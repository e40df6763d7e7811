# Every committed winning script prints exactly the output recorded in replay-ausgaben.txt: the
# SHA-256 of the whole output, so that a change of any value on any tick shows, on any processor.

# Programs and emulator go to the check as lists joined with "|".
set(quorvel_ausgabe_programme "")
foreach(programm IN LISTS quorvel_replay_programme)
    string(APPEND quorvel_ausgabe_programme "|$<TARGET_FILE:${programm}>")
endforeach()
string(SUBSTRING "${quorvel_ausgabe_programme}" 1 -1 quorvel_ausgabe_programme)
string(REPLACE ";" "|" quorvel_ausgabe_emulator "${CMAKE_CROSSCOMPILING_EMULATOR}")

# The recorded lines: SCRIPT SHA-256(script)[0:16] SHA-256(output)[0:16].
set(quorvel_ausgaben_datei ${CMAKE_CURRENT_SOURCE_DIR}/replay-ausgaben.txt)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${quorvel_ausgaben_datei})
file(STRINGS ${quorvel_ausgaben_datei} quorvel_ausgaben REGEX "^[^#]")
set(quorvel_aufgezeichnet "")
foreach(zeile IN LISTS quorvel_ausgaben)
    if(NOT zeile MATCHES "^([^ ]+) ([0-9a-f]+) ([0-9a-f]+)$")
        message(FATAL_ERROR "${quorvel_ausgaben_datei}: cannot read the line '${zeile}'")
    endif()
    list(APPEND quorvel_aufgezeichnet ${CMAKE_MATCH_1})
    set(quorvel_erwartet_${CMAKE_MATCH_1} ${CMAKE_MATCH_2} ${CMAKE_MATCH_3})
endforeach()

# Every winning script in the tree (the levels' par flights too) is checked; one without a recorded line
# fails and says what to record.
file(GLOB quorvel_sieg_skripte CONFIGURE_DEPENDS RELATIVE ${PROJECT_SOURCE_DIR}
     ${PROJECT_SOURCE_DIR}/levels/*-sieg.txt ${PROJECT_SOURCE_DIR}/levels/*-par.txt ${PROJECT_SOURCE_DIR}/examples/*-sieg.txt)
list(APPEND quorvel_aufgezeichnet ${quorvel_sieg_skripte})
list(REMOVE_DUPLICATES quorvel_aufgezeichnet)
foreach(skript IN LISTS quorvel_aufgezeichnet)
    get_filename_component(name ${skript} NAME_WE)
    set(erwartet ${quorvel_erwartet_${skript}})
    list(LENGTH erwartet anzahl)
    if(anzahl EQUAL 2)
        list(GET erwartet 0 skript_sha)
        list(GET erwartet 1 ausgabe_sha)
    else()
        set(skript_sha "")
        set(ausgabe_sha "")
    endif()
    add_test(NAME replay_ausgabe_${name}
             COMMAND ${CMAKE_COMMAND}
                     "-DPROGRAMME=${quorvel_ausgabe_programme}" "-DEMULATOR=${quorvel_ausgabe_emulator}"
                     -DSKRIPT=${skript} -DQUELLEN=${PROJECT_SOURCE_DIR}
                     -DSKRIPT_SHA=${skript_sha} -DAUSGABE_SHA=${ausgabe_sha}
                     -DAUSGABE=${CMAKE_CURRENT_BINARY_DIR}/replay-ausgaben/${name}
                     -P ${CMAKE_CURRENT_SOURCE_DIR}/replay_ausgabe_pruefen.cmake)
    # The same rules compiled to WebAssembly, run by node (tests/web.cmake): skipped without a web build.
    if(quorvel_web_replay)
        add_test(NAME replay_ausgabe_web_${name}
                 COMMAND ${CMAKE_COMMAND}
                         "-DPROGRAMME=${quorvel_web_replay}" "-DEMULATOR=${quorvel_node}" -DOHNE_PROGRAMM_UEBERSPRINGEN=ON
                         -DSKRIPT=${skript} -DQUELLEN=${PROJECT_SOURCE_DIR}
                         -DSKRIPT_SHA=${skript_sha} -DAUSGABE_SHA=${ausgabe_sha}
                         -DAUSGABE=${CMAKE_CURRENT_BINARY_DIR}/replay-ausgaben-web/${name}
                         -P ${CMAKE_CURRENT_SOURCE_DIR}/replay_ausgabe_pruefen.cmake)
        set_tests_properties(replay_ausgabe_web_${name} PROPERTIES SKIP_REGULAR_EXPRESSION "no web build")
    endif()
endforeach()
