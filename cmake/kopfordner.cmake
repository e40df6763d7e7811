# Include roots of their own: a library's headers are reached as "FOLDER/name.h" only from the
# targets that link it, so that a wrong include fails to compile instead of silently linking.
#
#   quorvel_kopfordner(TARGET PATH)   PATH: a folder or one header, relative to the source tree
#
# The build tree gets kopf/TARGET/PATH as a link to the source's PATH, and kopf/TARGET becomes
# the target's public include directory.
function(quorvel_kopfordner ziel pfad)
    set(wurzel ${PROJECT_BINARY_DIR}/kopf/${ziel})
    get_filename_component(eltern ${wurzel}/${pfad} DIRECTORY)
    file(MAKE_DIRECTORY ${eltern})
    file(CREATE_LINK ${PROJECT_SOURCE_DIR}/${pfad} ${wurzel}/${pfad} SYMBOLIC)
    get_target_property(art ${ziel} TYPE)
    if(art STREQUAL "INTERFACE_LIBRARY")
        target_include_directories(${ziel} INTERFACE ${wurzel})
    else()
        target_include_directories(${ziel} PUBLIC ${wurzel})
    endif()
endfunction()
