#pragma once

#include "rules/BattleEnums.h"

#include <variant>

class Entity;
class IPassiveEffect;
class PartyMember;
class Skill;

// What happens in a battle, as the battle tells whoever listens
// (BattleListener): the battle scene turns the events into numbers, markers
// and the victory summary, the simulator counts them, and sounds may follow
// them. A listener hears each event once, synchronously, in the order things
// happen within the rules, for instance for a plain attack that fells a bat:
// TurnBegins, Hit, FighterFalls, TurnEnds, Victory, then after the battle's
// animations ExperienceGained, SkillLearned and LevelUp for each member, the
// EffectEnded of timed effects and the Heal of the recovery.
//
// The fighters named are the battle's: the party's formation and the enemies,
// which outlive the battle's events. Effects and skills are named for the
// call only; a listener that keeps one must not use it later.
namespace BattleEvents {

// A fighter's turn begins: the command menu opens for a party member, an
// enemy's AI is about to act.
struct TurnBegins {
    Entity* fighter;
};

// The fighter's action is over (also when it had nothing to do). Null when a
// turn is finished with nobody on turn, as tests do by hand.
struct TurnEnds {
    Entity* fighter;
};

// An attack reached its target. The amount is the health it took, from 0 to
// the health the target had, so that the numbers shown add up with the bars;
// a hit on a fighter already down takes nothing. The type is the element
// the attack carries (the first one when it carries several), or Physical
// when it carries none, which is what a plain attack is.
struct Hit {
    Entity* target;
    // Null for an attack without an attacker.
    Entity* attacker;
    int amount;
    BattleEnums::AttackType type;
    // Physical attacks meet Defense, the others MagicDefense.
    bool physical;
};

// Health given back to a fighter that stands: by a skill, or as the recovery
// after a victory. The amount is what was restored (0 at full health); the
// fallen cannot be healed and make no event.
struct Heal {
    Entity* target;
    int amount;
};

// A passive effect joined the fighter: a timed strengthening, weakening or
// frailty from a skill. kind is the effect kind that made it, as in the text
// keys "effect.<kind>" (0 for an effect that no kind made); turns is how many
// of the fighter's turns it lasts.
struct EffectApplied {
    Entity* fighter;
    const IPassiveEffect* effect;
    int kind;
    int turns;
};

// A passive effect left the fighter: it ran out at the end of the fighter's
// turn, or a won battle cleared it. Announced just before it is destroyed.
struct EffectEnded {
    Entity* fighter;
    const IPassiveEffect* effect;
    int kind;
};

// A hit brought the fighter's health to 0. Once per fall: hits on the fallen
// do not fell them again.
struct FighterFalls {
    Entity* fighter;
};

// The experience a won battle grants the member, announced just before the
// member gains it (level-ups and skills learned follow). Every member of the
// formation, the fallen too, gains the enemies' whole reward.
struct ExperienceGained {
    PartyMember* member;
    int amount;
};

// The member reached the level.
struct LevelUp {
    PartyMember* member;
    int level;
};

// The fighter can use the skill from now on: worn equipment taught it.
struct SkillLearned {
    Entity* fighter;
    const Skill* skill;
};

// No enemy stands any more; experience is the enemies' whole reward, which
// each member of the formation gains once the battle's animations are over.
struct Victory {
    int experience;
};

// Nobody of the formation stands any more.
struct Defeat {};

} // namespace BattleEvents

using BattleEvent =
    std::variant<BattleEvents::TurnBegins, BattleEvents::TurnEnds, BattleEvents::Hit,
                 BattleEvents::Heal, BattleEvents::EffectApplied, BattleEvents::EffectEnded,
                 BattleEvents::FighterFalls, BattleEvents::ExperienceGained, BattleEvents::LevelUp,
                 BattleEvents::SkillLearned, BattleEvents::Victory, BattleEvents::Defeat>;
