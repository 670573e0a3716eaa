#pragma once

#include <functional>
#include <vector>

namespace hw::house {

class Area;
class AreaObject;

// Offers the skins of the furniture a new stage brought. Until the offer exists, the flow goes straight on.
class UpgradeRoomService {
  public:
    static UpgradeRoomService* Instance() { return nullptr; }

    void TryRunUpgradeFlow(Area* area, const std::vector<AreaObject*>& objects, std::function<void()> next) {
        (void)area;
        (void)objects;
        if (next) next();
    }
};

}  // namespace hw::house
