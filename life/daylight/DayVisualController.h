#pragma once

#include <memory>

#include "life/daylight/VisualDataSettings.h"
#include "platform/engine/Component.h"
#include "platform/engine/EngineEvent.h"

namespace hw::platform {
class Light;
}

namespace hw::life {

class DaySystemController;

// Turns and tints the house scene's sun step by step through the periods of the day clock.
class DayVisualController : public platform::Component {
  public:
    // Authored: the presets (nullptr: the settings asset) and the scene's directional light.
    const VisualDataSettings* visualSetting = nullptr;
    platform::Light* directionLight = nullptr;

    // Follows the clock and puts the current light on at once; not during a rent visit.
    void Setup(std::shared_ptr<DaySystemController> dayClock);
    // The light of the clock's step, blended between the period's preset and the next one; a transition
    // of AnimationDuration unless immediately.
    void SetVisual(bool immediately);

  protected:
    void OnDestroy() override;

  private:
    const VisualDataSettings& Settings() const {
        return visualSetting ? *visualSetting : VisualDataSettings::Instance();
    }

    std::shared_ptr<DaySystemController> dayClock_;
    platform::EngineEvent<>::Id refreshId_ = 0;
    bool subscribed_ = false;
};

}  // namespace hw::life
