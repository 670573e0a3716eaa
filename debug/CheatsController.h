/*
 * Declares the panel component that links on-screen controls to the services behind them. Whoever
 * builds the panel fills the public pointers, and Construct hands over the shared services. The
 * private actions take no arguments, so an amount has to come from one of the input fields, which
 * ParseAmount turns into an optional whole number. Button handlers go through Subscribe, and
 * disposables_ is the member that can hold them until OnDestroy.
 */
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/runtime/Disposable.h"
#include "platform/runtime/Inject.h"

namespace hw::platform {
class Button;
class GameObject;
class InputField;
class Text;
}  // namespace hw::platform
namespace hw::life {
class DaySystemController;
}
namespace hw::people {
class AllPeopleDataContainer;
}
namespace hw::services {
class AdsSkipTicketsController;
}
namespace hw::core {
class HardCurrencyController;
}

namespace hw::debug {

class IGameRestart;

// The developer panel of the house: edits money, tickets, hard currency, the trophy score, the day,
// the household and the device tier, and can wipe the whole store (which boots a new game).
class CheatsController final : public platform::Component {
  public:
    using Inject =
        platform::Deps<life::DaySystemController, people::AllPeopleDataContainer,
                       services::AdsSkipTicketsController, core::HardCurrencyController, IGameRestart>;
    // The parameters stand in the same order as the types in Inject, one for one, so the two lists
    // have to be changed together.
    void Construct(std::shared_ptr<life::DaySystemController> daySystemController,
                   std::shared_ptr<people::AllPeopleDataContainer> allPeopleDataContainer,
                   std::shared_ptr<services::AdsSkipTicketsController> adsSkipTicketsController,
                   std::shared_ptr<core::HardCurrencyController> hardCurrencyController,
                   std::shared_ptr<IGameRestart> gameRestart);

    static constexpr const char* kDeviceTierKey = "cheats_device_tier";

    // Authored.
    platform::GameObject* openCheatsRoot = nullptr;
    platform::Button* openCheatsButton = nullptr;
    platform::GameObject* cheatsRoot = nullptr;
    platform::Button* closeCheatsButton = nullptr;
    platform::InputField* moneyInputField = nullptr;
    platform::InputField* adsSkipTicketsInputField = nullptr;
    // Null on the farm panel, whose builder makes no hard currency, day, graph, person or tier
    // controls. Code that reads these pointers has to allow for null.
    platform::InputField* hardCurrencyInputField = nullptr;
    platform::InputField* trophyScoreInputField = nullptr;
    platform::InputField* setDayNumberInputField = nullptr;
    platform::Button* addMoneyButton = nullptr;
    platform::Button* adsSkipTicketsButton = nullptr;
    platform::Button* hardcurrencyButton = nullptr;
    platform::Button* addTrophyScoreButton = nullptr;
    platform::Button* setDayNumberButton = nullptr;
    platform::Button* setNextDayStepButton = nullptr;
    platform::Button* currentGraphButton = nullptr;
    // On the house panel this is the text child inside currentGraphButton, so changing it changes
    // the caption of that button.
    platform::Text* currentGraphLabel = nullptr;
    // Laid over the same cell as currentGraphButton on the house panel, and empty when built.
    platform::Text* nextCategoryLabel = nullptr;
    platform::Button* resetPrefsButton = nullptr;
    platform::Button* addPersonButton = nullptr;
    platform::Button* killPersonButton = nullptr;  // optional
    platform::Button* deviceTierButton = nullptr;
    platform::Text* deviceTierText = nullptr;
    platform::Button* debugAllPeopleDataButton = nullptr;
    // The platform's device-tier set-up, run after each tier change.
    std::function<void()> setupDeviceTier;

    // The whole number an amount field holds, or none (then its button does nothing).
    static std::optional<std::int32_t> ParseAmount(const platform::InputField* field);

  protected:
    void Awake() override;
    void OnDestroy() override;

  private:
    void Subscribe(platform::Button* button, std::function<void()> action);
    void SetOpen(bool open);
    void AddMoney();
    void AddTickets();
    void AddHardCurrency();
    void AddTrophyScore();
    void SetDayNumber();
    void SetNextDayStep();
    void LogCurrentGraph();
    void AddPerson();
    void KillPerson();
    void CycleDeviceTier();
    void ResetPrefs();
    void ShowGraphState(bool graphActive);
    void ShowDeviceTier();

    // Shared ownership: the panel keeps these five services alive for as long as it holds them.
    std::shared_ptr<life::DaySystemController> daySystemController_;
    std::shared_ptr<people::AllPeopleDataContainer> allPeopleDataContainer_;
    std::shared_ptr<services::AdsSkipTicketsController> adsSkipTicketsController_;
    std::shared_ptr<core::HardCurrencyController> hardCurrencyController_;
    std::shared_ptr<IGameRestart> gameRestart_;
    platform::CompositeDisposable disposables_;
};

}  // namespace hw::debug
