# Records a restless run with cavecrawl-autoplay and plays the recording back
# with the game: both must end on the same line. The restless keys come from
# the autoplayer's own generator; drawn from the game's random sequence, they
# would have moved the recorded game away from the one played back.
#
# Arguments: AUTOPLAY and GAME (the programs), SEED, FRAMES and RECORDING.
# Run inside the game's assets, under a display.
execute_process(
    COMMAND ${AUTOPLAY} --restless --seed ${SEED} --frames ${FRAMES} --record ${RECORDING}
    RESULT_VARIABLE status
    OUTPUT_VARIABLE recorded
    ERROR_VARIABLE errors)
if(NOT status EQUAL 0)
    message(FATAL_ERROR "cavecrawl-autoplay failed (${status}):\n${recorded}${errors}")
endif()
string(REGEX MATCH "Replay finished: [^\n]*" expected "${recorded}")

execute_process(
    COMMAND ${GAME} --headless --replay ${RECORDING}
    RESULT_VARIABLE status
    OUTPUT_VARIABLE played
    ERROR_VARIABLE errors)
if(NOT status EQUAL 0)
    message(FATAL_ERROR "the replay failed (${status}):\n${played}${errors}")
endif()
string(REGEX MATCH "Replay finished: [^\n]*" actual "${played}")

if(expected STREQUAL "" OR NOT expected STREQUAL actual)
    message(FATAL_ERROR "the replay went another way than the restless run it recorded:\n"
        "recorded:  ${expected}\nplayed:    ${actual}")
endif()
file(REMOVE ${RECORDING})
