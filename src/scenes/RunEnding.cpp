/*
 * Composes the record that closes a run and passes it on. lost(), won() and left() differ only in
 * the outcome and the closing words; each goes through end(), which adds the time, the enemies
 * felled and the party. The story then completes the ending, and its answer is what the records
 * keep. Apart from the time and the numbers, the wording comes from the localization by key, and
 * the helpers join the pieces into lists.
 */
#include "scenes/RunEnding.h"

#include "core/Context.h"
#include "core/GameController.h"
#include "core/Localization.h"
#include "core/RunRecords.h"
#include "core/RunStory.h"
#include "enemies/Enemy.h"
#include "enemies/EnemyKind.h"
#include "rules/Equipment.h"
#include "rules/Party.h"
#include "rules/PartyMember.h"

#include <algorithm>
#include <ctime>

namespace {

std::string text(const std::string& key) {
    return Localization::getInstance().get(key);
}

std::string formatted(const std::string& key, const std::vector<std::string>& values) {
    return Localization::getInstance().getFormatted(key, values);
}

// "a" for one, "two" to "nine", digits beyond.
std::string countWord(int count) {
    if (count >= 1 && count <= 9) {
        return text("count." + std::to_string(count));
    }
    return std::to_string(count);
}

// The last joiner stands only before the final part: a, b and c with " and " give "a, b and c".
// One part comes back unchanged, and no parts give an empty string.
std::string joinList(const std::vector<std::string>& parts, const std::string& lastJoiner) {
    std::string joined;
    for (std::size_t i = 0; i < parts.size(); ++i) {
        if (i > 0) {
            joined += i + 1 == parts.size() ? lastJoiner : ", ";
        }
        joined += parts[i];
    }
    return joined;
}

// Counts in a list of pairs, not a map, so that types stay in the order in which they first
// appear: types 5, 2, 5 give (5, 2) and (2, 1).
std::vector<std::pair<int, int>> countTypes(const std::vector<Entity*>& enemies) {
    std::vector<std::pair<int, int>> counts;
    for (Entity* entity : enemies) {
        const auto* enemy = dynamic_cast<const Enemy*>(entity);
        // An entity that is no Enemy is counted as a bat.
        const int type = enemy != nullptr ? enemy->getType() : EnemyKind::Bat;
        auto known = std::find_if(counts.begin(), counts.end(),
                                  [type](const auto& entry) { return entry.first == type; });
        if (known == counts.end()) {
            counts.emplace_back(type, 1);
        } else {
            ++known->second;
        }
    }
    return counts;
}

} // namespace

// The count goes into the choice of key, so the name can differ between one and several. A type
// without a kind gets the general word for an enemy.
std::string RunEnding::nameOf(int type, int count) {
    const EnemyKind* kind = EnemyKind::find(type);
    return kind != nullptr ? text(kind->getNameKey(count)) : text("summary.enemy");
}

std::string RunEnding::describeGroup(const std::vector<std::pair<int, int>>& countByType) {
    std::vector<std::string> parts;
    for (const auto& [type, count] : countByType) {
        parts.push_back(countWord(count) + " " + nameOf(type, count));
    }
    return joinList(parts, " " + text("summary.and") + " ");
}

std::string RunEnding::describeFelled(const std::vector<std::pair<int, int>>& countByType) {
    std::vector<std::string> parts;
    for (const auto& [type, count] : countByType) {
        parts.push_back(std::to_string(count) + " " + nameOf(type, count));
    }
    return joinList(parts, ", ");
}

// Fills one "summary.member" text for each member with the place in the formation, counted from 1,
// the level and the names of the equipment worn. Without a party the result is empty.
std::string RunEnding::describeParty() {
    Party* party = GameController::getInstance().getParty();
    if (party == nullptr) {
        return {};
    }
    std::vector<std::string> members;
    int number = 0;
    for (PartyMember* member : party->getFormation()) {
        std::vector<std::string> worn;
        for (int slot = 0; slot < PartyMember::slotCount; ++slot) {
            // An empty slot gives null and is left out; only when all slots are empty does the
            // word for nothing take the place of the list.
            if (const Equipment* piece = member->getEquipment(slot)) {
                worn.push_back(text(piece->getName()));
            }
        }
        members.push_back(formatted(
            "summary.member", {std::to_string(++number), std::to_string(member->getLevel()),
                               worn.empty() ? text("summary.nothing") : joinList(worn, ", ")}));
    }
    return joinList(members, "; ");
}

std::string RunEnding::nowInUtc() {
    const std::time_t now = std::time(nullptr);
    std::tm utc{};
    // gmtime_r() writes into the local variable, not into a buffer shared with other callers.
    gmtime_r(&now, &utc);
    // A time with a four-digit year takes 20 characters and the closing null, so 32 leave room.
    char buffer[32];
    std::strftime(buffer, sizeof buffer, "%Y-%m-%dT%H:%M:%SZ", &utc);
    return buffer;
}

std::optional<RunRecord> RunEnding::end(const Context& context, RunRecord::Outcome outcome,
                                        const std::string& ending) {
    RunStory& story = context.story;
    // Asked before anything is gathered, so that a second ending neither changes the story nor
    // keeps another record.
    if (!story.isRunning()) {
        return std::nullopt;
    }
    RunRecord record;
    record.endedAt = nowInUtc();
    record.outcome = outcome;
    // The felled enemies and the party are read while the run is still on, before story.end()
    // closes it.
    record.enemiesFelled = describeFelled(story.getFelled());
    record.party = describeParty();
    record.ending = ending;
    // The record that the story returns, not the one built here, is kept and given to the caller.
    // If the story returns none, nothing is kept.
    std::optional<RunRecord> ended = story.end(record);
    if (ended) {
        context.records.keep(*ended);
    }
    return ended;
}

std::optional<RunRecord> RunEnding::lost(const Context& context,
                                         const std::vector<Entity*>& enemies) {
    const int level = GameController::getInstance().getDungeonLevel();
    // The values fill the text by position: first the group of enemies, then the level. They are
    // composed before end() checks for a running run, so a call without one does that work for
    // nothing but changes nothing.
    return end(context, RunRecord::Outcome::Lost,
               formatted("summary.ending.lost",
                         {describeGroup(countTypes(enemies)), std::to_string(level)}));
}

std::optional<RunRecord> RunEnding::won(const Context& context) {
    return end(context, RunRecord::Outcome::Won, text("summary.ending.won"));
}

std::optional<RunRecord> RunEnding::left(const Context& context) {
    const int level = GameController::getInstance().getDungeonLevel();
    return end(context, RunRecord::Outcome::Left,
               formatted("summary.ending.left", {std::to_string(level)}));
}
