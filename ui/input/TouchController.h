#pragma once

#include "platform/engine/EngineEvent.h"
#include "platform/engine/Math.h"
#include "ui/input/TouchControllerSettings.h"

namespace hw::ui {

// Turns each frame's pointer and touch state into world input: click, hold, swipe, two-finger zoom and
// "no touch". A press that begins over the interface produces nothing, so HUD taps never reach the world.
// Someone calls Handle() once a frame, before the camera moves.
class TouchController {
  public:
    explicit TouchController(const TouchControllerSettings& settings);

    void Handle();

    platform::EngineEvent<>& OnClick() { return onClick_; }
    platform::EngineEvent<>& OnHoldClick() { return onHoldClick_; }
    platform::EngineEvent<bool>& OnSwipe() { return onSwipe_; }  // isFirst
    platform::EngineEvent<bool>& OnZoom() { return onZoom_; }    // isFirst
    platform::EngineEvent<>& OnNoClick() { return onNoClick_; }

    const TouchControllerSettings& Settings() const { return settings_; }

  private:
    void HandleClickHoldAndSwipe(int touchCount, float now);

    TouchControllerSettings settings_;
    bool canBeClick_ = false;
    bool canBeHoldClick_ = false;
    platform::Vector3 clickDownPos_;
    float clickInputDownTime_ = 0;
    bool isMouseOnUI_ = false;
    bool isFirstSwipe_ = false;
    bool isFirstZoom_ = true;

    platform::EngineEvent<> onClick_;
    platform::EngineEvent<> onHoldClick_;
    platform::EngineEvent<bool> onSwipe_;
    platform::EngineEvent<bool> onZoom_;
    platform::EngineEvent<> onNoClick_;
};

}  // namespace hw::ui
