#include <algorithm>
#include <set>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "base/files.h"
#include "device/simulated/simulated_service.h"
#include "device/simulated/simulated_services.h"
#include "device/simulated/simulation.h"

namespace rivelane {
namespace {

// The store's own record of what has been paid and not yet confirmed. It outlives the process.
class Ledger {
 public:
  struct Transaction {
    std::string id;
    std::string product_id;
    std::string receipt;
  };

  // Throws if the file is damaged.
  void Load() {
    const auto text = ReadFile(File());
    if (!text) return;
    const Json stored = ParseJson(*text, File().string());
    count_ = stored.at("count").get<int>();
    open_.clear();
    for (const Json& entry : stored.at("open")) {
      open_.push_back({entry.at("id"), entry.at("product"), entry.at("receipt")});
    }
  }

  const std::vector<Transaction>& Open() const { return open_; }

  // These two change nothing if they throw.
  void Add(const std::string& product_id, const std::string& payload) {
    const std::string id = fmt::format("simulated.{}", count_ + 1);
    const Json receipt{{"transaction", id}, {"product", product_id}, {"payload", payload}};
    auto open = open_;
    open.push_back({id, product_id, receipt.dump(-1, ' ', false, Json::error_handler_t::replace)});
    Store(count_ + 1, std::move(open));
  }
  void Close(const std::string& id) {
    auto open = open_;
    std::erase_if(open, [&](const Transaction& transaction) { return transaction.id == id; });
    Store(count_, std::move(open));
  }

 private:
  static std::filesystem::path File() { return Simulation::StorageFolder() / "purchases.json"; }

  void Store(int count, std::vector<Transaction> open) {
    Json stored{{"count", count}, {"open", Json::array()}};
    for (const auto& [id, product_id, receipt] : open) {
      stored["open"].push_back({{"id", id}, {"product", product_id}, {"receipt", receipt}});
    }
    ReplaceFile(File(), stored.dump(2));
    count_ = count;
    open_ = std::move(open);
  }

  int count_ = 0;
  std::vector<Transaction> open_;
};

class SimulatedBilling final : public Billing, SimulatedService {
 public:
  SimulatedBilling() : SimulatedService("store") {}

  void Initialize(const StoreConfiguration& configuration,
                  std::shared_ptr<BillingListener> listener) override {
    listener_ = std::move(listener);
    Later([this, configuration] { Connect(configuration); });
  }

  std::vector<Product> Products() const override {
    std::vector<Product> products;
    for (const std::string& id : product_ids_) {
      Product& product = products.emplace_back(Listed(id));
      for (const auto& transaction : ledger_.Open()) {
        if (transaction.product_id == id) product = Bought(transaction);
      }
    }
    return products;
  }

  void Purchase(const std::string& product_id, const std::string& payload) override {
    Later([this, product_id, payload] {
      if (const auto failure = Charge(product_id, payload)) {
        std::optional<Product> product;
        if (Offers(product_id)) product = Listed(product_id);
        return Tell(&BillingListener::OnPurchaseFailed, product, *failure);
      }
      Simulation::Show("charges for " + product_id);
      HandOverNewTransactions();
    });
  }

  void Confirm(const Product& product) override {
    if (product.transaction_id) ledger_.Close(*product.transaction_id);
  }

 private:
  template <class Method, class... Parts>
  void Tell(Method method, Parts... parts) const {
    Send(std::bind_front(method, listener_), parts...);
  }

  bool Offers(const std::string& id) const { return std::ranges::count(product_ids_, id) > 0; }

  Product Listed(const std::string& id) const {
    Product product;
    product.id = id;
    const Json& entry = Member(Setting("products"), id);
    product.available = entry.is_object();
    product.title = TextOf(Member(entry, "title"));
    product.currency = TextOf(Member(entry, "currency"));
    product.price = TextOf(Member(entry, "price"));
    return product;
  }

  Product Bought(const Ledger::Transaction& transaction) const {
    Product product = Listed(transaction.product_id);
    product.transaction_id = transaction.id;
    product.receipt = transaction.receipt;
    return product;
  }

  void Connect(const StoreConfiguration& configuration) {
    constexpr auto kFailed = &BillingListener::OnInitializeFailed;
    const Outcome outcome = Next("initialize");
    if (outcome == Outcome::Fault) return Tell(kFailed, StoreFailure::Failed, std::nullopt);
    if (outcome != Outcome::Success) {
      const bool is_there = outcome != Outcome::Unavailable;
      return Tell(kFailed, is_there ? StoreFailure::Failed : StoreFailure::Unavailable,
                  ErrorOf(outcome).message);
    }
    try {
      ledger_.Load();
    } catch (const std::exception&) {
      // Why it cannot be read might quote a receipt.
      return Tell(kFailed, StoreFailure::Failed, "the record of purchases cannot be read");
    }

    Offer(configuration);
    if (std::ranges::none_of(Products(), &Product::available)) {
      return Tell(kFailed, StoreFailure::NoProducts, std::nullopt);
    }
    Tell(&BillingListener::OnInitialized);
    HandOverNewTransactions();
  }

  void Offer(const StoreConfiguration& configuration) {
    std::vector<std::string> wanted = configuration.product_ids;
    if (configuration.use_catalog_provider) {
      for (const auto& entry : Setting("products").items()) wanted.push_back(entry.key());
    }
    for (const std::string& id : wanted) {
      if (!Offers(id)) product_ids_.push_back(id);
    }
  }

  std::optional<PurchaseFailure> Charge(const std::string& id, const std::string& payload) {
    if (!Offers(id) || !Listed(id).available) return PurchaseFailure::UnknownProduct;
    switch (Next("purchase")) {
      case Outcome::Unavailable: return PurchaseFailure::Unavailable;
      case Outcome::Failure: return PurchaseFailure::Declined;
      case Outcome::Cancel: return PurchaseFailure::Cancelled;
      case Outcome::Fault: return PurchaseFailure::Unknown;
      case Outcome::Success: break;
    }
    try {
      ledger_.Add(id, payload);
      return std::nullopt;
    } catch (const std::exception&) {
      return PurchaseFailure::Unknown;
    }
  }

  void HandOverNewTransactions() {
    for (const auto& transaction : ledger_.Open()) {
      if (handed_over_.insert(transaction.id).second) {
        Tell(&BillingListener::OnPurchased, Bought(transaction));
      }
    }
  }

  std::shared_ptr<BillingListener> listener_;
  std::vector<std::string> product_ids_;
  Ledger ledger_;
  std::set<std::string> handed_over_;  // In this run.
};

}  // namespace

std::unique_ptr<Billing> SimulateBilling() { return std::make_unique<SimulatedBilling>(); }

}  // namespace rivelane
