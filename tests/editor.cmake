# The level editor: its core without a display, its window on the offscreen platform.
# Painting, packing and the command line's jobs run the real programs without a display.
add_executable(editor_kern_test leveldokument_test.cpp probleme_test.cpp loesbarkeit_test.cpp ziehen_test.cpp
               bildmalen_test.cpp sichtbarkeit_test.cpp paketbau_test.cpp)
target_link_libraries(editor_kern_test PRIVATE quorvel_editor_kern quorvel_bild quorvel_paket quorvel_tempordner
                      GTest::gtest_main)
target_compile_definitions(editor_kern_test PRIVATE
    QUORVEL_LEVELS_DIR="${PROJECT_SOURCE_DIR}/levels"
    QUORVEL_BEISPIELE="${PROJECT_SOURCE_DIR}/examples"
    QUORVEL_EDITOR="$<TARGET_FILE:quorvel-editor>"
    QUORVEL_SPIEL="$<TARGET_FILE:quorvel>")
add_dependencies(editor_kern_test quorvel-editor quorvel)
gtest_discover_tests(editor_kern_test)

add_executable(editor_test editor_test.cpp)
target_link_libraries(editor_test PRIVATE quorvel_editor_fenster quorvel_fenstertest Qt6::Test GTest::gtest)
target_compile_definitions(editor_test PRIVATE
    QUORVEL_LEVELS_DIR="${PROJECT_SOURCE_DIR}/levels"
    QUORVEL_REPLAY="$<TARGET_FILE:quorvel-replay>")
add_dependencies(editor_test quorvel-replay quorvel)
gtest_discover_tests(editor_test PROPERTIES ENVIRONMENT QT_QPA_PLATFORM=offscreen)
# The game the editor's test flight starts, found as a build folder's editor finds it.
file(GENERATE OUTPUT $<TARGET_FILE_DIR:editor_test>/quorvel-programme.txt CONTENT "quorvel=$<TARGET_FILE:quorvel>\n")
