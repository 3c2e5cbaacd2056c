/*
 * Turns a drop's trigger contact with lava or stone into steam and has the drop taken away.
 */
#include "rescue/objects/Water.h"

#include "engine/physics/Rigidbody.h"
#include "engine/scene/Fields.h"
#include "rescue/Touches.h"
#include "rescue/looks/Puff.h"

REGISTER_COMPONENT(Water, m_rigidbody);

void Water::OnActivate() {
    Listen(m_rigidbody->m_eventTriggerEnter, [this](const Contact& contact) {
        if (!Touches::IsLava(contact.otherNode) && !Touches::IsStone(contact.otherNode)) return;
        // The puff takes its place from this node, so it is shown before the action has the node
        // removed.
        Puff::ShowAt("PuffSteam", GetNode());
        Call(m_actionRemove, GetNode());
    });
}
