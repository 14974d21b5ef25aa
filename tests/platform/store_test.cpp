/*
 * Follows purchases from the Lua Store module through the simulated store and back, with failures,
 * restarts and confirmations in between. A test calls UseStore to describe the device and the
 * shop, then usually OpenStore, which waits until the store has started. A paid item stays in
 * Store.PendingItems until ConfirmPendingPurchase, whether or not a callback heard of it.
 * AfterARelaunch looks at the open purchases from outside Lua.
 */
#include "platform/store/store.h"

#include "device/simulated/simulated_services.h"
#include "foundation/messenger.h"
#include "platform/platform_test.h"

namespace rivelane {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;

class StoreTest : public PlatformTest {
 protected:
  void UseStore(std::string_view keys) {
    // The keys go in front of products, so they must be at least one JSON member without a
    // trailing comma. The device sells unlisted, which DefineShop does not register, while
    // withdrawn is registered but not sold.
    UsePhone(fmt::format(R"("store": {{{}, "products": {{
        "small": {{"title": "A few chips", "currency": "EUR", "price": "4.90"}},
        "large": {{"currency": "USD", "price": "19.99"}},
        "unlisted": {{"currency": "EUR", "price": "1"}}}}}})",
                         keys));
    DefineShop();
  }

  // Kept apart from UseStore because a restart drops these Lua globals, and they must then be
  // defined again.
  void DefineShop() {
    DefineNotes();
    Run(R"(
      ShopData = {SetConfiguration = function(configuration)
        for _, id in ipairs{"small", "large", "withdrawn"} do configuration:AddProduct(id) end
      end}
      function result(name)
        return note(name, function(ok, product, reason)
          return ("%s %s %d"):format(ok, product and product.id, reason)
        end)
      end)");
  }

  void OpenStore() { Await("Store.Initialize() while not Store.IsInitialize do wait() end"); }

  // What the store hands over to the next run of the program, by transaction.
  std::vector<std::string> AfterARelaunch() {
    struct Listener final : BillingListener {
      void OnInitialized() override {}
      void OnInitializeFailed(StoreFailure, std::optional<std::string>) override {}
      void OnPurchased(Product product) override { open.push_back(*product.transaction_id); }
      void OnPurchaseFailed(std::optional<Product>, PurchaseFailure) override { done = true; }

      std::vector<std::string> open;
      // Set after the last push to open. Being atomic, it lets the test read the list even if the
      // answers come on another thread.
      std::atomic<bool> done = false;
    };
    const auto listener = std::make_shared<Listener>();
    const auto billing = SimulateBilling();
    billing->Initialize({}, listener);
    billing->Purchase("no such product", "");  // Its answer comes after all the others.
    EXPECT_TRUE(StepUntil([&] { return listener->done.load(); }));
    return listener->open;
  }
};

TEST_F(StoreTest, EitherKindOfFailedStartLetsItStartAgain) {
  UseStore(R"("initialize": ["failure", "fault", "success"])");
  int announcements = 0;
  Messenger::Global().Receive<OnStoreInitialized>([&](auto) { ++announcements; });
  // The second Initialize in a round finds a start under way and must not take an answer. If it
  // did, the first round would use up failure and fault, the second would succeed, and the third
  // would find IsInitialize true.
  Await(R"(
    Store.Purchase("small", "", result "early")
    hear{"early false nil " .. Device.PurchaseFailure.Unavailable}
    assert(not Store.GetItemProducts() and not Store.GetItemProduct("small"))

    for attempt = 1, 3 do
      expect({Store.IsInitialize, Store.GetItemPrice("small")}, {false, ""})
      Store.Initialize()
      Store.IsInitializing = true
      Store.Initialize()
      while Store.IsInitializing do wait() end
    end
    expect(Store.GetItemProducts(),
           {{id = "small", title = "A few chips"}, {id = "large"}, {available = false}})
    for id, price in pairs{small = "EUR 4.90", large = "", withdrawn = "", unlisted = ""} do
      expect(Store.GetItemPrice(id), price)
    end)");
  EXPECT_EQ(announcements, 1);
  // The failure carries details and the fault does not. The fault comes second, so the text ends
  // with the shorter message.
  EXPECT_THAT(TakeInfo(),
              AllOf(HasSubstr("Reason: Failed. More details: store failed\n"),
                    testing::EndsWith("Purchasing failed to initialize. Reason: Failed.")));
}

TEST_F(StoreTest, EachResultReachesTheNewestCallbackOnce) {
  UseStore(R"("initialize": ["success"], "purchase": ["cancel", "failure", "success"])");
  OpenStore();
  // The newest Purchase owns the callback, which is used once: newest hears of small, bought
  // first, and nobody hears of large. It has to be let go before it is called, or the chained
  // Purchase would lose its own callback on return.
  Await(R"(
    local Failure = Device.PurchaseFailure
    for _, case in ipairs{{"small", "small", Failure.Cancelled}, {"small", "small", Failure.Declined},
                          {"unlisted", "nil", Failure.UnknownProduct}} do
      Store.Purchase(case[1], nil, result "failed")
      hear{("failed false %s %d"):format(case[2], case[3])}
    end
    expect(Store.PendingItems, {})

    Store.Purchase("small", "", result "replaced")
    Store.Purchase("large", "", result "newest")
    while #Store.PendingItems < 2 do wait() end
    hear{"newest true small 7"}

    Store.Purchase("small", "", function() Store.Purchase("large", "", result "chained") end)
    hear{"chained true large 7"})");
}

