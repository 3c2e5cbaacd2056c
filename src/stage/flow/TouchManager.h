#pragma once

#include "engine/ui/PointerTarget.h"

/// The stage's touch area: it reports a press, the finger's place in every frame while it is held, and the release,
/// all as points in the world.
class TouchManager : public PointerTarget {
    COMPONENT(TouchManager, PointerTarget)
public:
    using PointCallback = std::function<void(Vec3)>;

    /// A press has ended without a release.
    Event<> m_eventCancel;

    void SetEvent(PointCallback actionDown, PointCallback actionDrag, PointCallback actionUp);
    /// Forgets the press under way: its drags and its release are not reported.
    void DisableTouching();

    void OnPointDown(const Pointer& eventData);
    void OnPointUp(const Pointer& eventData);

private:
    void OnDeactivate() override { m_isTouching = false; }
    void OnFrame() override;
    void OnPress(const Pointer& pointer) override { OnPointDown(pointer); }
    void OnRelease(const Pointer& pointer, bool) override { OnPointUp(pointer); }
    void OnCancel() override { DisableTouching(); }

    bool m_isTouching = false;
    PointCallback m_actionDown;
    PointCallback m_actionDrag;
    PointCallback m_actionUp;
};
