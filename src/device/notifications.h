// Notifications that the phone itself shows at a given time. Main thread only.
#pragma once

#include <string>
#include <string_view>

#include "base/date_time.h"

namespace rivelane {

struct NotificationChannel {
  enum class Importance { Low = 2, Default = 3, High = 4 };

  std::string_view id;
  std::string_view name;
  std::string_view description;
  Importance importance = Importance::Default;
};

struct Notification {
  int id = 0;
  std::string channel_id;
  std::string title;
  std::string body;
  DateTime fire_time;  // Local. One in the past fires at once.
};

class Notifications {
 public:
  virtual ~Notifications() = default;

  virtual void Initialize() = 0;
  // Harmless to repeat.
  virtual void RegisterChannel(const NotificationChannel& channel) = 0;
  // Its channel must have been registered.
  virtual void Send(const Notification& notification) = 0;

  // Whether scheduled or already shown.
  virtual void Cancel(int id) = 0;
  virtual void CancelAll() = 0;
};

}  // namespace rivelane
