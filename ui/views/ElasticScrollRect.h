#pragma once

#include <memory>

#include "platform/engine/Component.h"
#include "platform/engine/Ease.h"
#include "platform/engine/Tween.h"
#include "platform/ui/EventHandlers.h"
#include "platform/ui/ScrollRect.h"

namespace hw::ui {

// Sits beside a horizontal scroll view: while elastic mode is on, a drag is held inside a window of
// normalized positions and, once released, the view springs back to a target position.
class ElasticScrollRect : public platform::Component,
                          public platform::IBeginDragHandler,
                          public platform::IEndDragHandler {
  public:
    // Scene values.
    float elasticity = 0.1f;
    float snapDuration = 0.3f;
    platform::Ease snapEase = platform::Ease::OutCubic;
    float minNormalizedPosition = 0.1f;
    float maxNormalizedPosition = 0.9f;
    float targetNormalizedPosition = 0.5f;

    void SetMinNormalizedPosition(float min);
    void SetMaxNormalizedPosition(float max);
    // The next frame's check starts the snap.
    void SetTargetNormalizedPosition(float target);
    void EnableElastic();
    void DisableElastic();
    // Keeps the window and target consistent after the scene values were edited.
    void OnValidate();

    bool IsElasticEnabled() const { return elasticEnabled_; }
    bool IsDragging() const { return isDragging_; }

    void OnBeginDrag(platform::PointerEventData& eventData) override;
    void OnEndDrag(platform::PointerEventData& eventData) override;

  protected:
    void Awake() override;
    void OnEnable() override;
    void LateUpdate() override;

  private:
    void ClampTarget();
    void SetScrollElastic(bool elastic);

    bool isDragging_ = false;
    platform::ScrollRect* scrollRect_ = nullptr;
    std::shared_ptr<platform::Tween> snapTweener_;
    bool elasticEnabled_ = true;
};

}  // namespace hw::ui
