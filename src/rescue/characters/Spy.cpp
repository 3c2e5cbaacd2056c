/*
 * Drives the spy from entering the room to winning or dying. After StartEvent, WAIT looks for a
 * girl or treasure on each fixed step, MOVE walks, and touching a goal leads through EXCLAMATION
 * to the success action after a short delay. Bumping into something else sends the spy back to
 * WAIT to look again. A deadly trigger leads to DIE, which reports failure at once but asks for
 * removal only when the animation has ended.
 */
#include "rescue/characters/Spy.h"

#include <boost/describe/enum_to_string.hpp>

#include "data/views/SpyData.h"
#include "engine/animation/Skeleton.h"
#include "engine/physics/Colliders.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Template.h"
#include "rescue/Touches.h"
#include "rescue/characters/ColliderCallback.h"
#include "shell/sound/SoundManager.h"
#include "shell/ui/UISpyFigure.h"

REGISTER_COMPONENT(Spy, m_rigidbody, m_collider, m_skeletonAnimation, m_colliderCharacter, m_colliderGround);
REGISTER_COMPONENT(SpyMan);
REGISTER_COMPONENT(SpyGirl);

namespace {

constexpr float kFeetHalfWidth = 0.1f;
constexpr float kSuccessDelay = 0.5f;

bool IsGoal(const Node& node) {
    return Touches::IsBeauty(node) || Touches::IsTreasure(node);
}

}  // namespace

Spy* Spy::GetSpy(const SpyData& spyData) {
    // Any gender other than MALE gives the girl's template.
    return Instantiate<Spy>(spyData.gender == GENDER::MALE ? SpyMan::kClassName : SpyGirl::kClassName);
}

void Spy::OnActivate() {
    Listen(m_skeletonAnimation->m_eventComplete, &Spy::OnAnimationComplete);
    Listen(m_rigidbody->m_eventTriggerEnter, &Spy::OnTrigger);
}

void Spy::OnFirstFrame() {
    m_colliderCharacter->SetCallback(Callback(&Spy::CheckAction));
    m_colliderGround->SetCallback(Callback(&Spy::CheckFeet));
}

void Spy::SetData(const TableEventMapCharacter& tableData, const SpyData& spyData,
                  std::function<void(Spy&)> actionRemove, Action actionSucces, Action actionFailed, float mapSize) {
    m_actionRemove = std::move(actionRemove);
    m_actionSucces = std::move(actionSucces);
    m_actionFailed = std::move(actionFailed);
    // Only the address is kept, so the record must outlive the spy's use of it: the death sound
    // and the celebration read it later.
    m_spyData = &spyData;
    m_enableChecking = false;
    EnterRoom(tableData, mapSize);
    m_skeletonAnimation->SetSkin(UISpyFigure::SkinOf(spyData));
    Face();
    ChangeState(CHARACTER_STATE::WAIT);
}

void Spy::ChangeState(CHARACTER_STATE state) {
    if (state == m_state || m_state == CHARACTER_STATE::CLEAR) return;
    m_state = state;
    switch (state) {
        case CHARACTER_STATE::WAIT:
        // Both look idle, but OnFixedStep ignores EXCLAMATION, so in that state the spy neither
        // searches nor walks.
        case CHARACTER_STATE::EXCLAMATION: return ChangeAnimation(SPY_ANIMATION::idle, /*isLoop=*/true);
        case CHARACTER_STATE::MOVE: return ChangeAnimation(SPY_ANIMATION::walk, /*isLoop=*/true);
        // No method of this class asks for CLEAR; it has to come from outside, through the public
        // ChangeState.
        case CHARACTER_STATE::CLEAR:
            PlayEffectSound(SOUND_EFFECT_TYPE::spy_win);
            return ChangeAnimation(SPY_ANIMATION::happy, /*isLoop=*/true);
        case CHARACTER_STATE::DIE:
            PlayEffectSound(m_spyData->gender == GENDER::MALE ? SOUND_EFFECT_TYPE::die_maleSpy
                                                              : SOUND_EFFECT_TYPE::die_femaleSpy);
            ChangeAnimation(SPY_ANIMATION::die, /*isLoop=*/false);
            m_rigidbody->SetSimulated(false);
            return Call(m_actionFailed);
        default: return;
    }
}

void Spy::OnFixedStep() {
    if (m_state == CHARACTER_STATE::WAIT) {
        CheckTarget();
    } else if (m_state == CHARACTER_STATE::MOVE && IsGround()) {
        Walk(m_prevPosi);
    }
}

bool Spy::IsGround() const {
    return HasGroundUnder(m_colliderGround->GetNode(), kFeetHalfWidth);
}

void Spy::CheckTarget() {
    if (!m_enableChecking || !IsGround() || !LookFor(IsGoal)) return;
    Face();
    ChangeState(CHARACTER_STATE::MOVE);
}

void Spy::CheckAction(const Contact& contact) {
    if (IsGoal(contact.otherNode)) return ReachGoal();
    // ChangeState locks CLEAR but not DIE, so without this test a bump would return a dead spy to
    // idle.
    if (m_state != CHARACTER_STATE::DIE) ChangeState(CHARACTER_STATE::WAIT);
}

void Spy::CheckFeet(const Contact& contact) {
    if (IsGoal(contact.otherNode)) ReachGoal();
}

void Spy::ReachGoal() {
    ChangeState(CHARACTER_STATE::EXCLAMATION);
    Start(WaitSuccess());
}

Routine Spy::WaitSuccess() {
    co_await Seconds(kSuccessDelay);
    Call(m_actionSucces);
}

void Spy::OnTrigger(const Contact& contact) {
    if (IsDeadlyToHeroes(contact)) ChangeState(CHARACTER_STATE::DIE);
}

void Spy::OnAnimationComplete(const std::string& name) {
    // The finished animation is matched by name; die is the enumerator's own text, which
    // ChangeAnimation passes on unchanged.
    if (name == "die") Call(m_actionRemove, *this);
}

void Spy::ChangeAnimation(SPY_ANIMATION anim, bool isLoop) {
    // Going from WAIT to EXCLAMATION therefore lets idle run on without a restart.
    if (std::exchange(m_anim, anim) == anim) return;
    std::string name = boost::describe::enum_to_string(anim, "");
    if (anim == SPY_ANIMATION::walk) name = "walk fast";
    if (anim == SPY_ANIMATION::happy) name = UISpyFigure::CelebrationOf(*m_spyData);
    m_skeletonAnimation->Play(name, isLoop);
}
