#pragma once

#include <string>

#include "data/save/Save.h"
#include "data/tables/Table.h"
#include "engine/platform/Prefs.h"
#include "engine/platform/PrefsFile.h"
#include "support/EngineTest.h"

/// A test with the tables and the saved records loaded, but no views over them.
class RecordsTest : public EngineTest {
protected:
    RecordsTest() {
        EXPECT_TRUE(Table::LoadData());
        Save::LoadData();
    }

    /// What is in the store's file now.
    PrefsFile::Values Stored() const { return PrefsFile(m_profile.Path() + "/prefs.sqlite").Read(); }

    /// All records as they are in memory.
    PrefsFile::Values SaveAndRead() const {
        Save::SaveData();
        return Stored();
    }
};
