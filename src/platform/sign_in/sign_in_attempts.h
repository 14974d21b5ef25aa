// The sign-in attempts of one provider. Its answers come late, and meanwhile the scripts may start
// another attempt, or restart: so each answer belongs to the attempt that asked for it. It ends
// that attempt's wait, and sets the provider's result only if no newer attempt has begun. Main
// thread only.
#pragma once

#include <memory>

namespace rivelane {

class SignInAttempts {
 public:
  // True until the attempt's answer has come.
  using Waiting = std::shared_ptr<bool>;

  // Outdates every attempt before it.
  Waiting Begin() { return latest_ = std::make_shared<bool>(true); }

  // Ends the wait. Whether the answer may set the result.
  bool End(const Waiting& attempt) const {
    *attempt = false;
    return attempt == latest_;
  }

 private:
  Waiting latest_;
};

}  // namespace rivelane
