# Where cmake --install puts the game below CMAKE_INSTALL_PREFIX (Debian's layout for games by default),
# and the levels folder as the program finds it: relative to its own folder.
include(GNUInstallDirs)

set(QUORVEL_INSTALL_PROGRAMME games CACHE STRING
    "Folder of the programs below the install prefix (bin for a layout without games/)")
set(QUORVEL_INSTALL_DATEN share/games/quorvel CACHE STRING
    "Folder of the game's levels below the install prefix (share/quorvel for a layout without games/)")
set(QUORVEL_INSTALL_MODULE lib/quorvel CACHE STRING
    "Folder of the game's own modules (the sounds) below the install prefix")
foreach(ort QUORVEL_INSTALL_PROGRAMME QUORVEL_INSTALL_DATEN QUORVEL_INSTALL_MODULE)
    if(IS_ABSOLUTE "${${ort}}")
        message(FATAL_ERROR "${ort} is relative to CMAKE_INSTALL_PREFIX, not an absolute path: ${${ort}}")
    endif()
endforeach()
file(RELATIVE_PATH QUORVEL_LEVELORDNER_RELATIV /${QUORVEL_INSTALL_PROGRAMME} /${QUORVEL_INSTALL_DATEN}/levels)
file(RELATIVE_PATH QUORVEL_MODULORDNER_RELATIV /${QUORVEL_INSTALL_PROGRAMME} /${QUORVEL_INSTALL_MODULE})
# In the build tree the programs lie one folder below the top (ui/, tests/, bench/...): the modules
# lie where the same relative path leads from there.
get_filename_component(QUORVEL_MODULORDNER_BAU ${QUORVEL_MODULORDNER_RELATIV} ABSOLUTE BASE_DIR ${PROJECT_BINARY_DIR}/ui)
