/*
 * Describes the store to the scripts: first the device's billing types, then the Store class
 * itself. The billing types reach the scripts as arguments and results, such as the
 * StoreConfiguration that Store::Initialize passes to ShopData.SetConfiguration and the Product
 * that a purchase callback gets. Store's flags and its pending list are exposed as fields, while
 * its controller and its callback stay private.
 */
#include "platform/describe.h"

#include "platform/store/store.h"
#include "reflect/registry.h"

namespace rivelane {
namespace {

using reflect::Registry;

void DescribeBilling(Registry& registry) {
  registry.Enum<StoreFailure>("Device.StoreFailure", {{"Unavailable", StoreFailure::Unavailable},
                                                      {"NoProducts", StoreFailure::NoProducts},
                                                      {"Failed", StoreFailure::Failed}});
  using enum PurchaseFailure;
  // Unavailable is a member of both enums, so only one of them can be opened with `using enum` in
  // this scope. That is why StoreFailure's members are spelled out in full above.
  registry.Enum<PurchaseFailure>("Device.PurchaseFailure", {{"Unavailable", Unavailable},
                                                            {"UnknownProduct", UnknownProduct},
                                                            {"Cancelled", Cancelled},
                                                            {"Declined", Declined},
                                                            {"Unknown", Unknown}});

  // AddProduct is a lambda that appends to product_ids, so scripts add ids one at a time and are
  // not given the list itself.
  registry.Class<StoreConfiguration>("Device.StoreConfiguration")
      .Property("useCatalogProvider", &StoreConfiguration::use_catalog_provider)
      .Method("AddProduct", [](StoreConfiguration& configuration,
                               const std::string& id) { configuration.product_ids.push_back(id); })
      .Names("id");

  // Read-only throughout, since scripts receive products as the store's answers and have no reason
  // to change them.
  registry.Class<Product>("Device.Product")
      .ReadOnly("id", &Product::id)
      .ReadOnly("available", &Product::available)
      .ReadOnly("title", &Product::title)
      .ReadOnly("currency", &Product::currency)
      .ReadOnly("price", &Product::price)
      .ReadOnly("transactionId", &Product::transaction_id)
      .ReadOnly("receipt", &Product::receipt);
}

}  // namespace

void DescribeStore(Registry& registry) {
  DescribeBilling(registry);

  registry.Class<Store>("Store")
      .Function("Initialize", Store::Initialize)
      .Function("Purchase", Store::Purchase)
      .Names("id, payload, callback(success, product, reason)")
      .Note(
          "The store holds one callback: a second Purchase before the first has answered takes "
          "its place and hears the next result, whichever product it is for, and the first "
          "hears none. Every purchase that goes through still reaches PendingItems.")
      .Function("ConfirmPendingPurchase", Store::ConfirmPendingPurchase)
      .Names("id")
      .Function("GetItemPrice", Store::GetItemPrice)
      .Names("id")
      .Function("GetItemProduct", Store::GetItemProduct)
      .Names("id")
      .Function("GetItemProducts", Store::GetItemProducts)
      .StaticField("IsInitializing", &Store::IsInitializing)
      .StaticField("IsInitialize", &Store::IsInitialize)
      .StaticField("IsSetUserID", &Store::IsSetUserID)
      .StaticField("PendingItems", &Store::PendingItems);
}

}  // namespace rivelane
