# The game in the browser, checked from the normal build: the WebAssembly replay runner of the web
# build (cmake --preset web) under node prints what the native rules core prints, and the built page
# works in headless Chromium. Registered whenever node is at hand; skipped ("no web build") while
# build-web has no runner or no site.

# The desktop window's client area after some steps of a script, as a PNG: what the page must draw.
if(NOT QUORVEL_NUR_KERN)
    add_executable(quorvel-spielbild ${PROJECT_SOURCE_DIR}/web/pruefen/spielbild.cpp)
    target_link_libraries(quorvel-spielbild PRIVATE quorvel_ui quorvel_rekorde quorvel_fenstertest)
endif()

# The sanitizer build checks our C++, a cross build its processor: the web build is checked once, natively.
if(QUORVEL_SANITIZE OR CMAKE_CROSSCOMPILING)
    return()
endif()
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

# The level of the day from the native and the node generator: the same bytes, the same variant (a Monday,
# a leap day, the turn of the year; the native test tagesflug_test knows their variants and par).
if(NOT QUORVEL_NUR_KERN)
    add_test(NAME web_tageslevel
             COMMAND ${CMAKE_COMMAND} -DNATIV=$<TARGET_FILE:quorvel-levelbau> -DNODE=${quorvel_node}
                     -DJS=${QUORVEL_WEB_ORDNER}/quorvel-levelbau.js -DORDNER=${CMAKE_CURRENT_BINARY_DIR}/web_tageslevel
                     -DDATEN=2026-12-21,2028-02-29,2027-01-01 -P ${CMAKE_CURRENT_SOURCE_DIR}/tageslevel_web.cmake)
    set_tests_properties(web_tageslevel PROPERTIES SKIP_REGULAR_EXPRESSION "no web build" TIMEOUT 300)
endif()

# The built page in Debian's headless Chromium (web/pruefen/seite.test.mjs, node's test runner with
# playwright-core from web/pruefen/node_modules: tools/install-web-deps.sh installs both).
if(QUORVEL_NUR_KERN)
    return()
endif()
if(EXISTS ${PROJECT_SOURCE_DIR}/web/pruefen/node_modules/playwright-core)
    add_test(NAME web_seite COMMAND ${quorvel_node} --test --test-concurrency=1 ${PROJECT_SOURCE_DIR}/web/pruefen/)
    set_tests_properties(web_seite PROPERTIES
        ENVIRONMENT "QUORVEL_SITE=${QUORVEL_WEB_ORDNER}/site;QUORVEL_SPIELBILD=$<TARGET_FILE:quorvel-spielbild>;QUORVEL_EDITOR=$<TARGET_FILE:quorvel-editor>;QUORVEL_QUELLEN=${PROJECT_SOURCE_DIR}"
        SKIP_REGULAR_EXPRESSION "no web build;no Chromium at" TIMEOUT 600 RUN_SERIAL ON)
else()
    message(STATUS "playwright-core not installed (tools/install-web-deps.sh): the page's tests in Chromium are left out")
endif()
