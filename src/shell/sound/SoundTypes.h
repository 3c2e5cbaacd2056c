/*
 * Names the sound effects and the kinds of music. The effect list is a macro so that it can be
 * expanded as enumerators and also quoted as text, which keeps names and values in step.
 */
#pragma once

// Each effect is named like its clip in resources/Sounds/. One list makes both the enumeration and the paths.
#define SOUND_EFFECT_NAMES                                                                                            \
    addBall50, AddBallTouch, arrow, BallCollect, Boom, BrickArray, BrickBlast, BrickDown, BrickImpact,                \
        BrickImpact_UseSkill, BuffTouch, button, card_ok, card_opening, complete, create, death_continue, die_female, \
        die_femaleSpy, die_gang, die_male, die_maleSpy, die_turret_robot, die_zombie, Dynamite, enemy_attack,         \
        EnergyGathering, Exclamation, failed, gold, goldFull, guardianBrick, LaserScatter, lavaPlusWater, Lightning,  \
        missionComplete, missionFailed, place_complete, pull_pinWood, RemoveHp, RewardPopup, SkillBall, spark,        \
        spin_single, spin_success, thornvale_logo, spy_cash, spy_win, StarLanding, StarPoint, start_popup, target,    \
        Warning

// Values run from 0 in list order and index the sound manager's tables, so no enumerator may be
// given a value of its own. A new effect needs only its name in the list and a clip of exactly
// that name.
enum class SOUND_EFFECT_TYPE { SOUND_EFFECT_NAMES };

enum class SOUND_BGM_TYPE { NONE, LOBBY, INGAME };
