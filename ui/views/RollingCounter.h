#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Ease.h"
#include "platform/engine/Math.h"
#include "platform/engine/Sequence.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "ui/views/RollDirection.h"

namespace hw::ui {

// A slot-machine label that rolls step by step from one text of a list to another. The container moves
// between the two labels' rest positions; the labels sit symmetric about it.
class RollingCounter : public platform::Component {
  public:
    // Scene values.
    platform::Transform* container = nullptr;
    platform::Text* top = nullptr;
    platform::Text* bottom = nullptr;
    float rollDuration = 1;  // a whole roll
    bool rollUpwards = true;
    platform::Ease rollEase = platform::Ease::OutCubic;
    float delayBetweenRolls = 0.05f;

    void Initialize(std::vector<std::string> values);
    // Negative and large indices wrap around the list.
    void SetValue(int index, bool immediately, RollDirection direction);

    int CurrentIndex() const { return currentIndex_; }
    bool IsRolling() const;

  protected:
    void OnDestroy() override;

  private:
    void StopRoll();
    void ShowCurrent(int index);
    void RollTo(int target, RollDirection direction);

    int currentIndex_ = 0;
    platform::Vector3 positionTop_;
    platform::Vector3 positionBottom_;
    std::shared_ptr<platform::Sequence> rollTween_;
    std::vector<std::string> values_;
    int valuesCount_ = 0;
};

}  // namespace hw::ui
