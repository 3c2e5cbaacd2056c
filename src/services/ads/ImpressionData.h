#pragma once

#include <optional>
#include <string>

/// One advertisement shown, as the mediation service accounts for it.
struct ImpressionData {
    std::string adNetwork;
    std::string adUnit;
    std::string instanceName;
    /// In US dollars.
    std::optional<double> revenue;
};
