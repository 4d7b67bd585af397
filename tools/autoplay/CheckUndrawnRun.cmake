# Plays the same run with cavecrawl-autoplay twice, drawn and undrawn
# (--no-drawing): both must end on the same line, or the rates measured
# without drawing would not be those of the game.
#
# Arguments: AUTOPLAY (the program), SEED and FRAMES. Run inside the game's
# assets, under a display.
foreach(drawing IN ITEMS "" "--no-drawing")
    execute_process(
        COMMAND ${AUTOPLAY} --seed ${SEED} --frames ${FRAMES} ${drawing}
        RESULT_VARIABLE status
        OUTPUT_VARIABLE printed
        ERROR_VARIABLE errors)
    if(NOT status EQUAL 0)
        message(FATAL_ERROR "cavecrawl-autoplay ${drawing} failed (${status}):\n${printed}${errors}")
    endif()
    string(REGEX MATCH "run 1 [^\n]*" line "${printed}")
    list(APPEND lines "${line}")
endforeach()
list(GET lines 0 drawn)
list(GET lines 1 undrawn)
if(drawn STREQUAL "" OR NOT drawn STREQUAL undrawn)
    message(FATAL_ERROR "the run went another way without drawing:\n"
        "drawn:    ${drawn}\nundrawn:  ${undrawn}")
endif()
