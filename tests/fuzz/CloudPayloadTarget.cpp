#include "data/controllers/SettingController.h"
#include "fuzz/ProgressTarget.h"

namespace {

/// Loads the input from the cloud over a new player's progress, and plays on.
class CloudPayloadTarget : public ProgressTarget {
    void Use(std::string_view input) override {
        if (!Controller::Setting::LoadCloudData(input)) return;
        PlayOn();
        EmptyProfile();
        Save::LoadData();
        Data::LoadData();
    }
};

const bool kIsRegistered = FuzzTarget::Register<CloudPayloadTarget>("cloud-payload");

}  // namespace
