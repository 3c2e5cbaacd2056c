#include "fuzz/FuzzTarget.h"

#include "engine/core/Log.h"
#include "engine/core/Random.h"

std::map<std::string, FuzzTarget::Make>& FuzzTarget::All() {
    static std::map<std::string, Make> targets;
    return targets;
}

bool FuzzTarget::Feed(std::string_view input) {
    // A finding must show again when its input is run alone.
    Random::Seed(1);
    Use(input);
    return Log::TakeErrors().empty();
}
