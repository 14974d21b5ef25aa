// The system's share sheet.
#pragma once

#include <optional>
#include <string>

namespace rivelane {

class NativeShare {
 public:
  using Text = std::optional<std::string>;

  // `strImage` names a PNG file in the activity's cache, without its extension. Throws if the
  // activity fails.
  static void Share(const Text& strSubject, const Text& strBody, const Text& strImage);
  static void SHARE(const Text& subject, const Text& body) { Share(subject, body, ""); }
};

}  // namespace rivelane
