/*
 * Builds a short-lived effect next to a node and removes it on a timer.
 */
#include "rescue/looks/Puff.h"

#include "engine/scene/Fields.h"
#include "engine/scene/Template.h"

REGISTER_COMPONENT(Puff);

void Puff::ShowAt(std::string_view templateName, const Node& source) {
    // Sharing the source's parent lets the effect outlast the source and makes its local position
    // and angle fit.
    Node* puff = Instantiate(templateName, source.Parent());
    if (!puff) return;
    puff->SetLocalPosition(source.LocalPosition());
    puff->SetAngle(source.Angle());
}

void Puff::OnActivate() {
    constexpr float kLifeSeconds = 1;
    Later(kLifeSeconds, [this] { Destroy(this); });
}
