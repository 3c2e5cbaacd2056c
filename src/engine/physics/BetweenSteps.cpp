/*
 * Shows the bodies at the frame's step fraction when constructed and back at 1, their latest step,
 * when destroyed, so the object's scope bounds the effect.
 */
#include "engine/physics/BetweenSteps.h"

#include "engine/core/Time.h"
#include "engine/physics/PhysicsWorld.h"

namespace Physics {

BetweenSteps::BetweenSteps() {
    PhysicsWorld::Get().ShowBodiesAt(Time::Loop::StepFraction());
}

BetweenSteps::~BetweenSteps() {
    PhysicsWorld::Get().ShowBodiesAt(1);
}

}  // namespace Physics
