// The platform's store. A purchase is a transaction that stays open until it is confirmed; the
// store hands over an open one once in each run of the program, so none is lost to a crash.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace rivelane {

struct Product {
  std::string id;
  bool available = false;  // Whether the store sells it. If not, the rest is empty.
  std::string title;
  std::string currency;  // An ISO code.
  std::string price;     // A decimal number, exactly: "4.99".

  // Of an open transaction. Never log the receipt.
  std::optional<std::string> transaction_id;
  std::optional<std::string> receipt;
};

struct StoreConfiguration {
  std::vector<std::string> product_ids;
  bool use_catalog_provider = true;  // Adds whatever else the store lists for the application.
};

enum class StoreFailure { Unavailable, NoProducts, Failed };

// Scripts rely on the number of Unknown, which they are also given with a success.
enum class PurchaseFailure { Unavailable, UnknownProduct, Cancelled, Declined, Unknown = 7 };

// Called later, never from inside a call, and on any thread.
class BillingListener {
 public:
  virtual ~BillingListener() = default;

  virtual void OnInitialized() = 0;
  virtual void OnInitializeFailed(StoreFailure reason, std::optional<std::string> message) = 0;
  // Also for one that nobody is waiting for. The transaction stays open.
  virtual void OnPurchased(Product product) = 0;
  virtual void OnPurchaseFailed(std::optional<Product> product, PurchaseFailure reason) = 0;
};

class Billing {
 public:
  virtual ~Billing() = default;

  virtual void Initialize(const StoreConfiguration& configuration,
                          std::shared_ptr<BillingListener> listener) = 0;

  // The rest is for after OnInitialized.

  // Each with its newest open transaction.
  virtual std::vector<Product> Products() const = 0;
  // `payload` comes back in the receipt.
  virtual void Purchase(const std::string& product_id, const std::string& payload) = 0;
  // Closes the product's transaction for good. If it throws, the transaction is still open.
  virtual void Confirm(const Product& product) = 0;
};

}  // namespace rivelane
