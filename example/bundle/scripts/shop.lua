-- One pack of chips from the phone's store, which settings.json stocks.
local Net = require "net"

local Shop = {}

local PACK = "chips.pack"

ShopData = {}

-- Called by the host as the store starts.
function ShopData.SetConfiguration(configuration) configuration:AddProduct(PACK) end

-- The store outlives a restart of the scripts.
function Shop.Open()
  if not Store.IsInitialize then Store.Initialize() end
end

function Shop.Buy() Store.Purchase(PACK, "", function() end) end

local function newest() return Store.PendingItems[#Store.PendingItems] end

-- Reports a purchase that is paid for, if there is one, and gives the player's new money. It is
-- confirmed only once the server has it, so neither a lost connection nor a restart loses it.
function Shop.Deliver()
  if #Store.PendingItems == 0 then return nil end
  local product = newest()
  local answer =
    Net.Ask("CompleteBilling", { MarketReceipt = product.receipt, MarketTransId = product.transactionId })
  -- Only the newest can be confirmed. If another came meanwhile, this one is reported again later.
  if newest().transactionId == product.transactionId then
    Store.ConfirmPendingPurchase(PACK)
    print("Shop: the chips have arrived")
  end
  return answer.BankMoney
end

return Shop
