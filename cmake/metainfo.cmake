# The AppStream file from dist/de.quorvel.quorvel.metainfo.xml.in: its releases, with version, date and
# notes, come from the package's changelog dist/debian/changelog, whose newest entry must be
# project(VERSION). One history for both. QUORVEL_RELEASE_DATUM is the newest release's date.

set(quorvel_changelog ${PROJECT_SOURCE_DIR}/dist/debian/changelog)
set_property(DIRECTORY ${PROJECT_SOURCE_DIR} APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${quorvel_changelog})

file(READ ${quorvel_changelog} quorvel_text)
# The lines as a CMake list: the characters that lists treat specially wait under stand-ins.
string(REPLACE "\\" "QUORVEL_RUECKSTRICH" quorvel_text "${quorvel_text}")
string(REPLACE ";" "QUORVEL_SEMIKOLON" quorvel_text "${quorvel_text}")
string(REPLACE "[" "QUORVEL_AUF" quorvel_text "${quorvel_text}")
string(REPLACE "]" "QUORVEL_ZU" quorvel_text "${quorvel_text}")
string(REPLACE "\n" ";" quorvel_zeilen "${quorvel_text}")

# A changelog line's text as XML text.
function(quorvel_als_xml ausgabe text)
    string(REPLACE "&" "&amp;" text "${text}")
    string(REPLACE "<" "&lt;" text "${text}")
    string(REPLACE ">" "&gt;" text "${text}")
    string(REPLACE "QUORVEL_RUECKSTRICH" "\\" text "${text}")
    string(REPLACE "QUORVEL_SEMIKOLON" ";" text "${text}")
    string(REPLACE "QUORVEL_AUF" "[" text "${text}")
    string(REPLACE "QUORVEL_ZU" "]" text "${text}")
    set(${ausgabe} "${text}" PARENT_SCOPE)
endfunction()

unset(QUORVEL_RELEASE_DATUM)
set(quorvel_monate Jan Feb Mar Apr May Jun Jul Aug Sep Oct Nov Dec)
set(QUORVEL_RELEASES "")
set(quorvel_neueste "")
set(quorvel_punkte "")
set(quorvel_punkt "")
foreach(zeile IN LISTS quorvel_zeilen)
    if(zeile MATCHES "^quorvel \\(([^)]+)\\) ")
        set(quorvel_version "${CMAKE_MATCH_1}")
        if(quorvel_neueste STREQUAL "")
            set(quorvel_neueste "${quorvel_version}")
        endif()
    elseif(zeile MATCHES "^  \\* (.*)$")
        if(NOT quorvel_punkt STREQUAL "")
            quorvel_als_xml(punkt "${quorvel_punkt}")
            string(APPEND quorvel_punkte "          <li>${punkt}</li>\n")
        endif()
        set(quorvel_punkt "${CMAKE_MATCH_1}")
    elseif(zeile MATCHES "^    +(.*)$")
        string(APPEND quorvel_punkt " ${CMAKE_MATCH_1}")
    elseif(zeile MATCHES "^ -- .*  [A-Z][a-z][a-z], ([0-9]+) ([A-Z][a-z][a-z]) ([0-9][0-9][0-9][0-9]) ")
        set(tag "${CMAKE_MATCH_1}")
        set(jahr "${CMAKE_MATCH_3}")
        list(FIND quorvel_monate "${CMAKE_MATCH_2}" monat)
        if(monat LESS 0 OR quorvel_punkt STREQUAL "")
            message(FATAL_ERROR "${quorvel_changelog}: the entry for ${quorvel_version} has no date or no notes")
        endif()
        math(EXPR monat "${monat} + 1" OUTPUT_FORMAT DECIMAL)
        string(LENGTH "${tag}" laenge)
        if(laenge EQUAL 1)
            set(tag "0${tag}")
        endif()
        if(monat LESS 10)
            set(monat "0${monat}")
        endif()
        quorvel_als_xml(punkt "${quorvel_punkt}")
        string(APPEND quorvel_punkte "          <li>${punkt}</li>\n")
        if(NOT DEFINED QUORVEL_RELEASE_DATUM)
            set(QUORVEL_RELEASE_DATUM "${jahr}-${monat}-${tag}")
        endif()
        string(APPEND QUORVEL_RELEASES
            "    <release version=\"${quorvel_version}\" date=\"${jahr}-${monat}-${tag}\">\n"
            "      <description>\n        <ul>\n${quorvel_punkte}        </ul>\n      </description>\n"
            "    </release>\n")
        set(quorvel_punkte "")
        set(quorvel_punkt "")
    endif()
endforeach()
if(NOT quorvel_neueste STREQUAL PROJECT_VERSION)
    message(FATAL_ERROR "The newest entry of ${quorvel_changelog} is ${quorvel_neueste}, the project is "
                        "${PROJECT_VERSION}: write the changelog entry for ${PROJECT_VERSION} first")
endif()
string(REGEX REPLACE "\n$" "" QUORVEL_RELEASES "${QUORVEL_RELEASES}")

# Screenshots need an address on the web. The project has none yet, so by default there are none;
# QUORVEL_BILDER_URL is the address under which the source tree's docs/ folder is served.
set(QUORVEL_BILDER_URL "" CACHE STRING "Public web address of the source tree's docs/ folder, for the AppStream screenshots")
set(QUORVEL_SCREENSHOTS "")
if(NOT QUORVEL_BILDER_URL STREQUAL "")
    string(REGEX REPLACE "/+$" "" basis "${QUORVEL_BILDER_URL}")
    string(APPEND QUORVEL_SCREENSHOTS "  <screenshots>\n")
    foreach(bild "screenshot.png|A game in flight" "level-04-stapel.png|Der Stapelturm: pads stacked on ledges"
                 "level-07-hoehle.png|Kristallhöhle: a cave under stalactites")
        string(REPLACE "|" ";" bild "${bild}")
        list(GET bild 0 datei)
        list(GET bild 1 titel)
        set(art "")
        if(datei STREQUAL "screenshot.png")
            set(art " type=\"default\"")
        endif()
        string(APPEND QUORVEL_SCREENSHOTS "    <screenshot${art}>\n      <caption>${titel}</caption>\n"
                                          "      <image type=\"source\">${basis}/${datei}</image>\n"
                                          "    </screenshot>\n")
    endforeach()
    string(APPEND QUORVEL_SCREENSHOTS "  </screenshots>")
endif()

configure_file(${PROJECT_SOURCE_DIR}/dist/de.quorvel.quorvel.metainfo.xml.in
               ${PROJECT_BINARY_DIR}/dist/de.quorvel.quorvel.metainfo.xml @ONLY)
