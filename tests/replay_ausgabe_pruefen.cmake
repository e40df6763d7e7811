# Plays one winning script with each replay program and compares the SHA-256 of the script and of
# the whole output with the recorded prefixes (cmake -P, run by CTest; see replay_ausgaben.cmake).
#   PROGRAMME  replay programs joined with "|"     EMULATOR  the cross build's emulator, "|"-joined
#   SKRIPT     the script, relative to QUELLEN     SKRIPT_SHA, AUSGABE_SHA  the recorded prefixes
#   AUSGABE    where the outputs are kept for a look (AUSGABE.1.jsonl, ...)
#   OHNE_PROGRAMM_UEBERSPRINGEN  ON: a missing program skips the check ("no web build") instead of failing
foreach(wert PROGRAMME SKRIPT QUELLEN AUSGABE)
    if("${${wert}}" STREQUAL "")
        message(FATAL_ERROR "replay_ausgabe_pruefen.cmake needs -D${wert}=...")
    endif()
endforeach()
string(REPLACE "|" ";" programme "${PROGRAMME}")
string(REPLACE "|" ";" emulator "${EMULATOR}")
# A program built apart (the web build's runner) may be missing: then the check is skipped.
if(OHNE_PROGRAMM_UEBERSPRINGEN)
    foreach(programm IN LISTS programme)
        if(NOT EXISTS "${programm}")
            message("no web build: ${programm} is missing (cmake --preset web && cmake --build --preset web)")
            return()
        endif()
    endforeach()
endif()

file(SHA256 "${QUELLEN}/${SKRIPT}" skript_sha)
string(SUBSTRING "${skript_sha}" 0 16 skript_sha)
set(fehler "")
set(nummer 0)
get_filename_component(ausgabe_ordner "${AUSGABE}" DIRECTORY)
file(MAKE_DIRECTORY "${ausgabe_ordner}")
foreach(programm IN LISTS programme)
    math(EXPR nummer "${nummer} + 1")
    set(ausgabe "${AUSGABE}.${nummer}.jsonl")
    execute_process(COMMAND ${emulator} "${programm}" "${QUELLEN}/${SKRIPT}"
                    OUTPUT_FILE "${ausgabe}" ERROR_VARIABLE meldung RESULT_VARIABLE status)
    if(NOT status STREQUAL "0")
        string(APPEND fehler "${programm} ended with '${status}': ${meldung}\n")
        continue()
    endif()
    file(SHA256 "${ausgabe}" ausgabe_sha)
    string(SUBSTRING "${ausgabe_sha}" 0 16 ausgabe_sha)
    message("${programm}: ${SKRIPT} ${skript_sha} ${ausgabe_sha}")
    if(NOT ausgabe_sha STREQUAL AUSGABE_SHA)
        string(APPEND fehler "${programm} printed other lines than recorded (output kept in ${ausgabe})\n")
    endif()
endforeach()

if(NOT SKRIPT_SHA STREQUAL skript_sha)
    string(APPEND fehler "the script is not the one recorded: its SHA-256 begins ${skript_sha}, recorded is "
                         "'${SKRIPT_SHA}'\n")
endif()
if(NOT fehler STREQUAL "")
    if(SKRIPT_SHA STREQUAL "")
        set(aufgezeichnet "has no line in tests/replay-ausgaben.txt")
    else()
        set(aufgezeichnet "is recorded in tests/replay-ausgaben.txt as '${SKRIPT} ${SKRIPT_SHA} ${AUSGABE_SHA}'")
    endif()
    message(FATAL_ERROR "${SKRIPT} ${aufgezeichnet}:\n${fehler}"
                        "Record a new line only when the change to the script or its output is meant.")
endif()
