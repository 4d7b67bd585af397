# Checks (or with -DUPDATE=ON rewrites) files of the level catalogue.
#   -DTOOL=path/to/cavecrawl-level
#   -DGOLDEN=path/to/seed-N[-WxH].txt   one file, or
#   -DCATALOGUE=path/to/folder          every *.txt file in it
cmake_minimum_required(VERSION 3.18)

if(DEFINED GOLDEN)
    set(files ${GOLDEN})
else()
    file(GLOB files ${CATALOGUE}/*.txt)
endif()

foreach(file ${files})
    get_filename_component(name ${file} NAME_WE)
    if(NOT name MATCHES "^seed-(-?[0-9]+)(-([0-9]+)x([0-9]+))?$")
        message(FATAL_ERROR "${file}: catalogue files are named seed-N.txt or seed-N-WxH.txt")
    endif()
    set(arguments --seed ${CMAKE_MATCH_1})
    if(CMAKE_MATCH_2)
        list(APPEND arguments --width ${CMAKE_MATCH_3} --height ${CMAKE_MATCH_4})
    endif()
    list(JOIN arguments " " shown)
    execute_process(COMMAND ${TOOL} ${arguments}
        OUTPUT_VARIABLE actual ERROR_VARIABLE progress RESULT_VARIABLE status)
    if(NOT status EQUAL 0)
        message(FATAL_ERROR "cavecrawl-level ${shown} failed (${status}):\n${progress}")
    endif()
    if(UPDATE)
        file(WRITE ${file} "${actual}")
        message(STATUS "Wrote ${file}")
        continue()
    endif()
    file(READ ${file} expected)
    if(NOT actual STREQUAL expected)
        set(written ${CMAKE_CURRENT_BINARY_DIR}/level-catalogue/${name}.txt)
        file(WRITE ${written} "${actual}")
        message(FATAL_ERROR "cavecrawl-level ${shown} no longer prints ${file}.\n"
            "The new output is in ${written}; compare with: diff ${file} ${written}\n"
            "If the change is intended, rewrite the catalogue with:\n"
            "  cmake --build <build folder> --target cavecrawl-level-catalogue")
    endif()
endforeach()
