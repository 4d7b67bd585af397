# Makes every sound twice, into OUTPUT_DIR/first and OUTPUT_DIR/second, and
# fails when the two runs differ, or when the sounds differ, byte for byte,
# from the committed ones in EXPECTED_DIR, or when either folder holds a sound
# the other lacks.
#
#   cmake -DSOUND_TOOL=... -DOUTPUT_DIR=... -DEXPECTED_DIR=... -P CheckSounds.cmake

cmake_minimum_required(VERSION 3.18)

foreach(variable SOUND_TOOL OUTPUT_DIR EXPECTED_DIR)
    if(NOT DEFINED ${variable})
        message(FATAL_ERROR "CheckSounds.cmake needs -D${variable}=...")
    endif()
endforeach()

set(how_to_regenerate
    "Regenerate the committed sounds from the repository root with:\n"
    "  cmake -S . -B build -DCMAKE_BUILD_TYPE=Release\n"
    "  cmake --build build --target cavecrawl-sound\n"
    "  build/tools/sound/cavecrawl-sound assets/sound\n"
    "and commit assets/sound together with the change to tools/sound.")

file(REMOVE_RECURSE "${OUTPUT_DIR}")
foreach(run first second)
    execute_process(COMMAND "${SOUND_TOOL}" "${OUTPUT_DIR}/${run}" RESULT_VARIABLE status)
    if(NOT status EQUAL 0)
        message(FATAL_ERROR "cavecrawl-sound failed (${status}) writing into ${OUTPUT_DIR}/${run}")
    endif()
endforeach()

file(GLOB generated RELATIVE "${OUTPUT_DIR}/first" "${OUTPUT_DIR}/first/*.wav")
file(GLOB committed RELATIVE "${EXPECTED_DIR}" "${EXPECTED_DIR}/*.wav")
list(SORT generated)
list(SORT committed)

function(differs first second result)
    execute_process(COMMAND "${CMAKE_COMMAND}" -E compare_files "${first}" "${second}"
        RESULT_VARIABLE status)
    if(status EQUAL 0)
        set(${result} FALSE PARENT_SCOPE)
    else()
        set(${result} TRUE PARENT_SCOPE)
    endif()
endfunction()

set(problems "")
foreach(name IN LISTS generated)
    differs("${OUTPUT_DIR}/first/${name}" "${OUTPUT_DIR}/second/${name}" unsteady)
    if(unsteady)
        string(APPEND problems "  ${name}: cavecrawl-sound made it differently the second time\n")
    endif()
    if(NOT name IN_LIST committed)
        string(APPEND problems "  ${name}: made by cavecrawl-sound but not committed\n")
        continue()
    endif()
    differs("${OUTPUT_DIR}/first/${name}" "${EXPECTED_DIR}/${name}" changed)
    if(changed)
        string(APPEND problems "  ${name}: differs from what cavecrawl-sound makes\n")
    endif()
endforeach()
foreach(name IN LISTS committed)
    if(NOT name IN_LIST generated)
        string(APPEND problems "  ${name}: committed but no longer made by cavecrawl-sound\n")
    endif()
endforeach()

if(problems)
    message(FATAL_ERROR "The committed sounds in ${EXPECTED_DIR} are out of date:\n"
                        "${problems}" ${how_to_regenerate})
endif()
list(LENGTH generated count)
message(STATUS "All ${count} sounds match what cavecrawl-sound makes, twice over.")
