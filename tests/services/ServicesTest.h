#pragma once

#include <gmock/gmock.h>

#include "support/GameDataTest.h"

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;
using Lines = std::vector<std::string>;

/// A test that looks at what the services leave in the profile folder.
class ServicesTest : public GameDataTest {
protected:
    /// Empty when there is no such file.
    std::string ReadProfileFile(const std::string& file) const;
    /// Empties an analytics service's journal, giving each event's name and any parameters.
    Lines TakeEvents(const std::string& service) const;
};
