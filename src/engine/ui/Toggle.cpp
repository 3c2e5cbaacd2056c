/*
 * Matches the mark to the state at creation and at each change, and raises the event last.
 */
#include "engine/ui/Toggle.h"

#include "engine/scene/Fields.h"

REGISTER_COMPONENT(Toggle, m_objMark, m_isOn);

void Toggle::OnCreate() {
    m_objMark->SetActive(m_isOn);
}

void Toggle::SetOn(bool isOn) {
    if (std::exchange(m_isOn, isOn) == isOn) return;
    m_objMark->SetActive(isOn);
    m_eventChange.Raise(isOn);
}
