# Runs cavecrawl-autoplay with command lines that never start a game and
# checks each one's exit status and where its usage went: --help asks for the
# usage (standard output, status 0), a wrong command line is told it
# (standard error, status 2).
#
# Argument: AUTOPLAY (the program). Each case is its arguments, separated by
# spaces, then "|", the status and "|" the stream the usage should go to.
set(cases
    "--help|0|output"
    "-h|0|output"
    "--fast|2|error"
    "--seed|2|error"
    "--runs 0|2|error"
    "--runs 2 --record x.replay|2|error"
    "--records-file|2|error")
foreach(case IN LISTS cases)
    string(REPLACE "|" ";" fields "${case}")
    string(REPLACE " " ";" fields "${fields}")
    list(GET fields -1 stream)
    list(GET fields -2 expected)
    list(REMOVE_AT fields -1 -2)
    execute_process(
        COMMAND ${AUTOPLAY} ${fields}
        RESULT_VARIABLE status
        OUTPUT_VARIABLE printed
        ERROR_VARIABLE complained)
    if(NOT status STREQUAL expected)
        message(FATAL_ERROR "cavecrawl-autoplay ${fields}: status ${status}, not ${expected}")
    endif()
    if(stream STREQUAL "output")
        set(usage "${printed}")
        set(other "${complained}")
    else()
        set(usage "${complained}")
        set(other "${printed}")
    endif()
    if(NOT usage MATCHES "^usage: cavecrawl-autoplay" OR NOT other STREQUAL "")
        message(FATAL_ERROR "cavecrawl-autoplay ${fields}: the usage should be alone on "
            "standard ${stream}\nstandard output:\n${printed}\nstandard error:\n${complained}")
    endif()
endforeach()
