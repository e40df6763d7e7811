# quorvel-levelbau --messen: the difficulty table of the shipped levels has a row for each level, in
# the campaign's order, and the difficulty rises along the campaign (so its chapters rise too); a
# level without its par flight is an error.
#
#   cmake -DLEVELBAU=... -DLEVELS=levels_folder -DORDNER=WORK_FOLDER -P levelbau_messen.cmake
foreach(name LEVELBAU LEVELS ORDNER)
    if(NOT DEFINED ${name})
        message(FATAL_ERROR "levelbau_messen.cmake needs -D${name}=...")
    endif()
endforeach()

execute_process(COMMAND ${LEVELBAU} --messen ${LEVELS} OUTPUT_VARIABLE tabelle ERROR_VARIABLE fehler RESULT_VARIABLE status)
if(NOT status EQUAL 0)
    message(FATAL_ERROR "--messen ${LEVELS}: exit status ${status}\n${fehler}")
endif()
file(GLOB level ${LEVELS}/*.qv)
list(LENGTH level anzahl)
string(REGEX MATCHALL "\n\\| [0-9]+ \\| `[^`]+` [^|]+ \\| [^|]+ \\| [0-9.]+ s \\([0-9]+ ticks\\) \\| -?[0-9]+ px, [a-z0-9]+ → [0-9] \\| [0-9]+ px, pad [2-9] \\| [0-9]+ px, pad [2-9] \\| [0-9.]+ \\|"
       zeilen "${tabelle}")
list(LENGTH zeilen gelesen)
if(NOT gelesen EQUAL anzahl)
    message(FATAL_ERROR "${anzahl} levels, but ${gelesen} rows of the table:\n${tabelle}")
endif()
# The difficulty, the last column, never falls from one level of the campaign to the next.
set(vorige 0)
set(vorigeZeile "")
foreach(zeile IN LISTS zeilen)
    string(REGEX MATCH "\\| ([0-9.]+) \\|$" _ "${zeile}")
    if(CMAKE_MATCH_1 LESS vorige)
        message(FATAL_ERROR "the campaign gets easier:${vorigeZeile}${zeile}\nlevels/kampagne.txt is to list the levels by rising difficulty")
    endif()
    set(vorige ${CMAKE_MATCH_1})
    set(vorigeZeile "${zeile}")
endforeach()
# The rows follow levels/kampagne.txt.
file(STRINGS ${LEVELS}/kampagne.txt kampagne ENCODING UTF-8 REGEX "^[^;]")
set(nummer 0)
foreach(basisname IN LISTS kampagne)
    string(STRIP "${basisname}" basisname)
    list(GET zeilen ${nummer} zeile)
    math(EXPR nummer "${nummer} + 1")
    string(FIND "${zeile}" "| ${nummer} | `${basisname}`" stelle)
    if(stelle EQUAL -1)
        message(FATAL_ERROR "row ${nummer} is not ${basisname}, the campaign's level ${nummer}:\n${tabelle}")
    endif()
endforeach()

file(REMOVE_RECURSE ${ORDNER})
file(MAKE_DIRECTORY ${ORDNER})
file(COPY ${LEVELS}/01-weite.qv DESTINATION ${ORDNER})
execute_process(COMMAND ${LEVELBAU} --messen ${ORDNER}/01-weite.qv OUTPUT_QUIET ERROR_VARIABLE fehler RESULT_VARIABLE status)
if(NOT status EQUAL 1 OR NOT fehler MATCHES "no par flight in .*01-weite-par.txt")
    message(FATAL_ERROR "a level without its par flight: exit status ${status}\n${fehler}")
endif()
