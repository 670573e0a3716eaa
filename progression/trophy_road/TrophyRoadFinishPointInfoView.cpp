#include "progression/trophy_road/TrophyRoadFinishPointInfoView.h"

#include "platform/engine/GameObject.h"
#include "platform/ui/Button.h"

namespace hw::progression {

void TrophyRoadFinishPointInfoView::SetState(TrophyRoadPointState state) {
    if (ExtraInfoButton) ExtraInfoButton->gameObject().SetActive(state != TrophyRoadPointState::Collected);
    ApplyState(state);
}

void TrophyRoadFinishPointInfoView::UpdateMilestoneDetails(const core::TrophyRoadMilestoneDetailsData& data) {
    details.Show(data, "+");
}

}  // namespace hw::progression
