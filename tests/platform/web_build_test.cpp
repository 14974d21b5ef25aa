/*
 * Calls the Lua modules of the web build directly, with hand-written strings in place of a page's
 * answers. One test feeds login records to WebGLFirebaseAuth; the other makes requests that
 * WebGLStore refuses and searches an inventory set by hand.
 */
#include "platform/platform_test.h"

namespace rivelane {
namespace {

using testing::AllOf;
using testing::HasSubstr;
using testing::Not;

using WebBuild = PlatformTest;

TEST_F(WebBuild, OnlyAWholeSideLoginRecordChangesTheAccount) {
  // Puts the handler into Lua as page, so the first record goes through its method and the later
  // ones straight to auth.
  SetGlobal("page",
            *Build(R"({"components": {"FirebaseAuthHandler": {}}})")->PeekComponents().back());
  // Bo is not taken, since the nickname changes with a Facebook record and not with a Google one.
  // An unusable result sets the provider to None but leaves u-2 until Reset.
  Run(R"(
    local auth = WebGLFirebaseAuth
    local Provider = auth.PROVIDER_ID_ENUM
    page:SocialSideLoginOK([[RPU{"providerId": "facebook.com", "uid": "u-1", "fbNick": "Ada",
                                 "fbPotoURL": null, "fbToken": "secret"}]])
    expect({auth.sideProviderId, auth.sideUid, auth.FBNick, auth.FBPotoURL, auth.FBSideAccessToken},
           {Provider.Facebook, "u-1", "Ada", "", "secret"})
    auth.SocialSideLoginOK([[RPU{"providerId": "google.com", "uid": "u-2", "fbNick": "Bo"}]])
    expect({auth.sideProviderId, auth.sideUid, auth.FBNick}, {Provider.Google, "u-2", "Ada"})

    for _, result in ipairs{"RPU", "", 'ERR{"uid": "x"}', 'RPU{"fbToken": "secret', 'RPU{"uid": 7}',
                            "RPU[]"} do
      auth.sideProviderId = Provider.Apple
      auth.SocialSideLoginOK(result)
      expect({auth.sideProviderId, auth.sideUid}, {Provider.None, "u-2"})
    end
    auth.Reset()
    expect({auth.sideUid, auth.FBSideAccessToken}, {"", ""})
    expect(auth.TrySocialLogin(Provider.Apple), nil))");
  // Six bad results give three messages, and none may quote the token in the cut-off record.
  EXPECT_THAT(TakeLogged(LogType::Error),
              AllOf(testing::SizeIs(3),
                    testing::Each(AllOf(HasSubstr("not valid JSON"), Not(HasSubstr("secret"))))));
}

TEST_F(WebBuild, TheStoreRefusesAtOnceAndSearchesWhatItIsGiven) {
  DefineNotes();
  // No step is made, so the callbacks must run inside the calls. Indexes start at 0: 1 finds the
  // second item, while 2 and -1 find nothing.
  Run(R"(
    WebGLStore.Initialize("u", "Ada", note "initialized")
    WebGLStore.TryInventory(note "inventory")
    WebGLStore.TryConsumeItem(7, note "by id")
    WebGLStore.TryConsumeItem("sku", note "by sku")
    WebGLStore.AllConsume(nil)
    expect(heard, {"inventory false", "by id false", "by sku false"})

    WebGLStore.UserInventoryItems = {InventoryItem.Items(), {sku = "b", shop_product_id = 7}}
    expect({WebGLStore.GetItemIndex(1).sku, WebGLStore.GetRecoverItem(7).sku}, {"b", "b"})
    assert(not (WebGLStore.GetItemIndex(2) or WebGLStore.GetItemIndex(-1)
                or WebGLStore.GetRecoverItem(8))))");
}

}  // namespace
}  // namespace rivelane
