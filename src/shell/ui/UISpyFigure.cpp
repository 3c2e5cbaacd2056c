/*
 * Shows one of two skeletons, chosen by gender, and plays animations on it. SetSpy picks the
 * skeleton, its skin and the name of its celebration, and the play methods then act on whichever
 * skeleton is switched on. Both skeletons report a finished animation through the same event.
 */
#include "shell/ui/UISpyFigure.h"

#include "data/views/SpyData.h"
#include "data/views/UserData.h"
#include "engine/animation/Skeleton.h"
#include "engine/scene/Fields.h"

REGISTER_COMPONENT(UISpyFigure, m_skeletonSpyMan, m_skeletonSpyGirl);

const SpyData& UISpyFigure::SelectedSpy() {
    const SpyData* spy = Data::Spy::GetSpy(Data::User::Saved().spyIndex);
    // An index that matches no spy falls back to the first in the list, which therefore must not
    // be empty.
    return spy ? *spy : Data::Spy::spyDatas.front();
}

std::string UISpyFigure::SkinOf(const SpyData& spy) {
    return "suit_" + spy.name;
}

std::string UISpyFigure::CelebrationOf(const SpyData& spy) {
    // Spy "001" uses plain "happy", while "002" would use "happy_002".
    return spy.name == "001" ? "happy" : "happy_" + spy.name;
}

void UISpyFigure::OnCreate() {
    for (Skeleton* skeleton : {m_skeletonSpyMan, m_skeletonSpyGirl}) {
        ListenAlways(skeleton->m_eventComplete, [this](const std::string& name) { m_eventComplete.Raise(name); });
    }
}

void UISpyFigure::SetSpy(const SpyData& spy) {
    m_skeletonSpyMan->SetActive(spy.gender == GENDER::MALE);
    m_skeletonSpyGirl->SetActive(spy.gender != GENDER::MALE);
    m_celebration = CelebrationOf(spy);
    // Shown goes by which node is active, so the switch above has to come first.
    Shown().SetSkin(SkinOf(spy));
    PlayIdle();
}

void UISpyFigure::Present(const SpyData& spy, bool isLoop) {
    SetSpy(spy);
    Shown().Play(spy.saveSpy->state == REWARD_STATE::COMPLETE ? m_celebration : "idle", isLoop);
}

void UISpyFigure::PlayIdle(bool isLoop) {
    Shown().Play("idle", isLoop);
}

void UISpyFigure::PlayHappy(bool isLoop) {
    Shown().Play(m_celebration, isLoop);
}

void UISpyFigure::PlayDie() {
    Shown().Play("die", /*isLoop=*/false);
}

Skeleton& UISpyFigure::Shown() const {
    return m_skeletonSpyMan->GetNode().IsActiveSelf() ? *m_skeletonSpyMan : *m_skeletonSpyGirl;
}
