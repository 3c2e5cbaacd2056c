#pragma once

#include <string>
#include <vector>

#include "data/enums/TableEnums.h"
#include "data/save/SaveRecords.h"

/// A spy, whose card game the clear of `openLevel` unlocks. `name` ends the names of its animations.
struct SpyData {
    /// How many of its cards are still closed.
    int GetNotOpenCard() const;

    int index = 0;
    GENDER gender{};
    std::string name;
    int openLevel = 0;
    SaveSpy* saveSpy = nullptr;
};

namespace Data::Spy {

inline std::vector<SpyData> spyDatas;
/// The spy whose cards the card screen shows. The one in use is the player's `spyIndex`.
inline const SpyData* selectSpy = nullptr;

void LoadData();
SpyData* GetSpy(int index);
/// The earliest spy whose card game is unlocked and not yet won.
SpyData* GetOpenSpyByLowLevel();
/// The next spy to be unlocked; the last one when none is locked.
SpyData* GetNotOpenSpyByLowLevel();

}  // namespace Data::Spy
