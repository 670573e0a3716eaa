/*
 * Implements the order catalogue's lookups and its authoring check, along with the Guid access and
 * crate choice for single orders. Entries turns the authored list into shared orders on first use,
 * and Find searches those. CheckGuids reads the authored list directly and only logs what it
 * finds.
 */
#include "farm/orders/crops/pool/OrderData.h"

#include <map>

#include "platform/runtime/Log.h"
#include "platform/runtime/Random.h"
#include "platform/runtime/TextFormat.h"

namespace hw::farm {

namespace {

// Guid() returns a reference, so an order without data needs a string that outlives the call.
const std::string& NoGuid() {
    static const std::string empty;
    return empty;
}

// The order's name in the catalogue's log lines.
std::string NameOf(std::size_t index) {
    return platform::Format("order {0}", static_cast<int>(index));
}

}  // namespace

std::string OrderData::GenerateLogicalGuid() {
    static constexpr const char* kHex = "0123456789abcdef";
    std::string text;
    // The groups add up to 32 random digits, and the 4 hyphens bring the text to 36 characters.
    for (int group : {8, 4, 4, 4, 12}) {
        if (!text.empty()) text += '-';
        for (int i = 0; i < group; ++i) text += kHex[platform::Random::Range(0, 16)];
    }
    return text;
}

const std::vector<std::shared_ptr<const OrderData>>& OrdersCatalog::Entries() const {
    // The shared orders are copies made once, so a later change to Orders does not show in them.
    // The flag also keeps an empty catalogue from being rebuilt on each call.
    if (!built_) {
        entries_.clear();
        for (const OrderData& order : Orders) entries_.push_back(std::make_shared<const OrderData>(order));
        built_ = true;
    }
    return entries_;
}

std::shared_ptr<const OrderData> OrdersCatalog::Find(const std::string& guid) const {
    for (const auto& order : Entries())
        if (order->Guid == guid) return order;
    return nullptr;
}

void OrdersCatalog::CheckGuids() const {
    if (Orders.empty()) {
        platform::Log::Warning("OrdersCatalog: Orders list is empty");
        return;
    }
    std::string empty;
    int emptyCount = 0;
    std::map<std::string, std::vector<std::string>> byGuid;
    for (std::size_t i = 0; i < Orders.size(); ++i) {
        if (Orders[i].Guid.empty()) {
            ++emptyCount;
            empty += "\n" + NameOf(i);
        } else {
            // Only filled identifiers are grouped, so empty ones are not reported again as
            // duplicates.
            byGuid[Orders[i].Guid].push_back(NameOf(i));
        }
    }
    bool found = false;
    if (emptyCount > 0) {
        platform::Log::Error(platform::Format("OrdersCatalog: {0} orders have empty Guid:", emptyCount) +
                             empty);
        found = true;
    }
    for (const auto& [guid, names] : byGuid) {
        // A Guid used by orders 0 and 3 has two names here and gives one error that lists both; a
        // single name means the Guid is unique.
        if (names.size() < 2) continue;
        std::string text = "OrdersCatalog: Duplicate Guid '" + guid + "' found in:";
        for (const std::string& name : names) text += "\n" + name;
        platform::Log::Error(text);
        found = true;
    }
    if (!found)
        platform::Log::Info(platform::Format("OrdersCatalog: All {0} orders have unique Guids \u2705",
                                             static_cast<int>(Orders.size())));
}

const std::string& ActiveOrderData::Guid() const {
    return orderData_ ? orderData_->Guid : NoGuid();
}

namespace OrderPickupVisuals {

core::GrowObjectType GetTruckBoxGrowType(const OrderData* order) {
    if (!order || order->GrowObjectsData.empty()) return core::GrowObjectType::None;
    // With crop A at count 0 followed by crop B at count 3, the result is B. If both counts are 0,
    // the fallback gives A.
    for (const GrowObjectOrderData& crop : order->GrowObjectsData)
        if (crop.count > 0 && crop.growObjectType != core::GrowObjectType::None) return crop.growObjectType;
    return order->GrowObjectsData.front().growObjectType;
}

}  // namespace OrderPickupVisuals

}  // namespace hw::farm
