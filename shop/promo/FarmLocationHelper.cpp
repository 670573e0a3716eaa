/*
 * Compares the active scene's name with "Farm" exactly, case included.
 */
#include "shop/promo/FarmLocationHelper.h"

#include "platform/engine/SceneManager.h"

namespace hw::shop {

bool FarmLocationHelper::IsFarmLocation() {
    return platform::SceneManager::ActiveScene().name() == "Farm";
}

}  // namespace hw::shop