TEST_F(StoreTest, APurchaseStaysOpenUntilTheScriptsConfirmItNewestFirst) {
  UseStore(R"("initialize": ["success"], "purchase": ["success"])");
  OpenStore();
  // The purchases become simulated.1, simulated.2 and simulated.3. Confirming small takes
  // simulated.2, the later of its two; withdrawn matches nothing and changes nothing.
  Await(R"(
    for _, id in ipairs{"small", "small", "large"} do Store.Purchase(id, "order-\255", nil) end
    while #Store.PendingItems < 3 do wait() end
    assert(Store.PendingItems[1].receipt:find("order-", 1, true))

    Store.ConfirmPendingPurchase("withdrawn")
    Store.ConfirmPendingPurchase("small")
    expect(Store.PendingItems, {{transactionId = "simulated.1"}, {transactionId = "simulated.3"}}))");
  EXPECT_THAT(AfterARelaunch(), ElementsAre("simulated.1", "simulated.3"));

  Run("Store.ConfirmPendingPurchase('small') Store.ConfirmPendingPurchase('large')");
  EXPECT_THAT(AfterARelaunch(), IsEmpty());
  EXPECT_THAT(TakeInfo(), Not(HasSubstr("order-")));
}

TEST_F(StoreTest, TapsThatComeInOneFrameChargeOnceForAnOfferThatTheFirstClosed) {
  UseStore(R"("initialize": ["success"], "purchase": ["success"])");
  WriteResource("Prefabs/Offer.json", R"({"children": [{"name": "Buy", "components": {
    "Transform": {"sizeDelta": [300, 100]}, "Image": {}, "Button": {}}}]})");
  OpenStore();
  Run(R"(
    Popups.Initialize()
    function offer()
      local popup = Popups.Push("Offer")
      popup.transform:Find("Buy"):GetComponent(Engine.Button).onClick:AddListener(function()
        Popups.Pop(popup)
        Store.Purchase("small", "", nil)
      end)
      return popup.transform:Find("Buy")
    end)");
  Run(R"(function charged(id)
    local count = 0
    for _, item in ipairs(Store.PendingItems) do count = count + (item.id == id and 1 or 0) end
    return count
  end)");
  for (const int taps : {2, 3}) {
    const Spot buy(*Run("return offer()").As<Ref<Transform>>());
    // A slow frame, or a quick finger: the taps come together.
    for (int tap = 0; tap < taps; ++tap) {
      // No step comes between the taps, so one frame handles them all: the first closes the offer,
      // and the rest must not buy again.
      Input::Inject({InputEvent::Kind::PointerDown, buy.point});
      Input::Inject({InputEvent::Kind::PointerUp, buy.point});
    }
    Step();
    // The simulated store answers in order, so the last answer comes after any second charge.
    Await(R"(
      local marks = charged("large")
      Store.Purchase("large", "", nil)
      while charged("large") == marks do wait() end)");
  }
  // Nothing is confirmed, so the rounds add up: one small for each offer and one large as its
  // marker. A second charge would make small at least 3.
  Run(R"(expect({charged("small"), charged("large")}, {2, 2}))");
}

TEST_F(StoreTest, APurchaseThatEndsAfterARestartIsKeptOnceAndCallsNoDeadFunction) {
  UseStore(R"("initialize": ["success"], "purchase": ["success"], "delay": 1)");
  Run("Store.Initialize()");
  StepSeconds(1.1);
  ASSERT_TRUE(StepUntil("Store.IsInitialize"));
  Run("Store.Purchase('small', '', function() LogError('a dead function ran') end)");
  // The purchase is still unanswered here, and its callback goes with the old scripts.
  Restart();
  StepSeconds(1.1);
  ASSERT_TRUE(StepUntil("#Store.PendingItems == 1"));

  DefineShop();
  // Starting again must not list small twice, and the new callback hears of large alone.
  Run("Store.Initialize() Store.Purchase('large', '', result 'next')");
  StepSeconds(1.1);
  Await("hear{'next true large 7'} expect(Store.PendingItems, {{id = 'small'}, {id = 'large'}})");
}

TEST_F(StoreTest, AnEarlierRunsPurchaseArrivesUnaskedAndSurvivesAFailedConfirmation) {
  // Written before the store opens, as if by an earlier run. It holds no price, so the 19.99
  // checked below comes from the product list.
  const auto ledger = folder_.Write("data/Phone/purchases.json", R"({"count": 4, "open": [
      {"id": "simulated.4", "product": "large", "receipt": "paid"}]})");
  UseStore(R"("initialize": ["success"])");
  OpenStore();
  ASSERT_TRUE(StepUntil("#Store.PendingItems == 1"));

  // A directory in place of the file makes saving fail. The confirmation then raises an error and
  // the item stays listed, so the scripts can still find it.
  std::filesystem::remove(ledger);
  std::filesystem::create_directory(ledger);
  Run(R"(
    expect_error("", Store.ConfirmPendingPurchase, "large")
    expect(Store.PendingItems, {{id = "large", receipt = "paid", price = "19.99"}}))");
}

}  // namespace
}  // namespace rivelane
