#pragma once

#include <memory>
#include <optional>

#include "core/time/BetterTimeSpan.h"
#include "farm/orders/crops/pool/OrderData.h"
#include "platform/engine/Component.h"
#include "platform/runtime/Json.h"
#include "platform/ui/LocalizedString.h"

namespace hw::platform {
class GameObject;
class RectTransform;
}  // namespace hw::platform

namespace hw::farm {

// The values the farm tutorial's steps read, authored in content/settings/FarmTutorialSettings.json.
// Times are seconds unless a BetterTimeSpan.
struct FarmTutorialSettingsData {
    bool RestartEveryTime = false;  // every farm entry starts the tutorial again: a tool, never for players
    std::optional<OrderData> tutorialOrderData;  // the order it teaches; none: the pools run as after it
    core::BetterTimeSpan globalTutorialTimeout{6, core::TimeUnit::Minutes};  // bounds every wait of a step
    float cameraMoveDuration = 1;
    float truckArrivingWaitDuration = 0.5f;
    float replantCameraDelaySeconds = 1;
    float conclusionDelaySeconds = 0.5f;
    platform::LocalizedString orderBoard, cropBed, orderOpen, orderSend, singleOrder, collectTruck,
        growObjectPopupTooltip, skipFree, sellHarvestBarnTooltip;
};
HW_JSON_RECORD(FarmTutorialSettingsData, RestartEveryTime, tutorialOrderData, globalTutorialTimeout,
               cameraMoveDuration, truckArrivingWaitDuration, replantCameraDelaySeconds,
               conclusionDelaySeconds, orderBoard, cropBed, orderOpen, orderSend, singleOrder, collectTruck,
               growObjectPopupTooltip, skipFree, sellHarvestBarnTooltip)

// The farm scene's tutorial settings: the authored values and the scene's points and highlight rects
// (none until the tutorial's steps place them).
class FarmTutorialSettings : public platform::Component {
  public:
    FarmTutorialSettingsData data;

    platform::GameObject* orderBoardCameraPoint = nullptr;
    platform::RectTransform* cropBedHighlightRect = nullptr;
    platform::RectTransform* cropBedHandPoint = nullptr;
    platform::RectTransform* cropBedTooltipPoint = nullptr;
    platform::GameObject* truckCameraPoint = nullptr;
    platform::RectTransform* truckHighlightRect = nullptr;
    platform::GameObject* truckTooltipPoint = nullptr;
    platform::GameObject* truckHandTooltipPoint = nullptr;
    platform::RectTransform* cropBedPlantHighlightRect = nullptr;

    bool RestartEveryTime() const { return data.RestartEveryTime; }
    void SetRestartEveryTime(bool restart) { data.RestartEveryTime = restart; }
    platform::TimeSpan GlobalTutorialTimeout() const { return data.globalTutorialTimeout; }
    float CameraMoveDuration() const { return data.cameraMoveDuration; }
    float TruckArrivingWaitDuration() const { return data.truckArrivingWaitDuration; }
    float ReplantCameraDelaySeconds() const { return data.replantCameraDelaySeconds; }
    float ConclusionDelaySeconds() const { return data.conclusionDelaySeconds; }
    // One shared order for the scene's life; none when the settings name none.
    std::shared_ptr<const OrderData> TutorialOrderData() const {
        if (!tutorialOrder_ && data.tutorialOrderData)
            tutorialOrder_ = std::make_shared<const OrderData>(*data.tutorialOrderData);
        return tutorialOrder_;
    }

  private:
    mutable std::shared_ptr<const OrderData> tutorialOrder_;
};

}  // namespace hw::farm
