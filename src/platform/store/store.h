// Buying chips through the platform's store. The host never confirms a purchase on its own: each
// one waits in PendingItems, across soft restarts, until the scripts have had it honoured. One that
// is still open when the process ends comes again after the next Initialize. Main thread only.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "device/billing.h"

namespace rivelane {

// Published on the global hub.
struct OnStoreInitialized {};

class Store {
 public:
  using PurchaseCallback =
      std::function<void(bool success, const std::optional<Product>& product, PurchaseFailure)>;

  // The scripts' "ShopData.SetConfiguration" adds the products. It may be called again after a
  // failure, which is only logged.
  static void Initialize();

  // `callback` hears the next result, unless a later purchase replaces it. Before the store is
  // ready, it fails at once.
  static void Purchase(const std::string& id, const std::optional<std::string>& payload,
                       PurchaseCallback callback);
  // Closes the newest pending purchase of that product, if there is one.
  static void ConfirmPendingPurchase(const std::string& id);

  // "EUR 4.99" in the few currencies that are shown by their codes, and otherwise empty.
  static std::string GetItemPrice(const std::string& id);
  // None until the store is ready.
  static std::optional<Product> GetItemProduct(const std::string& id);
  static std::optional<std::vector<Product>> GetItemProducts();

  // The scripts set this one to keep Initialize from running twice; the store only clears it.
  static inline bool IsInitializing = false;
  static inline bool IsInitialize = false;
  static inline bool IsSetUserID = false;  // The scripts' own.
  static inline std::vector<Product> PendingItems;

 private:
  class StoreListener;

  static void Report(bool success, const std::optional<Product>& product, PurchaseFailure reason);

  static inline Billing* StoreController = nullptr;  // Once it is ready.
  static inline PurchaseCallback Callback;
};

}  // namespace rivelane
