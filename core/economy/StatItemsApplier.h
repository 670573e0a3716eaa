#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "core/economy/IStatItemHandler.h"
#include "core/economy/StatItemData.h"
#include "platform/runtime/Inject.h"

namespace hw::core {

// Routes every reward item to the one handler of its kind.
class StatItemsApplier {
  public:
    using Inject = platform::Deps<std::vector<std::shared_ptr<IStatItemHandler>>>;

    // Kinds are unique: a second handler for a kind is refused with a warning.
    explicit StatItemsApplier(std::vector<std::shared_ptr<IStatItemHandler>> handlers);

    void ApplyShopItemData(const std::string& placement, const StatItemData& statItemData,
                           platform::Vector3 fromPos, platform::WeakRef<platform::Transform> toPoint = {},
                           bool isScenePos = false);
    // A kind without a handler is logged and skipped.
    void ApplyShopItemData(const std::string& placement, StatItemType statItemType, std::int32_t count,
                           platform::Vector3 fromPos, platform::WeakRef<platform::Transform> toPoint = {},
                           bool isScenePos = false);

  private:
    std::map<StatItemType, std::shared_ptr<IStatItemHandler>> handlers_;
};

}  // namespace hw::core
