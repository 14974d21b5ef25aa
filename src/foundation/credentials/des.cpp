#include "foundation/credentials/des.h"

#include "base/settings.h"
#include "foundation/credentials/aes2.h"

namespace rivelane {
namespace {

std::string SiteCode() { return Settings::GetText("credentials.site_code"); }

}  // namespace

Des& Des::instance() {
  static Des shared(Settings::GetText("credentials.shared_key_text"));
  return shared;
}

std::string Des::Encrypt(std::string_view plain_text) const {
  return AES2::PLAES2Encrypt(plain_text, SiteCode(), "");
}

std::string Des::Decrypt(std::string_view cipher_text) const {
  return AES2::PLAES2Decrypt(cipher_text, SiteCode(), "");
}

}  // namespace rivelane
