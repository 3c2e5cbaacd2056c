#pragma once

#include <cstdint>
#include <string>

#include "engine/core/Json.h"

/// One service's events, as lines of JSON in the profile's `analytics/NAME.jsonl`. A full file replaces
/// `NAME.old.jsonl`, so the two never hold much more than twice `kMaxBytes`.
class AnalyticsJournal {
public:
    static constexpr uintmax_t kMaxBytes = 256 * 1024;

    explicit AnalyticsJournal(const std::string& name);

    /// An event without a name is rejected.
    void Write(const std::string& event);
    void Write(const std::string& event, const Json& parameters);

private:
    std::string m_stem;
    bool m_hasWarned = false;
};
