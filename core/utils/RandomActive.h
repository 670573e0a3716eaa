#pragma once

#include <vector>

#include "platform/engine/Component.h"

namespace hw::platform {
class Transform;
}

namespace hw::core {

// Shows one of several variants, chosen at random; the others are hidden.
class RandomActive : public platform::Component {
  public:
    // Authored.
    std::vector<platform::Transform*> transforms;
    bool playOnStart = false;  // choose only when the scene starts, not on every enable

    void ChooseOne();

  protected:
    void OnEnable() override;
    void Start() override { ChooseOne(); }
};

}  // namespace hw::core
