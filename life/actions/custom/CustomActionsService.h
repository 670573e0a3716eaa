#pragma once

#include <memory>

#include "core/house/ICustomActions.h"
#include "platform/runtime/Inject.h"

namespace hw::life {

class CustomActionsContainer;
struct CustomActionsSettings;

// The house scene's staged scenes for the scripted events: the current house's container, made from the
// house's settings the first time a scene is asked for (a house without settings has none).
class CustomActionsService final : public core::ICustomActions {
  public:
    using Inject = platform::Deps<>;
    // settings: the scenes to build; nullptr reads the current house's file.
    explicit CustomActionsService(std::shared_ptr<const CustomActionsSettings> settings = nullptr);
    ~CustomActionsService() override;
    CustomActionsService(const CustomActionsService&) = delete;
    CustomActionsService& operator=(const CustomActionsService&) = delete;

    bool Play(core::CustomActionType type, const std::vector<people::Person*>& people,
              std::function<void()> onComplete) override;
    bool PlayCar(bool isComing, std::function<void()> onComplete) override;

    // The current house's container, built on first use; nullptr without a house or settings.
    CustomActionsContainer* Container();

  private:
    std::shared_ptr<const CustomActionsSettings> settings_;
    bool settingsRead_ = false;
};

}  // namespace hw::life
