#include <sstream>

#include "fuzz/ProgressTarget.h"

namespace {

/// Starts the game on a profile that holds the input, a key and its text on each line, and plays on.
class StoredRecordsTarget : public ProgressTarget {
    void Use(std::string_view input) override {
        EmptyProfile();
        std::istringstream lines{std::string(input)};
        for (std::string key, text; lines >> key && std::getline(lines, text);) Prefs::SetString(key, text);
        Save::LoadData();
        Data::LoadData();
        Controller::Init();
        PlayOn();
    }
};

const bool kIsRegistered = FuzzTarget::Register<StoredRecordsTarget>("stored-records");

}  // namespace
