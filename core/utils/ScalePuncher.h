#pragma once

#include <memory>

#include "platform/engine/Component.h"

namespace hw::platform {
class Sequence;
}

namespace hw::core {

// Keeps pulsing the scale of its children one after another, cycle after cycle, for as long as it lives.
class ScalePuncher : public platform::Component {
  public:
    static constexpr float kPunch = 0.1f;
    static constexpr float kPunchSeconds = 0.2f;

    ScalePuncher() = default;
    ~ScalePuncher() override;

    // Authored.
    float delay = 0;
    float interval = 0.5f;
    bool reverse = false;  // first child first; otherwise from the last child to the first

  protected:
    void OnEnable() override;
    void OnDestroy() override;

  private:
    void BuildCycle();

    std::shared_ptr<platform::Sequence> cycle_;
};

}  // namespace hw::core
