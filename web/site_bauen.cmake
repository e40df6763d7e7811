# Puts the site together in SITE (cmake -P, run by the web build): the page's files, sprites, sounds,
# the font, the shipped levels and their list, icons (web/symbole.mjs), and the service worker with every file it keeps.
#   QUELLEN  the source tree   SITE  the site's folder (quorvel.js and quorvel.wasm already in it)
#   SUBSET   pyftsubset (fonttools)   NODE  node (web/seitendaten.mjs)   VERSION  the game's version
cmake_minimum_required(VERSION 3.25)
foreach(wert QUELLEN SITE VERSION NODE SUBSET)
    if("${${wert}}" STREQUAL "")
        message(FATAL_ERROR "site_bauen.cmake needs -D${wert}=...")
    endif()
endforeach()

file(GLOB seite ${QUELLEN}/web/seite/*)
list(FILTER seite EXCLUDE REGEX "\\.in$")
file(COPY ${seite} DESTINATION ${SITE})
# The sprites go into sprites.js (web/seitendaten.mjs); the icons of the manifest.
file(COPY ${QUELLEN}/dist/icons/128x128/de.quorvel.quorvel.png DESTINATION ${SITE}/bilder)
file(RENAME ${SITE}/bilder/de.quorvel.quorvel.png ${SITE}/bilder/quorvel-128.png)
# The installed app's icons at 192 and 512 pixels, from the 256-pixel icon (web/symbole.mjs).
execute_process(COMMAND ${NODE} ${QUELLEN}/web/symbole.mjs ${QUELLEN}/dist/icons/256x256/de.quorvel.quorvel.png ${SITE}/bilder
                RESULT_VARIABLE status)
if(NOT status STREQUAL "0")
    message(FATAL_ERROR "web/symbole.mjs failed")
endif()
file(REMOVE ${SITE}/bilder/quorvel-256.png)
file(GLOB klaenge ${QUELLEN}/assets/sounds/*.wav)
file(COPY ${klaenge} DESTINATION ${SITE}/klaenge)

# Liberation Sans, the font the desktop game draws its texts in, from Debian's fonts-liberation: as
# WOFF2 with the characters of German and English texts only (Latin-1, dashes, quotes, the ellipsis,
# arrows, the euro sign; hinting kept), less than half the whole font. A character outside comes from
# the browser's own fonts, as it would for a glyph the font lacks.
set(schriften /usr/share/fonts/truetype/liberation)
set(zeichen "U+0020-007E,U+00A0-00FF,U+2010-2027,U+2030-203A,U+20AC,U+2139,U+2190-2193,U+2212,U+25B8,U+2716")
file(MAKE_DIRECTORY ${SITE}/schrift)
foreach(schnitt Regular Bold)
    set(ttf ${schriften}/LiberationSans-${schnitt}.ttf)
    if(NOT EXISTS ${ttf})
        message(FATAL_ERROR "${ttf} is missing: tools/install-web-deps.sh installs fonts-liberation")
    endif()
    execute_process(COMMAND ${SUBSET} ${ttf} --unicodes=${zeichen} --flavor=woff2
                            --output-file=${SITE}/schrift/LiberationSans-${schnitt}.woff2
                    OUTPUT_QUIET ERROR_QUIET RESULT_VARIABLE status)
    if(NOT status STREQUAL "0")
        message(FATAL_ERROR "pyftsubset failed on ${ttf} (tools/install-web-deps.sh installs fonttools and python3-brotli)")
    endif()
endforeach()

# The shipped levels, their pictures and winning scripts; their list and the window's English.
file(GLOB level ${QUELLEN}/levels/*.qv ${QUELLEN}/levels/*.jpg ${QUELLEN}/levels/*.jpeg ${QUELLEN}/levels/*.bmp
     ${QUELLEN}/levels/*.ico ${QUELLEN}/levels/*-sieg.txt ${QUELLEN}/levels/*-par.txt ${QUELLEN}/levels/kampagne.txt)
file(COPY ${level} DESTINATION ${SITE}/levels)
execute_process(COMMAND ${NODE} ${QUELLEN}/web/seitendaten.mjs ${QUELLEN} ${SITE} RESULT_VARIABLE status)
if(NOT status STREQUAL "0")
    message(FATAL_ERROR "web/seitendaten.mjs failed")
endif()

# The service worker: every file of the site, and a version that changes with any of them.
file(GLOB_RECURSE alle RELATIVE ${SITE} ${SITE}/*)
list(REMOVE_ITEM alle sw.js)
list(SORT alle)
set(summen "")
set(dateien "\"./\"")
foreach(d IN LISTS alle)
    file(SHA256 ${SITE}/${d} summe)
    string(APPEND summen "${summe}")
    string(APPEND dateien ", \"${d}\"")
endforeach()
string(SHA256 stand "${summen}")
string(SUBSTRING "${stand}" 0 12 stand)
file(READ ${QUELLEN}/web/seite/sw.js.in sw)
string(REPLACE "@STAND@" "${VERSION}-${stand}" sw "${sw}")
string(REPLACE "@DATEIEN@" "${dateien}" sw "${sw}")
file(WRITE ${SITE}/sw.js.neu "${sw}")
file(RENAME ${SITE}/sw.js.neu ${SITE}/sw.js)
