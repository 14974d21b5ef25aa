// The cipher of the credential store: AES2 under the site code of the settings.
#pragma once

#include <string>
#include <string_view>

#include "base/bytes.h"

namespace rivelane {

class Des {
 public:
  // One for the process, with the key text "credentials.shared_key_text".
  static Des& instance();

  explicit Des(std::string_view key_text) { SetKey(key_text); }

  void SetKey(std::string_view key_text) { key = ToBytes(key_text); }

  // Any failure gives the empty text.
  std::string Encrypt(std::string_view plain_text) const;
  std::string Decrypt(std::string_view cipher_text) const;

  // Kept, and never mixed into the cipher: stored files must open whatever the phone answers when
  // it is asked for a key text.
  Bytes key;
};

}  // namespace rivelane
