// The web build's store. This build has no pay station: nothing can be bought, every request for
// the inventory fails at once, and the lists hold only what the scripts put there.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/scene/behaviour.h"

namespace rivelane {

struct InventoryItem {
  struct Items {
    std::string sku;
    std::string name;
    std::string description;
    std::string type;
    std::string virtual_item_type;
    std::vector<Value> attributes;
    std::int32_t shop_product_id = 0;
    bool checkFlag = false;
    Value groups;
    std::string image_url;
    std::uint32_t quantity = 0;
    std::uint32_t remaining_uses = 0;
    std::string instance_id;
  };
};

class WebGLStore {
 public:
  using Item = Shared<InventoryItem::Items>;
  using Text = std::optional<std::string>;
  using Callback = std::function<void(bool)>;
  using Ignored = Shared<reflect::Function>;

  static void Initialize(const Value& /*uid*/, const Text& /*nick*/, const Ignored& /*callback*/) {}
  static void Purchase(const Text& /*sku*/, const Text& /*json*/, const Ignored& /*callback*/) {}
  static void Logout() {}
  static void OnPayStationOK(const Text& /*result*/) {}
  static void OnPayStationFall(const Text& /*result*/) {}

  static void TryInventory(const Callback& callback) { Refuse(callback); }
  static void AllConsume(const Callback& callback) { Refuse(callback); }
  static void TryConsumeItem(const Value& /*pid_or_sku*/, const Callback& callback) {
    Refuse(callback);
  }

  static int ItemCount() { return static_cast<int>(UserInventoryItems.size()); }
  // From 0. Each gives null if there is no such item.
  static Item GetItemIndex(int index) {
    return index >= 0 && index < ItemCount() ? UserInventoryItems[index] : nullptr;
  }
  static Item GetRecoverItem(int pid) {
    for (const Item& item : UserInventoryItems) {
      if (item && item->shop_product_id == pid) return item;
    }
    return nullptr;
  }

  static inline Ref<Behaviour> mb;
  static inline std::vector<Item> UserInventoryItems;
  static inline std::vector<Value> pendingItems;

 private:
  static void Refuse(const Callback& callback) {
    if (callback) callback(false);
  }
};

// What the page calls with the pay station's result.
class XsollaHandler final : public Behaviour {
 public:
  void OnPayStationOK(const WebGLStore::Text& result) { WebGLStore::OnPayStationOK(result); }
  void OnPayStationFall(const WebGLStore::Text& result) { WebGLStore::OnPayStationFall(result); }
};

}  // namespace rivelane
