/*
 * Combines three on-screen conditions into one stream that is true only when all of them are
 * false. A null source is replaced by a constant false, so it counts as not busy and the
 * combination still has a value from every input.
 */
#include "life/hudflow/HudFree.h"

#include "core/events/IGraphActivity.h"
#include "platform/runtime/Observables.h"
#include "services/ads/RewardVideoController.h"
#include "ui/popups/PopupManager.h"

namespace hw::life {

using namespace hw::platform;

Observable<bool> HudFree(const core::IGraphActivity* graphs,
                         const services::RewardVideoController* rewardVideo,
                         const ui::PopupManager* popupManager) {
    Observable<bool> graphActive =
        graphs ? graphs->IsGraphActive().AsObservable() : Observables::Return(false);
    Observable<bool> rvShowing =
        rewardVideo ? rewardVideo->IsRvShowing().AsObservable() : Observables::Return(false);
    Observable<bool> popupActive =
        popupManager ? popupManager->HasActivePopup().AsObservable() : Observables::Return(false);
    // With graph false, rv true and popup false the result is false. A popup opening during that
    // video gives false again, which DistinctUntilChanged drops.
    return Observables::CombineLatest(graphActive, rvShowing, popupActive,
                                      [](bool graph, bool rv, bool popup) { return !graph && !rv && !popup; })
        .DistinctUntilChanged();
}

}  // namespace hw::life
