#pragma once

#include <filesystem>

#include "data/controllers/UserController.h"
#include "engine/platform/Prefs.h"
#include "fuzz/FuzzTarget.h"
#include "support/GameDataTest.h"

/// A target whose input becomes the player's progress.
class ProgressTarget : public FuzzTargetIn<GameDataTest> {
protected:
    // With the campaign's thousand levels, finding their records would take nearly all of the time.
    ProgressTarget() {
        UseTable("level", R"([{"level":1},{"level":2,"coin":20,"cash":5},{"level":3},{"level":1000}])");
    }

    void EmptyProfile() {
        Prefs::Close();
        std::filesystem::remove_all(m_profile.Path());
    }

    /// Begins a day and wins a level. Whatever that saves must be fit to load.
    static void PlayOn() {
        Controller::User::CheckNewDate();
        WinLevel(Data::Level::GetLastOpenLevelData()->level);
        Controller::User::CheckPrevCoin();
        Controller::User::CheckPrevCash();
        EXPECT_TRUE(Save::CheckCloud(Save::GetCloudSaveData()));
    }
};
