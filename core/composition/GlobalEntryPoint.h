/*
 * Declares the global entry point, which receives its controllers from the container and also
 * offers itself through a static pointer. The container is expected to drive it through the
 * initialize and dispose interfaces.
 */
#pragma once

#include <memory>

#include "platform/runtime/Disposable.h"
#include "platform/runtime/EntryPoints.h"
#include "platform/runtime/Inject.h"

namespace hw::people {
class ResetGameplayController;
}
namespace hw::services {
class AnalyticsController;
class ConfigService;
}  // namespace hw::services

namespace hw::core {

class HapticManager;
class MoneyController;
class SoundsManager;

// Started last of the global container's entry points: sets up the global controllers in one fixed order
// (later set-ups read what earlier ones prepared).
class GlobalEntryPoint final : public platform::IInitializable, public platform::IDisposable {
  public:
    using Inject = platform::Deps<people::ResetGameplayController, HapticManager, MoneyController,
                                  SoundsManager, services::ConfigService>;
    // The parameters match the types in Inject one for one and in the same order, so a change to
    // one list needs the same change in the other.
    GlobalEntryPoint(std::shared_ptr<people::ResetGameplayController> resetGameplay,
                     std::shared_ptr<HapticManager> haptics, std::shared_ptr<MoneyController> money,
                     std::shared_ptr<SoundsManager> sounds, std::shared_ptr<services::ConfigService> config);
    ~GlobalEntryPoint() override;

    // Null until Initialize has run, and null again once that instance is destroyed. The pointer
    // does not own the object.
    static GlobalEntryPoint* Instance() { return s_instance; }

    void Initialize() override;
    void SetupAllSystems();
    void Dispose() override;

  private:
    std::shared_ptr<people::ResetGameplayController> resetGameplay_;
    std::shared_ptr<HapticManager> haptics_;
    std::shared_ptr<MoneyController> money_;
    std::shared_ptr<SoundsManager> sounds_;
    std::shared_ptr<services::ConfigService> config_;
    static inline GlobalEntryPoint* s_instance = nullptr;
};

}  // namespace hw::core
