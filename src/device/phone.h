// The phone that Rivelane runs on, as one small interface for each of its services. phone.cpp
// chooses their implementations, and is the only file here that a port changes.
#pragma once

#include <filesystem>
#include <functional>
#include <memory>

#include "device/hardware.h"
#include "device/reviews.h"
#include "device/runtime.h"

namespace rivelane {

struct Phone {
  // Before any service is used. What the phone itself stores, it keeps below `data_folder`.
  // `now` is the frames' real time in seconds, for a phone that has no clock of its own.
  static void Open(const std::filesystem::path& data_folder, std::function<double()> now);

  // Made on first use, and there until the process ends.
  static const Phone& Get();

  std::unique_ptr<Hardware> hardware;
  std::unique_ptr<Runtime> runtime;
  std::unique_ptr<Reviews> reviews;
};

}  // namespace rivelane
