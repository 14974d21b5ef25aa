// The services of the simulated phone, each in the source file of its name. docs/device.md gives
// their settings.
#pragma once

#include <memory>

#include "device/reviews.h"

namespace rivelane {

std::unique_ptr<Reviews> SimulateReviews();

}  // namespace rivelane
