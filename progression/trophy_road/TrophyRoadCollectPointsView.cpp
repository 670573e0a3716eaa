/*
 * Writes a score gain into its label, so 25 reads "+25"; without a label nothing happens.
 */
#include "progression/trophy_road/TrophyRoadCollectPointsView.h"

#include "platform/runtime/TextFormat.h"
#include "platform/ui/Text.h"

namespace hw::progression {

void TrophyRoadCollectPointsView::Initialize(std::int32_t score) {
    if (scoreLabel) scoreLabel->SetText(platform::Format("+{0}", score));
}

}  // namespace hw::progression
