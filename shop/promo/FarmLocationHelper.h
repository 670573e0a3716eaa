#pragma once

namespace hw::shop {

// Whether the scene shown is the farm: the field expansions are offered only there.
struct FarmLocationHelper {
    static bool IsFarmLocation();
};

}  // namespace hw::shop
