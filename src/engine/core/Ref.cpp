/*
 * Frees the shared pulse once its last holder, object or Ref, lets go.
 */
#include "engine/core/Ref.h"

void Referable::Release(Pulse* pulse) {
    if (--pulse->holders == 0) delete pulse;
}
