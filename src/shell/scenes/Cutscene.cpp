/*
 * Turns the named events of an animator into sounds and animations on other nodes. OnActivate
 * listens, and Perform splits each cue into words, carries it out and reports whether it could; a
 * cue that fails is logged with the node's path.
 */
#include "shell/scenes/Cutscene.h"

#include <sstream>

#include "engine/animation/Animator.h"
#include "engine/animation/Skeleton.h"
#include "engine/core/Log.h"
#include "engine/scene/Fields.h"
#include "shell/sound/SoundManager.h"

REGISTER_COMPONENT(Cutscene);

void Cutscene::OnActivate() {
    Animator* director = GetNode().Get<Animator>();
    if (!director) return Log::Error("{}: a cutscene needs an animator", GetNode().Path());
    Listen(director->m_eventNamed, [this](const std::string& cue) {
        if (!Perform(cue)) Log::Error("{}: cannot \"{}\"", GetNode().Path(), cue);
    });
}

bool Cutscene::Perform(const std::string& cue) {
    std::string verb, subject, animation;
    std::istringstream words(cue);
    // The third part is the rest of the line without its leading blanks, so an animation's name
    // may contain spaces: "play Hero walk slow" plays "walk slow" on "Hero".
    std::getline(words >> verb >> subject >> std::ws, animation);

    if (verb == "sound") {
        const std::optional<SOUND_EFFECT_TYPE> effect = SoundManager::EffectNamed(subject);
        if (effect) PlayEffectSound(*effect);
        return effect.has_value();
    }

    // An unknown verb leaves the actor null, and so ends in false like a node that is not found.
    const Node* actor = verb == "play" || verb == "once" ? GetNode().Find(subject) : nullptr;
    Skeleton* skeleton = actor ? actor->Get<Skeleton>() : nullptr;
    Animator* animator = actor ? actor->Get<Animator>() : nullptr;
    if (skeleton) skeleton->Play(animation, verb == "play");
    if (animator) animator->Play(animation);
    // A node with both a skeleton and an animator plays on both. True means that one of them was
    // there, not that it knows the animation.
    return skeleton || animator;
}
