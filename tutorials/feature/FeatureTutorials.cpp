/*
 * Holds the rent-visit test for table tutorials and marks the farm's tutorial Done on arrival.
 */
#include "tutorials/feature/FeatureTutorials.h"

#include "core/house/IRentVisit.h"

namespace hw::tutorials {

bool OutsideRentVisitOrFree(bool outsideRentVisit) {
    return !outsideRentVisit || !core::IRentVisit::IsActive();
}

void TutorialUnlockFarm::NotifyPlayerEnteredFarmScene() {
    // Saves on the first arrival only.
    if (SavedState(kInfo.name) != Done) SaveState(kInfo.name, Done);
}

}  // namespace hw::tutorials
