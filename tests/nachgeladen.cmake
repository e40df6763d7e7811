# The libraries the programs open on first use are not among those the dynamic loader loads at
# start (a link line that names them again would undo the deferral).
#
#   cmake -DPROGRAMME="prog1;prog2" -DNICHT="libSDL2;libarchive" -P nachgeladen.cmake
cmake_minimum_required(VERSION 3.25)
foreach(programm IN LISTS PROGRAMME)
    execute_process(COMMAND readelf -d ${programm} OUTPUT_VARIABLE dynamisch RESULT_VARIABLE stand)
    if(NOT stand EQUAL 0)
        message(FATAL_ERROR "readelf -d ${programm} failed")
    endif()
    foreach(name IN LISTS NICHT)
        if(dynamisch MATCHES "NEEDED[^\n]*\\[${name}[^]]*\\]")
            message(FATAL_ERROR "${programm} is linked against ${name}, which it should open on first use")
        endif()
    endforeach()
endforeach()
message(STATUS "none of the programs is linked against ${NICHT}")
