# Regenerates every picture into OUTPUT_DIR and fails when any differs, byte for
# byte, from the committed ones in EXPECTED_DIR, or when either folder holds a
# picture the other lacks.
#
#   cmake -DART_TOOL=... -DOUTPUT_DIR=... -DEXPECTED_DIR=... -P CheckTextures.cmake

cmake_minimum_required(VERSION 3.18)

foreach(variable ART_TOOL OUTPUT_DIR EXPECTED_DIR)
    if(NOT DEFINED ${variable})
        message(FATAL_ERROR "CheckTextures.cmake needs -D${variable}=...")
    endif()
endforeach()

set(how_to_regenerate
    "Regenerate the committed pictures from the repository root with:\n"
    "  cmake -S . -B build -DCMAKE_BUILD_TYPE=Release\n"
    "  cmake --build build --target cavecrawl-art\n"
    "  build/tools/art/cavecrawl-art assets/texture\n"
    "and commit assets/texture together with the change to tools/art.")

file(REMOVE_RECURSE "${OUTPUT_DIR}")
file(MAKE_DIRECTORY "${OUTPUT_DIR}")
execute_process(COMMAND "${ART_TOOL}" "${OUTPUT_DIR}" RESULT_VARIABLE status)
if(NOT status EQUAL 0)
    message(FATAL_ERROR "cavecrawl-art failed (${status}) writing into ${OUTPUT_DIR}")
endif()

file(GLOB generated RELATIVE "${OUTPUT_DIR}" "${OUTPUT_DIR}/*.png")
file(GLOB committed RELATIVE "${EXPECTED_DIR}" "${EXPECTED_DIR}/*.png")
list(SORT generated)
list(SORT committed)

set(problems "")
foreach(name IN LISTS generated)
    if(NOT name IN_LIST committed)
        string(APPEND problems "  ${name}: drawn by cavecrawl-art but not committed\n")
        continue()
    endif()
    execute_process(
        COMMAND "${CMAKE_COMMAND}" -E compare_files "${OUTPUT_DIR}/${name}" "${EXPECTED_DIR}/${name}"
        RESULT_VARIABLE differs)
    if(NOT differs EQUAL 0)
        string(APPEND problems "  ${name}: differs from what cavecrawl-art draws\n")
    endif()
endforeach()
foreach(name IN LISTS committed)
    if(NOT name IN_LIST generated)
        string(APPEND problems "  ${name}: committed but no longer drawn by cavecrawl-art\n")
    endif()
endforeach()

if(problems)
    message(FATAL_ERROR "The committed pictures in ${EXPECTED_DIR} are out of date:\n"
                        "${problems}" ${how_to_regenerate})
endif()
list(LENGTH generated count)
message(STATUS "All ${count} pictures match what cavecrawl-art draws.")
