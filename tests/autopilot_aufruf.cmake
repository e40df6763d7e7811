# The autopilot's command line: exit status 2 for a wrong call, 1 for a level that can't be read or
# loaded (with the game's error text) and for a leg that can't be flown, 0 with the script.
#
#   cmake -DAUTOPILOT=... -DORDNER=WORK_FOLDER -P autopilot_aufruf.cmake
foreach(name AUTOPILOT ORDNER)
    if(NOT DEFINED ${name})
        message(FATAL_ERROR "autopilot_aufruf.cmake needs -D${name}=...")
    endif()
endforeach()
file(REMOVE_RECURSE ${ORDNER})
file(MAKE_DIRECTORY ${ORDNER})

# Floor only, the pads spread over it; the same with a picture that isn't a JPEG; pad 9 boxed in.
set(pads "[2]\nLeft=20\ntop=471\n[3]\nLeft=110\ntop=471\n[4]\nLeft=200\ntop=471\n[5]\nLeft=290\ntop=471\n[6]\nLeft=400\ntop=471\n[7]\nLeft=490\ntop=471\n[8]\nLeft=580\ntop=471\n")
file(WRITE ${ORDNER}/offen.qv "${pads}[9]\nLeft=670\ntop=471\n[Kollision]\nAnzahl=0\n0_l=0\n0_t=480\n0_r=750\n0_b=500\n")
file(WRITE ${ORDNER}/bild.qv "[Level]\nBitmap=kaputt.jpg\n${pads}[9]\nLeft=670\ntop=471\n[Kollision]\nAnzahl=0\n0_l=0\n0_t=480\n0_r=750\n0_b=500\n")
file(WRITE ${ORDNER}/kaputt.jpg "not a picture")
file(WRITE ${ORDNER}/zu.qv "${pads}[9]\nLeft=650\ntop=471\n[Kollision]\nAnzahl=3\n0_l=0\n0_t=480\n0_r=750\n0_b=500\n1_l=600\n1_t=400\n1_r=750\n1_b=410\n2_l=600\n2_t=410\n2_r=610\n2_b=480\n3_l=740\n3_t=410\n3_r=750\n3_b=480\n")

# call NAME EXPECTED_STATUS EXPECTED_TEXT(regex on stdout + stderr) ARGS...
function(pruefe name erwartet text)
    execute_process(COMMAND ${AUTOPILOT} ${ARGN} WORKING_DIRECTORY ${ORDNER}
                    OUTPUT_VARIABLE aus ERROR_VARIABLE fehler RESULT_VARIABLE status)
    if(NOT status STREQUAL erwartet)
        message(FATAL_ERROR "${name}: exit status ${status}, expected ${erwartet}\n${fehler}")
    endif()
    if(NOT "${aus}${fehler}" MATCHES "${text}")
        message(FATAL_ERROR "${name}: output does not match '${text}':\n${aus}${fehler}")
    endif()
endfunction()

pruefe("no level" 2 "^quorvel-autopilot: one level file .*, not 0 arguments")
pruefe("two levels and more" 2 "not 3 arguments" offen.qv a b)
pruefe("unknown option" 2 "Unknown option '--schnell'" offen.qv --schnell)
pruefe("time not a number" 2 "--zeit takes a number of seconds above 0, not 'bald'" offen.qv --zeit bald)
pruefe("no memory" 2 "--speicher takes a number of MB above 0, not '0'" offen.qv --speicher 0)
pruefe("missing level" 1 "cannot read the level file fehlt.qv" fehlt.qv)
pruefe("picture that can't be read" 1 "the level does not load: JPEG error" bild.qv)
pruefe("missing waypoint file" 1 "fehlt.txt" offen.qv --wege fehlt.txt)
pruefe("walled-in pad" 1 "cannot win zu.qv: from pad 2 to pad 9: pad 9 cannot be reached" zu.qv)
pruefe("winning script" 0 "^# Flies the whole route of offen.qv and wins.\nload offen.qv\nstart\ntick " offen.qv --zeit 600)
pruefe("script's level path" 0 "\nload ../x/offen.qv\n" offen.qv ../x/offen.qv --zeit 600)
set(bestzeit "^# Flies the whole route of offen.qv and wins.\nload offen.qv\nstart\ntick .*")
string(APPEND bestzeit "from pad 5 to pad 6: [0-9]+ ticks;.*cruising at [0-9.]+, weight [0-9.]+\n$")
pruefe("fastest flight, with each leg's way of searching" 0 "${bestzeit}" offen.qv --bestzeit --bericht)
