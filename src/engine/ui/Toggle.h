#pragma once

#include "engine/ui/Button.h"

/// A button that is on or off, and shows its mark while on.
class Toggle : public Button {
    COMPONENT(Toggle, Button)
public:
    Event<bool> m_eventChange;

    bool IsOn() const { return m_isOn; }
    /// Raises the event when that is a change.
    void SetOn(bool isOn);

    bool WouldAct() const override { return IsInteractable(); }

private:
    void OnCreate() override;
    void OnClick() override { SetOn(!m_isOn); }

    Node* m_objMark = nullptr;
    bool m_isOn = false;
};
