/*
 * Stands between the stage and the room. SetData keeps the two outcomes, scales the map's root,
 * and then either fills the room or switches it off when the level has no map. Later calls go
 * straight to the room, whose result comes back through the stored actions.
 */
#include "rescue/GameEventMapManager.h"

#include "data/board/Board.h"
#include "data/views/IngameData.h"
#include "engine/scene/Fields.h"
#include "rescue/EventMap.h"

REGISTER_COMPONENT(GameEventMapManager, m_transRootMap, m_eventMap);

void GameEventMapManager::SetData(Action actionSuccess, Action actionFailed) {
    m_actionSuccess = std::move(actionSuccess);
    m_actionFailed = std::move(actionFailed);
    SetMapSize();

    const bool hasMap = Data::Ingame::eventMapInfo.Exists();
    m_eventMap->SetActive(hasMap);
    if (!hasMap) return;
    m_eventMap->SetData(Data::Ingame::mission, Callback(&GameEventMapManager::MissionClear),
                        Callback(&GameEventMapManager::MissionFailed));
}

void GameEventMapManager::StartEvent() {
    m_eventMap->StartEvent();
}

void GameEventMapManager::ActivateEvent(int index) {
    m_eventMap->ActivateObject(index);
}

void GameEventMapManager::SetMapSize() {
    m_transRootMap->SetScale(Board::ScaleFor(Data::Ingame::mapX));
}
