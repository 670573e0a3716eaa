#pragma once

#include <cstdint>

#include "core/model/GrowObjectType.h"

namespace hw::core {

// Opens the trophy-road popup at one point: a locked item's card or tile, tapped, shows the point whose
// claim unlocks it. The trophy road's side answers in the house scene; nothing opens it without a tap.
class ITrophyRoadPopupOpener {
  public:
    virtual ~ITrophyRoadPopupOpener() = default;
    // The popup shown, built and scrolled to the point at stepIndex (its place in every house's road).
    virtual void OpenAtStep(std::int32_t stepIndex) = 0;
    // The popup shown at the point whose reward unlocks a locked crop, that point's card pulsed; the score
    // gained since the last close is not animated in this opening.
    virtual void OpenForCrop(GrowObjectType crop) = 0;

    // The house scene's, for the screens of the whole game (the clothes popup); absent outside the
    // house (callers check).
    static ITrophyRoadPopupOpener* Current() { return current_; }

  protected:
    static void Publish(ITrophyRoadPopupOpener* opener) { current_ = opener; }
    static void Withdraw(ITrophyRoadPopupOpener* opener) {
        if (current_ == opener) current_ = nullptr;
    }

  private:
    static inline ITrophyRoadPopupOpener* current_ = nullptr;
};

}  // namespace hw::core
