/*
 * Takes a tap whose ray meets the barn and asks the storage controller to open.
 */
#include "farm/fields/input/BarnClickHandler.h"

#include "farm/fields/FarmConfig.h"
#include "farm/fields/barn/BarnView.h"
#include "farm/fields/barn/StorageViewController.h"
#include "farm/fields/input/WorldRaycastProvider.h"

namespace hw::farm {

int BarnClickHandler::Priority() const {
    return FarmConfig::Instance().BarnClickPriority;
}

bool BarnClickHandler::TryHandleClick(platform::Camera&, const platform::Ray& ray) {
    if (!WorldRaycastProvider().FindHit<BarnView>(ray, FarmConfig::Instance().RaycastDistance)) return false;
    // The result is ignored: a tap on the barn is used up even when the tutorial keeps it shut, so
    // it does not fall through to later handlers.
    if (storage_) storage_->OpenStorage();
    return true;
}

}  // namespace hw::farm
