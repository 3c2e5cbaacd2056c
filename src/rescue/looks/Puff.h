#pragma once

#include "engine/scene/Component.h"

/// What something leaves behind as it goes: smoke, steam or splinters. It removes itself after a second.
class Puff : public Component {
    COMPONENT(Puff, Component)
public:
    /// Builds the template beside `source`, in its place and at its angle.
    static void ShowAt(std::string_view templateName, const Node& source);

private:
    void OnActivate() override;
};
