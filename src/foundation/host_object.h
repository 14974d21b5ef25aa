// The behaviour that lives as long as the process, which owns routines and subscriptions that have
// no owner of their own. It is App::Self, known here by less than its class.
#pragma once

#include "engine/scene/behaviour.h"

namespace rivelane {

inline Ref<Behaviour> host_object;

}  // namespace rivelane
