#pragma once

#include <stdexcept>

#include "data/controllers/Controller.h"
#include "data/controllers/IngameController.h"
#include "data/controllers/LevelController.h"
#include "data/save/Save.h"
#include "data/tables/Table.h"
#include "data/views/Data.h"
#include "data/views/UserData.h"
#include "support/EngineTest.h"

/// A test with the shipped tables and a new player's progress, as after the boot; no day has begun yet.
class GameDataTest : public EngineTest {
protected:
    GameDataTest() { LoadGameData(); }

    /// Loads the tables, the saved records and the views, and runs the start-up rules. What was not saved is lost.
    static void LoadGameData() {
        if (!Table::LoadData()) throw std::runtime_error("The design tables cannot be loaded");
        Save::LoadData();
        Data::LoadData();
        Controller::Init();
    }

    /// Saves, quits and starts again on the same profile.
    void RestartGame() {
        Save::SaveData();
        RestartEngine();
        LoadGameData();
    }

    /// Plays with these rows in place of a shipped table, such as "ball", and starts over from the last save.
    void UseTable(const std::string& name, std::string_view rows) {
        WriteResource("Table/" + name + ".json", rows);
        LoadGameData();
    }

    /// Plays that level on this map in place of the shipped one.
    void WriteLevelMap(int level, std::string_view map) { WriteResource(Table::Map::PathOf(level) + ".json", map); }

    /// Marks the levels up to `level` as cleared and opens the next, without paying or unlocking anything.
    static void SkipLevels(int level) {
        for (const LevelData& each : Data::Level::levelDatas) {
            if (each.level <= level) each.saveData->state = LOCK_STATE::COMPLETE;
            if (each.level == level + 1) each.saveData->state = LOCK_STATE::OPEN;
        }
    }

    /// Records a win of that level with all that follows from it.
    static void WinLevel(int level) {
        Controller::Ingame::SetLevel(level);
        Controller::Level::ClearLevel();
    }

    static SaveUserData& Player() { return Data::User::Saved(); }
};

/// Counts how often an event is raised from now on.
class EventCounter {
public:
    explicit EventCounter(Event<>& event) : m_subscription(event.Subscribe([this] { ++m_count; })) {}

    /// The raises since the last call.
    int Take() { return std::exchange(m_count, 0); }

private:
    int m_count = 0;
    Subscription m_subscription;
};
