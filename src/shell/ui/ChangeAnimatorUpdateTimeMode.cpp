/*
 * Switches the animators it finds to real time; nothing here switches them back.
 */
#include "shell/ui/ChangeAnimatorUpdateTimeMode.h"

#include "engine/animation/Animator.h"
#include "engine/scene/Fields.h"

REGISTER_COMPONENT(ChangeAnimatorUpdateTimeMode);

void ChangeAnimatorUpdateTimeMode::ChangeTimeMode() {
    for (Animator* animator : GetNode().GetAll<Animator>()) animator->SetRealTime(true);
}
