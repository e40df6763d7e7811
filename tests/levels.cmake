# The shipped levels: each one won by its replay script and by its par flight, and the generator that makes them.

# Every level in levels/ must be won by levels/NAME-sieg.txt and by its par flight levels/NAME-par.txt (the
# autopilot's fastest flight, the medals' measure): the last line of each ends with the win.
file(GLOB quorvel_level_dateien CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/levels/*.qv)
foreach(level_datei IN LISTS quorvel_level_dateien)
    get_filename_component(level_name ${level_datei} NAME_WE)
    foreach(art sieg par)
        add_test(NAME level_${art}_${level_name}
                 COMMAND ${quorvel_replay_programm} ${PROJECT_SOURCE_DIR}/levels/${level_name}-${art}.txt)
        set_tests_properties(level_${art}_${level_name} PROPERTIES
            PASS_REGULAR_EXPRESSION "\"sound 2\",\"win window\"\\]}[\r\n]*$")
    endforeach()
endforeach()

# What the chooser reads of the shipped levels: every level's [Info], the campaign's order.
add_executable(levelinfo_test levelinfo_test.cpp kampagne_test.cpp)
target_link_libraries(levelinfo_test PRIVATE quorvel_level quorvel_tempordner GTest::gtest_main)
target_compile_definitions(levelinfo_test PRIVATE QUORVEL_LEVELS_DIR="${PROJECT_SOURCE_DIR}/levels")
gtest_discover_tests(levelinfo_test)

if(QUORVEL_NUR_KERN)
    return()
endif()

# The autopilot finds a winning flight of its own for every shipped level, without waypoints.
foreach(level_datei IN LISTS quorvel_level_dateien)
    get_filename_component(level_name ${level_datei} NAME_WE)
    add_test(NAME autopilot_sieg_${level_name}
             COMMAND ${CMAKE_COMMAND} -DAUTOPILOT=$<TARGET_FILE:quorvel-autopilot> -DREPLAY=$<TARGET_FILE:quorvel-replay>
                     -DLEVEL=${level_datei} -DSKRIPT=${CMAKE_CURRENT_BINARY_DIR}/autopilot_sieg_${level_name}.txt
                     -P ${CMAKE_CURRENT_SOURCE_DIR}/autopilot_sieg.cmake)
    set_tests_properties(autopilot_sieg_${level_name} PROPERTIES TIMEOUT 900)
endforeach()

# The autopilot's command line: exit statuses, messages and the script's first lines.
add_test(NAME autopilot_aufruf
         COMMAND ${CMAKE_COMMAND} -DAUTOPILOT=$<TARGET_FILE:quorvel-autopilot>
                 -DORDNER=${CMAKE_CURRENT_BINARY_DIR}/autopilot_aufruf -P ${CMAKE_CURRENT_SOURCE_DIR}/autopilot_aufruf.cmake)
set_tests_properties(autopilot_aufruf PROPERTIES TIMEOUT 900)

# The generator: reproduces the shipped level files, paints exactly its obstacles, refuses bad descriptions.
add_executable(levelbau_test levelbau_test.cpp messen_test.cpp)
target_link_libraries(levelbau_test PRIVATE quorvel_levelbau quorvel_level quorvel_bild quorvel_tempordner GTest::gtest_main)
target_compile_definitions(levelbau_test PRIVATE QUORVEL_LEVELS_DIR="${PROJECT_SOURCE_DIR}/levels")
gtest_discover_tests(levelbau_test)

# The difficulty table: a row for every shipped level, measured with its par flight.
add_test(NAME levelbau_messen
         COMMAND ${CMAKE_COMMAND} -DLEVELBAU=$<TARGET_FILE:quorvel-levelbau> -DLEVELS=${PROJECT_SOURCE_DIR}/levels
                 -DORDNER=${CMAKE_CURRENT_BINARY_DIR}/levelbau_messen -P ${CMAKE_CURRENT_SOURCE_DIR}/levelbau_messen.cmake)

# The autopilot: its simulator against the game's own tick, its search on small levels.
add_executable(autopilot_test autopilot_test.cpp testumgebung.cpp)
target_link_libraries(autopilot_test PRIVATE quorvel_autopilot quorvel_replay quorvel_tempordner GTest::gtest_main)
target_compile_definitions(autopilot_test PRIVATE QUORVEL_LEVELS_DIR="${PROJECT_SOURCE_DIR}/levels")
gtest_discover_tests(autopilot_test)
