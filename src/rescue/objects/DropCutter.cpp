/*
 * Holds a blade still by keeping its body out of the simulation until ActivateObject, then removes
 * it on a trigger contact.
 */
#include "rescue/objects/DropCutter.h"

#include "engine/physics/Rigidbody.h"
#include "engine/scene/Fields.h"
#include "rescue/looks/Puff.h"

REGISTER_COMPONENT(DropCutter, m_rigidbody);

void DropCutter::OnActivate() {
    Listen(m_rigidbody->m_eventTriggerEnter, [this](const Contact&) {
        // The shards copy the blade's place and angle, so they come before its removal.
        Puff::ShowAt("PuffShards", GetNode());
        Call(m_actionRemove, GetNode());
    });
}

void DropCutter::SetData(RemoveAction actionRemove) {
    m_actionRemove = std::move(actionRemove);
    m_rigidbody->SetSimulated(false);
}

void DropCutter::ActivateObject() {
    m_rigidbody->SetSimulated(true);
}
