#include "tutorials/feature/FeatureTutorials.h"

#include <utility>

#include "core/house/IRentVisit.h"

namespace hw::tutorials {

bool OutsideRentVisitOrFree(bool outsideRentVisit) {
    return !outsideRentVisit || !core::IRentVisit::IsActive();
}

}  // namespace hw::tutorials
