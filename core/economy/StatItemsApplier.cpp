/*
 * Builds a table from reward kind to handler once, in the constructor, and hands each reward to
 * the handler found there. Both ApplyShopItemData overloads end in the same lookup, because the
 * one taking a StatItemData only unpacks it. The count is passed on as given, so zero or a
 * negative number reaches the handler too.
 */
#include "core/economy/StatItemsApplier.h"

#include "platform/runtime/Log.h"

namespace hw::core {

StatItemsApplier::StatItemsApplier(std::vector<std::shared_ptr<IStatItemHandler>> handlers) {
    for (auto& handler : handlers) {
        if (!handler) continue;
        // The kind is read before the pointer is moved away. emplace keeps an existing entry, so
        // the first handler in the list wins.
        const StatItemType type = handler->Type();
        if (!handlers_.emplace(type, std::move(handler)).second)
            platform::Log::Warning("[StatItemsApplier] A second handler for StatItemType " +
                                   std::string(EnumName(type)) + " is ignored");
    }
}

void StatItemsApplier::ApplyShopItemData(const std::string& placement, const StatItemData& statItemData,
                                         platform::Vector3 fromPos,
                                         platform::WeakRef<platform::Transform> toPoint, bool isScenePos) {
    ApplyShopItemData(placement, statItemData.itemType, statItemData.itemCount, fromPos, std::move(toPoint),
                      isScenePos);
}

void StatItemsApplier::ApplyShopItemData(const std::string& placement, StatItemType statItemType,
                                         std::int32_t count, platform::Vector3 fromPos,
                                         platform::WeakRef<platform::Transform> toPoint, bool isScenePos) {
    const auto it = handlers_.find(statItemType);
    if (it == handlers_.end()) {
        // A value without a name is logged as its number, so the message still identifies the
        // kind.
        const std::string_view name = EnumName(statItemType);
        platform::Log::Error(
            "[StatItemsApplier] No handler registered for StatItemType: " +
            (name.empty() ? std::to_string(static_cast<std::int32_t>(statItemType)) : std::string(name)));
        return;
    }
    it->second->Apply({placement, count, fromPos, std::move(toPoint), isScenePos});
}

}  // namespace hw::core
