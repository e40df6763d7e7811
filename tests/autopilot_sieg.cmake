# One shipped level flown by the autopilot without waypoints; the script it prints must win in the replay tool.
#
#   cmake -DAUTOPILOT=... -DREPLAY=... -DLEVEL=levels/NAME.qv -DSKRIPT=OUT.txt -P autopilot_sieg.cmake
#
# The time budget is generous so that the machine's load can't change the outcome; the
# benchmark bench/autopilot_messen.sh measures the times.
foreach(name AUTOPILOT REPLAY LEVEL SKRIPT)
    if(NOT DEFINED ${name})
        message(FATAL_ERROR "autopilot_sieg.cmake needs -D${name}=...")
    endif()
endforeach()

execute_process(COMMAND ${AUTOPILOT} ${LEVEL} ${LEVEL} --zeit 600
                OUTPUT_FILE ${SKRIPT} ERROR_VARIABLE meldung RESULT_VARIABLE status)
if(NOT status EQUAL 0)
    message(FATAL_ERROR "the autopilot did not find a flight (exit ${status}): ${meldung}")
endif()
execute_process(COMMAND ${REPLAY} ${SKRIPT} OUTPUT_VARIABLE ausgabe ERROR_VARIABLE meldung RESULT_VARIABLE status)
if(NOT status EQUAL 0)
    message(FATAL_ERROR "quorvel-replay failed (exit ${status}): ${meldung}")
endif()
if(NOT ausgabe MATCHES "\"sound 2\",\"win window\"\\]}\n$")
    message(FATAL_ERROR "the autopilot's script does not end in the win window")
endif()
if(ausgabe MATCHES "\"explosion\"")
    message(FATAL_ERROR "the autopilot's flight loses a life")
endif()
