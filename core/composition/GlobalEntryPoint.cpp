/*
 * Runs the set-up of the global controllers once the container has created them. Initialize
 * publishes the instance, sets up the configuration if there is one, and then goes through the
 * remaining controllers in a fixed order.
 */
#include "core/composition/GlobalEntryPoint.h"

#include "core/audio/SoundsManager.h"
#include "core/economy/MoneyController.h"
#include "core/feedback/HapticManager.h"
#include "people/ResetGameplayController.h"
#include "services/config/ConfigService.h"

namespace hw::core {

GlobalEntryPoint::GlobalEntryPoint(std::shared_ptr<people::ResetGameplayController> resetGameplay,
                                   std::shared_ptr<HapticManager> haptics,
                                   std::shared_ptr<MoneyController> money,
                                   std::shared_ptr<SoundsManager> sounds,
                                   std::shared_ptr<services::ConfigService> config)
    : resetGameplay_(std::move(resetGameplay)),
      haptics_(std::move(haptics)),
      money_(std::move(money)),
      sounds_(std::move(sounds)),
      config_(std::move(config)) {}

GlobalEntryPoint::~GlobalEntryPoint() {
    // The check keeps a late destruction of an older instance from clearing the pointer to a newer
    // one.
    if (s_instance == this) s_instance = nullptr;
}

void GlobalEntryPoint::Initialize() {
    s_instance = this;
    // The remote values are read before the controllers that follow them are set up.
    if (config_) config_->Setup();
    SetupAllSystems();
}

void GlobalEntryPoint::SetupAllSystems() {
    resetGameplay_->Setup();
    haptics_->Setup();
    money_->Setup();
    sounds_->Setup();
}

// Nothing is released here: the shared pointers and the static instance pointer are let go on
// destruction.
void GlobalEntryPoint::Dispose() {}

}  // namespace hw::core
