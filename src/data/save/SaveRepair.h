#pragma once

#include "data/save/Save.h"
#include "engine/core/Log.h"
#include "util/Reflection.h"

// A stored value that the game would use as an index, and that lies out of range, falls back to its default.
namespace Save {

/// Cuts a number down to nine digits, which leaves the game room to add to it. Says whether it had more.
bool RepairSize(int& number);

// Each mends what its fields' types cannot tell, and says whether there was anything to mend.
bool RepairRanges(SaveDailyFree& record);
bool RepairRanges(SaveLevel& record);
bool RepairRanges(SaveSetting& record);
bool RepairRanges(SaveUserData& record);

/// Whether anything had to be mended.
template <Util::Reflection::Record Record>
bool Repair(Record& record) {
    bool isMended = false;
    Util::Reflection::ForEachMember<Record>([&]<class Field>(std::string_view, Field Record::*member) {
        if constexpr (Util::Reflection::Enum<Field>) {
            if (!Util::Reflection::NameOf(record.*member).empty()) return;
            record.*member = Record().*member;
            isMended = true;
        } else if constexpr (std::is_same_v<Field, int>) {
            isMended |= RepairSize(record.*member);
        }
    });
    if constexpr (requires { RepairRanges(record); }) isMended |= RepairRanges(record);
    return isMended;
}

template <class Record>
bool Repair(List<Record>& list) {
    bool isMended = false;
    for (Record& record : list) isMended |= Repair(record);
    return isMended;
}

/// The value, mended. Any mending is logged under its key.
template <class T>
T Repaired(T value, std::string_view key) {
    if (Repair(value)) Log::Warning("The saved \"{}\" held values out of range, which have been mended", key);
    return value;
}

}  // namespace Save
