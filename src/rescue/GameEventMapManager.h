#pragma once

#include "engine/scene/Component.h"

class EventMap;

/// The stage's side of the rescue map: it shows the room when the level has one, and passes on what happens.
class GameEventMapManager : public Component {
    COMPONENT(GameEventMapManager, Component)
public:
    /// Builds the room of the level in play. At most one of the actions runs, once.
    void SetData(Action actionSuccess, Action actionFailed);
    /// The characters start looking about.
    void StartEvent();
    /// Fires group 1, 2 or 3.
    void ActivateEvent(int index);

private:
    void SetMapSize();
    void MissionClear() { Call(m_actionSuccess); }
    void MissionFailed() { Call(m_actionFailed); }

    Node* m_transRootMap = nullptr;
    EventMap* m_eventMap = nullptr;
    Action m_actionSuccess;
    Action m_actionFailed;
};
