/*
 * Stores the second account that a marked JSON result describes. The result is checked for its
 * mark, read into five texts, and only then copied into shared static fields. sideProviderId is
 * cleared before the checks, so a rejected result cannot leave an earlier provider in place.
 */
#include "platform/web/web_gl_firebase_auth.h"

#include "platform/json_record.h"

namespace rivelane {
namespace {

using Provider = WebGLFirebaseAuth::PROVIDER_ID_ENUM;

constexpr std::string_view kRecordMark = "RPU";

constexpr std::pair<std::string_view, Provider> kProviders[] = {
    {"facebook.com", Provider::Facebook},
    {"apple.com", Provider::Apple},
    {"google.com", Provider::Google},
};

}  // namespace

void WebGLFirebaseAuth::Reset() {
  curProviderId = sideProviderId = Provider::None;
  uid = sideUid = FBNick = FBPotoURL = FBAccessToken = FBSideAccessToken = "";
}

void WebGLFirebaseAuth::SocialSideLoginOK(const PageResult& result) {
  sideProviderId = Provider::None;
  if (!result || !result->starts_with(kRecordMark) || result == kRecordMark) return;
  // The texts come back in the order of these paths, which the indexes below rely on.
  const auto texts = ReadJsonTexts(std::string_view(*result).substr(kRecordMark.size()),
                                   {"/providerId", "/uid", "/fbNick", "/fbPotoURL", "/fbToken"},
                                   "The page's sign-in result");
  if (!texts) return;

  // An id missing from the table leaves None, yet sideUid is still stored.
  for (const auto& [id, provider] : kProviders) {
    if (id == texts->at(0)) sideProviderId = provider;
  }
  sideUid = texts->at(1);
  if (sideProviderId == Provider::Facebook) {
    FBNick = texts->at(2);
    FBPotoURL = texts->at(3);
    FBSideAccessToken = texts->at(4);
  }
}

}  // namespace rivelane
