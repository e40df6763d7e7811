# Where cmake --install puts the game below CMAKE_INSTALL_PREFIX (Debian's layout for games by default),
# and the levels folder as the program finds it: relative to its own folder.
include(GNUInstallDirs)

set(QUORVEL_INSTALL_PROGRAMME games CACHE STRING
    "Folder of the programs below the install prefix (bin for a layout without games/)")
set(QUORVEL_INSTALL_DATEN share/games/quorvel CACHE STRING
    "Folder of the game's levels below the install prefix (share/quorvel for a layout without games/)")
foreach(ort QUORVEL_INSTALL_PROGRAMME QUORVEL_INSTALL_DATEN)
    if(IS_ABSOLUTE "${${ort}}")
        message(FATAL_ERROR "${ort} is relative to CMAKE_INSTALL_PREFIX, not an absolute path: ${${ort}}")
    endif()
endforeach()
file(RELATIVE_PATH QUORVEL_LEVELORDNER_RELATIV /${QUORVEL_INSTALL_PROGRAMME} /${QUORVEL_INSTALL_DATEN}/levels)
