/*
 * Drives the platform's billing service and passes its answers to the scripts. Initialize lets the
 * scripts fill in a configuration and hands it over with a StoreListener, whose answers are posted
 * to the main thread before they touch the static state. StoreController is set when the start
 * succeeds; until then purchases fail and product queries give nothing. A purchase result goes
 * through Report to the one stored callback, and a successful one also waits in PendingItems for
 * ConfirmPendingPurchase.
 */
#include "platform/store/store.h"

#include <algorithm>
#include <utility>

#include <fmt/format.h>

#include "base/errors.h"
#include "base/main_thread.h"
#include "device/phone.h"
#include "foundation/debug.h"
#include "foundation/messenger.h"
#include "host/lua.h"

namespace rivelane {
namespace {

constexpr std::string_view kCurrenciesShownByCode[] = {"EUR", "CAD", "GBP", "AUD", "MYR", "TWD"};

void LogFailedStart(StoreFailure reason, const std::optional<std::string>& message) {
  Debug::Log(fmt::format("Purchasing failed to initialize. Reason: {}.{}", reflect::NameOf(reason),
                         message ? " More details: " + *message : ""));
}

}  // namespace

// Arguments are copied into the posted lambdas, because the service's call may be over before the
// main thread runs them.
class Store::StoreListener final : public BillingListener {
  void OnInitialized() override {
    MainThread::Post([] {
      IsInitialize = true;
      IsInitializing = false;
      StoreController = Phone::Get().billing.get();
      Messenger::Global().Publish<OnStoreInitialized>();
    });
  }

  void OnInitializeFailed(StoreFailure reason, std::optional<std::string> message) override {
    MainThread::Post([reason, message] {
      IsInitializing = false;
      LogFailedStart(reason, message);
    });
  }

  void OnPurchased(Product product) override {
    MainThread::Post([product] {
      // Added before the report, so the callback can already confirm this purchase. The Unknown
      // passed below only fills the parameter, as a success has no failure reason.
      PendingItems.push_back(product);
      Report(true, product, PurchaseFailure::Unknown);
    });
  }

  void OnPurchaseFailed(std::optional<Product> product, PurchaseFailure reason) override {
    MainThread::Post([product, reason] { Report(false, product, reason); });
  }
};

void Store::Initialize() {
  if (IsInitializing) return;
  const auto configuration = MakeShared<StoreConfiguration>();
  configuration->use_catalog_provider = false;
  // The scripts must add their products to this shared object during the call, since the next line
  // reads it.
  Lua::Call("ShopData.SetConfiguration", configuration);
  Phone::Get().billing->Initialize(*configuration, std::make_shared<StoreListener>());
}

void Store::Purchase(const std::string& id, const std::optional<std::string>& payload,
                     PurchaseCallback callback) {
  // Stored before the check, so that Report finds it there too and the caller hears of the failure
  // before Purchase returns.
  Callback = std::move(callback);
  if (!StoreController) return Report(false, std::nullopt, PurchaseFailure::Unavailable);
  StoreController->Purchase(id, payload.value_or(""));
}

// The slot is emptied first, since the callback may well start the next purchase.
void Store::Report(bool success, const std::optional<Product>& product, PurchaseFailure reason) {
  if (const auto callback = std::exchange(Callback, nullptr)) callback(success, product, reason);
}

void Store::ConfirmPendingPurchase(const std::string& id) {
  const auto newest =
      std::ranges::find(PendingItems.rbegin(), PendingItems.rend(), id, &Product::id);
  if (newest == PendingItems.rend()) return;
  if (!StoreController) throw NullReferenceError("the store is not ready");
  StoreController->Confirm(*newest);
  // base() of a reverse iterator points one past its element, hence the extra step: with three
  // items and the last one found, next(newest).base() is index 2, that very item. Erasing after
  // Confirm keeps the item pending if Confirm throws.
  PendingItems.erase(std::next(newest).base());
}

std::string Store::GetItemPrice(const std::string& id) {
  const std::optional<Product> product = GetItemProduct(id);
  // A product priced in USD, which is not in the list, gives an empty text, just as an unknown id
  // does.
  if (!product || std::ranges::count(kCurrenciesShownByCode, product->currency) == 0) return {};
  return fmt::format("{} {}", product->currency, product->price);
}

std::optional<Product> Store::GetItemProduct(const std::string& id) {
  for (const Product& product : GetItemProducts().value_or(std::vector<Product>())) {
    if (product.id == id) return product;
  }
  return std::nullopt;
}

std::optional<std::vector<Product>> Store::GetItemProducts() {
  if (!IsInitialize || !StoreController) return std::nullopt;
  return StoreController->Products();
}

}  // namespace rivelane
