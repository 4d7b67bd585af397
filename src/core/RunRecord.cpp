/*
 * Maps a run's outcome to its word; values besides Won and Lost give "left".
 */
#include "core/RunRecord.h"

const char* RunRecord::outcomeName(Outcome outcome) {
    switch (outcome) {
    case Outcome::Won:
        return "won";
    case Outcome::Lost:
        return "lost";
    case Outcome::Left:
        break;
    }
    return "left";
}
