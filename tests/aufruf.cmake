# Every program's command line keeps one convention: --help and --version on standard output with
# exit status 0 and nothing on standard error; a misuse (an unknown option, an option without its
# value, a wrong number of arguments) names what is wrong on standard error, prints nothing on
# standard output and ends with 2. The window programs answer all of this without a display.
#
#   cmake -DPROGRAMME=name=path,... -DVERSION=x.y -DORDNER=WORK_FOLDER -P aufruf.cmake
cmake_minimum_required(VERSION 3.25)
foreach(name PROGRAMME VERSION ORDNER)
    if(NOT DEFINED ${name})
        message(FATAL_ERROR "aufruf.cmake needs -D${name}=...")
    endif()
endforeach()
file(REMOVE_RECURSE ${ORDNER})
file(MAKE_DIRECTORY ${ORDNER}/laufzeit)
# Qt's runtime folder, so that its note about a missing one stays off standard error.
file(CHMOD ${ORDNER}/laufzeit DIRECTORY_PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE)
string(REPLACE "," ";" programme "${PROGRAMME}")

# The cases of one program beyond those all share: the arguments of a misuse (words joined by "|",
# "<>" for none) and a regular expression its message matches.
set(faelle_quorvel
    "--zoom" "'--zoom'"
    "-platform|offscreen|--farbe" "Unknown option '--farbe'"
    "--zoom|2|a.qv|b.qv" "one level file at most")
set(faelle_quorvel-editor
    "--male-hintergrund" "'--male-hintergrund'"
    "-platform|offscreen|--farbe" "Unknown option '--farbe'"
    "--paket|p.qvpaket" "--paket needs one or more level files")
set(faelle_quorvel-replay
    "<>" "one script, not 0"
    "a.txt|b.txt" "one script, not 2")
set(faelle_quorvel-replay-kern ${faelle_quorvel-replay})
set(faelle_quorvel-autopilot
    "--zeit" "'--zeit'"
    "<>" "one level file and at most the level's path for the script, not 0 arguments"
    "a.qv|b|c" "not 3 arguments"
    "a.qv|--zeit|bald" "--zeit takes a number of seconds above 0, not 'bald'")
set(faelle_quorvel-levelbau
    "-o" "'-o'"
    "<>" "one or more level descriptions are needed"
    "--messen" "--messen needs a folder or level files")

set(fehler "")
# pruefe(PROGRAM NAME ARGS(joined by "|") EXPECTED_STATUS STREAM(aus|fehler) REGEX [PLATFORM])
# Without PLATFORM there is no display: a window program that tried to open one would fail. A
# misuse the window program finds only once Qt has taken its own options out runs offscreen.
function(pruefe programm name argumente erwartet strom muster)
    string(REPLACE "|" ";" liste "${argumente}")
    list(REMOVE_ITEM liste "<>")
    set(anzeige --unset=QT_QPA_PLATFORM)
    if(ARGC GREATER 6)
        set(anzeige QT_QPA_PLATFORM=${ARGV6} XDG_RUNTIME_DIR=${ORDNER}/laufzeit)
    endif()
    execute_process(COMMAND ${CMAKE_COMMAND} -E env --unset=DISPLAY --unset=WAYLAND_DISPLAY ${anzeige}
                            ${programm} ${liste}
                    WORKING_DIRECTORY ${ORDNER} OUTPUT_VARIABLE aus ERROR_VARIABLE fehlerText RESULT_VARIABLE status
                    TIMEOUT 60)
    set(fall "${name} ${argumente}")
    if(strom STREQUAL "aus")
        set(text "${aus}")
        set(stumm "${fehlerText}")
    else()
        set(text "${fehlerText}")
        set(stumm "${aus}")
    endif()
    if(NOT status STREQUAL erwartet)
        string(APPEND fehler "${fall}: exit status ${status}, expected ${erwartet}\n${aus}${fehlerText}\n")
    elseif(NOT stumm STREQUAL "")
        string(APPEND fehler "${fall}: printed on the wrong stream:\n${stumm}\n")
    elseif(NOT text MATCHES "${muster}")
        string(APPEND fehler "${fall}: '${text}' does not match '${muster}'\n")
    endif()
    set(fehler "${fehler}" PARENT_SCOPE)
endfunction()

foreach(eintrag IN LISTS programme)
    string(REGEX MATCH "^([^=]+)=(.+)$" _ "${eintrag}")
    set(name "${CMAKE_MATCH_1}")
    set(programm "${CMAKE_MATCH_2}")
    string(REPLACE "." "\\." version "${VERSION}")
    pruefe(${programm} ${name} "--help" 0 aus "^Usage: ${name} .*-h, --help.*-v, --version")
    pruefe(${programm} ${name} "-h" 0 aus "^Usage: ${name} ")
    pruefe(${programm} ${name} "--version" 0 aus "^${name} ${version}\n$")
    pruefe(${programm} ${name} "-v" 0 aus "^${name} ${version}\n$")
    pruefe(${programm} ${name} "--gibtsnicht" 2 fehler
           "^${name}: Unknown option '--gibtsnicht'\\.\nTry '${name} --help'\\.\n$")
    pruefe(${programm} ${name} "x|--gibtsnicht=1" 2 fehler "^${name}: Unknown option '--gibtsnicht'\\.\n")
    if(NOT DEFINED faelle_${name})
        string(APPEND fehler "${name}: no cases of its own in aufruf.cmake\n")
        continue()
    endif()
    set(faelle ${faelle_${name}})
    list(LENGTH faelle anzahl)
    math(EXPR letzter "${anzahl} - 1")
    foreach(i RANGE 0 ${letzter} 2)
        math(EXPR j "${i} + 1")
        list(GET faelle ${i} argumente)
        list(GET faelle ${j} muster)
        pruefe(${programm} ${name} "${argumente}" 2 fehler "^${name}: .*${muster}.*\nTry '${name} --help'\\.\n$"
               offscreen)
    endforeach()
endforeach()
if(fehler)
    message(FATAL_ERROR "${fehler}")
endif()
