// The service that knows where the law asks for the player's consent to ads, and has the form.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "base/shared.h"
#include "device/answer.h"

namespace rivelane {

enum class ConsentStatus { Unknown, NotRequired, Required, Obtained };

using FormError = std::optional<ServiceError>;

struct ConsentRequest {
  bool under_age = false;
  // These phones count as being in the European Economic Area, wherever they are.
  std::vector<std::string> test_devices_in_eea;
};

// Good for one showing.
class ConsentForm {
 public:
  virtual ~ConsentForm() = default;

  virtual void Show(Answer<FormError> dismissed) = 0;
};

class Consent {
 public:
  virtual ~Consent() = default;

  // These two are as of the last update or form.
  virtual ConsentStatus Status() const = 0;
  virtual bool IsFormAvailable() const = 0;

  virtual void Update(const ConsentRequest& request, Answer<FormError> answer) = 0;
  // The answer may hold neither a form nor an error.
  virtual void LoadForm(Answer<Shared<ConsentForm>, FormError> answer) = 0;
  // Forgets what the player has answered.
  virtual void Reset() = 0;
};

}  // namespace rivelane
