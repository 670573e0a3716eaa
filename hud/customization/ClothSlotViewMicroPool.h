#pragma once

#include <functional>
#include <vector>

#include "platform/engine/Component.h"

namespace hw::platform {
class Transform;
}

namespace hw::hud {

class ClothSlotView;

// The item tiles both clothes pages share: a tile is made only when none is idle, and the one returned
// last is taken first.
class ClothSlotViewMicroPool : public platform::Component {
  public:
    // Builds a new tile under its parent; set by the popup's builder.
    std::function<ClothSlotView&(platform::Transform& parent)> createSlotView;

    void Initialize() { pool_.reserve(8); }
    ClothSlotView* GetOrCreateSlotView(platform::Transform& parentRoot);
    void ReturnToPool(std::vector<ClothSlotView*>& views, ClothSlotView* view);
    void ReturnAllToPool(std::vector<ClothSlotView*>& views);
    std::size_t IdleCount() const { return pool_.size(); }

  private:
    void Park(ClothSlotView& view);

    std::vector<ClothSlotView*> pool_;
};

}  // namespace hw::hud
