#pragma once

#include <cstdint>
#include <optional>

#include "platform/engine/Component.h"
#include "platform/runtime/Subscription.h"

namespace hw::progression {

// Opens the shop once the trophy score reaches a configured point of the whole track.
class ShopFeatureUnlocker : public platform::Component {
  public:
    static constexpr const char* StepToWaitKey = "ShopFeatureUnlock_StepToWait";

    // The remote "shop_step_unlock_config" applier: a step index (the remote value minus 1), kept.
    static void SetFeatureToWaitRemote(std::int32_t step);
    static std::int32_t TrophyStep() { return trophyStep_; }

  protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

  private:
    static inline std::int32_t trophyStep_ = 5;
    std::optional<platform::Subscription> subscription_;
};

}  // namespace hw::progression
