# The game in the browser, checked from the normal build: the WebAssembly replay runner of the web
# build (cmake --preset web) under node prints what the native rules core prints. Its tests are
# registered whenever node is at hand and skipped ("no web build") while build-web has no runner.
find_program(quorvel_node NAMES node nodejs)
set(QUORVEL_WEB_ORDNER ${PROJECT_SOURCE_DIR}/build-web CACHE PATH "The web build whose runner and page the tests check")
if(NOT quorvel_node)
    message(STATUS "node not found: the web build's tests are left out")
    return()
endif()
set(quorvel_web_replay ${QUORVEL_WEB_ORDNER}/quorvel-replay.js)

# Random games, from a fixed seed, on the shipped levels and odd ones: the same output line for line.
add_test(NAME web_zufallsspiele
         COMMAND ${quorvel_node} ${PROJECT_SOURCE_DIR}/web/pruefen/zufallsspiele.mjs
                 $<TARGET_FILE:quorvel-replay-kern> ${quorvel_web_replay} ${PROJECT_SOURCE_DIR}/levels
                 ${CMAKE_CURRENT_BINARY_DIR}/web_zufallsspiele 24)
set_tests_properties(web_zufallsspiele PROPERTIES SKIP_REGULAR_EXPRESSION "no web build" TIMEOUT 600)
