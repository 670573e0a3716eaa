/*
 * Connects the developer panel's buttons to the game's services. Awake closes the panel,
 * subscribes each button, follows the active-graph flag and paints the labels that show state. An
 * amount button parses its input field and then calls its service, doing nothing if either is
 * missing. Services come from two places: those handed to Construct are kept, while the others are
 * looked up through Instance at the moment of use. The subscriptions share one disposable set,
 * which OnDestroy releases.
 */
#include "debug/CheatsController.h"

#include <limits>

#include "core/economy/HardCurrencyController.h"
#include "core/economy/MoneyController.h"
#include "core/utils/DeviceTierDetector.h"
#include "debug/CheatsParametresSetup.h"
#include "debug/IGameRestart.h"
#include "debug/ListenerGroup.h"
#include "debug/SkipGoButtonController.h"
#include "events/GraphsActionSystemController.h"
#include "events/graph/BaseGraph.h"
#include "life/DaySystemController.h"
#include "life/hudflow/MainPersonFactory.h"
#include "people/household/HousePeopleContainer.h"
#include "people/records/AllPeopleDataContainer.h"
#include "platform/engine/GameObject.h"
#include "platform/runtime/Log.h"
#include "platform/runtime/NumberText.h"
#include "platform/runtime/Preferences.h"
#include "platform/runtime/Random.h"
#include "platform/ui/Button.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/InputField.h"
#include "platform/ui/PerformanceMonitor.h"
#include "platform/ui/Text.h"
#include "progression/TrophyRoadController.h"
#include "services/ads/AdsSkipTicketsController.h"

namespace hw::debug {

using platform::Vector3;

void CheatsController::Construct(std::shared_ptr<life::DaySystemController> daySystemController,
                                 std::shared_ptr<people::AllPeopleDataContainer> allPeopleDataContainer,
                                 std::shared_ptr<services::AdsSkipTicketsController> adsSkipTicketsController,
                                 std::shared_ptr<core::HardCurrencyController> hardCurrencyController,
                                 std::shared_ptr<IGameRestart> gameRestart) {
    daySystemController_ = std::move(daySystemController);
    allPeopleDataContainer_ = std::move(allPeopleDataContainer);
    adsSkipTicketsController_ = std::move(adsSkipTicketsController);
    hardCurrencyController_ = std::move(hardCurrencyController);
    gameRestart_ = std::move(gameRestart);
}

// An absent field and text that is not an integer both give no value, so callers can stop instead
// of acting on a 0 nobody typed.
std::optional<std::int32_t> CheatsController::ParseAmount(const platform::InputField* field) {
    if (!field) return std::nullopt;
    std::int32_t value = 0;
    if (!platform::ParseInt(field->text(), value)) return std::nullopt;
    return value;
}

// Puts the listener in the set that OnDestroy disposes, which matters because most actions capture
// this object.
void CheatsController::Subscribe(platform::Button* button, std::function<void()> action) {
    Listen<platform::Button>(disposables_, button, &platform::Button::onClick, std::move(action));
}

void CheatsController::Awake() {
    SetOpen(false);
    Subscribe(openCheatsButton, [this] { SetOpen(true); });
    Subscribe(closeCheatsButton, [this] { SetOpen(false); });
    Subscribe(addMoneyButton, [this] { AddMoney(); });
    Subscribe(adsSkipTicketsButton, [this] { AddTickets(); });
    Subscribe(hardcurrencyButton, [this] { AddHardCurrency(); });
    Subscribe(addTrophyScoreButton, [this] { AddTrophyScore(); });
    Subscribe(setDayNumberButton, [this] { SetDayNumber(); });
    Subscribe(setNextDayStepButton, [this] { SetNextDayStep(); });
    Subscribe(currentGraphButton, [this] { LogCurrentGraph(); });
    Subscribe(addPersonButton, [this] { AddPerson(); });
    Subscribe(killPersonButton, [this] { KillPerson(); });
    Subscribe(deviceTierButton, [this] { CycleDeviceTier(); });
    Subscribe(resetPrefsButton, [this] { ResetPrefs(); });
    Subscribe(debugAllPeopleDataButton, [this] {
        if (allPeopleDataContainer_) allPeopleDataContainer_->DebugAll();
    });
    // With no graph controller there is nothing to follow, so the idle state is shown once and
    // stays.
    if (auto* graphs = events::GraphsActionSystemController::Instance())
        graphs->IsGraphActive()
            .Subscribe([this](bool active) { ShowGraphState(active); })
            .AddTo(disposables_);
    else
        ShowGraphState(false);
    SetUpMonitor();
    ShowDeviceTier();
    Subscribe(skipGoButton, [this] { FlipSkipFlag(); });
    // Looks the parameter panel up at the press, so it need not exist yet when this Awake runs.
    Subscribe(customParametersButton, [] {
        if (auto* parameters = CheatsParametresSetup::Instance()) parameters->Activate();
    });
    ShowSkipFlag();
}

void CheatsController::OnDestroy() {
    disposables_.Dispose();
}

// The opener and the panel are opposites: showing one hides the other, so the panel can be reached
// again after closing.
void CheatsController::SetOpen(bool open) {
    if (openCheatsRoot) openCheatsRoot->SetActive(!open);
    if (cheatsRoot) cheatsRoot->SetActive(open);
}

void CheatsController::AddMoney() {
    auto amount = ParseAmount(moneyInputField);
    auto* money = core::MoneyController::Instance();
    if (!amount || !money) return;
    // The amount goes on as typed, zero and negative numbers included; the controller decides what
    // to do with them.
    money->AddMoney("cheats", *amount, Vector3::Zero(), true);
}

void CheatsController::AddTickets() {
    auto amount = ParseAmount(adsSkipTicketsInputField);
    if (!amount || !adsSkipTicketsController_) return;
    adsSkipTicketsController_->AddTickets(*amount, Vector3::Zero(), true);
}

void CheatsController::AddHardCurrency() {
    auto amount = ParseAmount(hardCurrencyInputField);
    if (!amount || !hardCurrencyController_) return;
    // 50 adds 50 and -50 spends 50. The lowest int32, -2147483648, has no positive counterpart, so
    // negating it would overflow; it is replaced by 2147483647.
    if (*amount > 0) {
        hardCurrencyController_->Add(*amount, Vector3::Zero(), true);
        return;
    }
    // 0 or below spends the opposite (the lowest number spends the most there is); the controller refuses
    // a spend the balance does not cover, and one of 0.
    const std::int32_t spend = *amount == std::numeric_limits<std::int32_t>::min()
                                   ? std::numeric_limits<std::int32_t>::max()
                                   : -*amount;
    hardCurrencyController_->Spend(spend, core::HardCurrencySource::Cheat, Vector3::Zero(), true);
}

void CheatsController::AddTrophyScore() {
    auto amount = ParseAmount(trophyScoreInputField);
    auto* trophyRoad = progression::TrophyRoadController::Instance();
    if (!amount || !trophyRoad) return;
    trophyRoad->AddTrophyScore(*amount, true);
    // A parsed amount proves that the field exists, so its position can be read without another
    // check. The visual starts from the field, after the score itself has been added.
    Vector3 from = trophyScoreInputField->transform().position();
    trophyRoad->AddTrophyScoreVisual(*amount, from, false, nullptr);
}

void CheatsController::SetDayNumber() {
    auto day = ParseAmount(setDayNumberInputField);
    if (!day || !daySystemController_) return;
    // The last step of the night before: one step on begins day n at its first step.
    auto& data = daySystemController_->DayData();
    // Typing 5 writes day 4, night, last step, and StepTime then carries the clock into day 5. The
    // writes go through a reference into the controller's own data, so they must come before
    // StepTime, and SaveStep must come last to store the new day instead of the prepared night.
    data.DayNumber = *day - 1;
    data.DayTimeType = core::DayTimeType::Night;
    data.StepIndex = data.MaxStepsCount - 1;
    daySystemController_->StepTime();
    daySystemController_->SaveStep();
}

void CheatsController::SetNextDayStep() {
    if (!daySystemController_) return;
    daySystemController_->StepTime();
    daySystemController_->SaveStep();
}

void CheatsController::LogCurrentGraph() {
    auto* graphs = events::GraphsActionSystemController::Instance();
    // A missing controller and a missing graph end the same way: the log line carries an empty
    // name.
    const auto& graph = graphs ? graphs->ActiveGraph() : nullptr;
    platform::Log::Info("active graph: " + (graph ? graph->name() : std::string()));
}

void CheatsController::AddPerson() {
    auto* household = people::HousePeopleContainer::Instance();
    // Both containers are checked before anything is created; otherwise a person could be recorded
    // without joining the household.
    if (!allPeopleDataContainer_ || !household) return;
    const int personId = life::CreateMainPerson(*allPeopleDataContainer_);
    household->AddHousePerson(personId, true);
}

void CheatsController::KillPerson() {
    auto* household = people::HousePeopleContainer::Instance();
    if (!household || !allPeopleDataContainer_) return;
    std::vector<int> ids = household->GetAllHousePeopleIds();
    // An empty household has no index to draw, so the random pick must not be reached.
    if (ids.empty()) return;
    // Relies on Range leaving out its upper bound: with three ids the index is 0, 1 or 2.
    const int personId =
        ids[static_cast<std::size_t>(platform::Random::Range(0, static_cast<int>(ids.size())))];
    // The person leaves the household before the record goes, so the household does not list an id
    // whose data is already removed.
    household->RemoveHousePerson(personId);
    allPeopleDataContainer_->RemovePersonData(personId);
}

// Steps to the next tier and wraps round: 2 goes to 3, and 3 goes to 4 % 4 = 0. The 4 has to match
// the number of tiers, so adding one to the enum means changing it here.
void CheatsController::CycleDeviceTier() {
    const auto next =
        static_cast<core::DeviceTier>((static_cast<int>(core::DeviceTierDetector::CurrentTier()) + 1) % 4);
    core::DeviceTierDetector::SetCurrentTier(next);
    // ShowDeviceTier reads the tier back from the detector, so it must follow SetCurrentTier.
    ShowDeviceTier();
    platform::Preferences::Current().SetInt(kDeviceTierKey, static_cast<std::int32_t>(next));
    platform::Log::Info("Changed device tier to: " + std::string(core::DeviceTierName(next)));
    // The optional hook runs last, when the detector and the preference both hold the new tier.
    if (setupDeviceTier) setupDeviceTier();
}

void CheatsController::ResetPrefs() {
    platform::Preferences& store = platform::Preferences::Current();
    store.DeleteAll();
    // The emptied store is saved before the restart is requested, so the next boot does not find
    // the old values.
    store.Save();
    // The application is not ended: the game boots again on the empty store, as a new install would.
    if (gameRestart_) gameRestart_->RequestRestart();
}

// Swaps between two views: the graph button with its name while a graph is active, or the next
// action category while none is. The flag picks the view, not the graph pointer, which can still
// be null when the flag is up.
void CheatsController::ShowGraphState(bool graphActive) {
    auto* graphs = events::GraphsActionSystemController::Instance();
    const auto& graph = graphs ? graphs->ActiveGraph() : nullptr;
    if (graphActive) {
        // The flag is raised before the controller holds the graph: the name may come a moment later.
        if (currentGraphButton) currentGraphButton->gameObject().SetActive(true);
        if (currentGraphLabel) currentGraphLabel->SetText(graph ? graph->name() : std::string());
        if (nextCategoryLabel) nextCategoryLabel->gameObject().SetActive(false);
        return;
    }
    if (currentGraphButton) currentGraphButton->gameObject().SetActive(false);
    if (currentGraphLabel) currentGraphLabel->SetText("no active graph");
    if (nextCategoryLabel) {
        nextCategoryLabel->gameObject().SetActive(true);
        nextCategoryLabel->SetText(graphs ? std::string(events::EnumName(graphs->GetActionCategory()))
                                          : std::string());
    }
}

void CheatsController::ShowDeviceTier() {
    if (deviceTierText)
        deviceTierText->SetText(std::string(core::DeviceTierName(core::DeviceTierDetector::CurrentTier())));
}

namespace {

constexpr platform::Color kSetColor{0, 1, 0, 1};

// The off state paints plain white, not the graphic's earlier colour. A button without a target
// graphic is left alone.
void Tint(platform::Button* button, bool set) {
    if (button && button->targetGraphic())
        button->targetGraphic()->SetColor(set ? kSetColor : platform::Color::White());
}

}  // namespace

void CheatsController::FlipSkipFlag() {
    // The flag lives in SkipGoButtonController, not here; the tint is read back from it after each
    // flip.
    SkipGoButtonController::SetIsActive(!SkipGoButtonController::IsActive());
    ShowSkipFlag();
}

void CheatsController::ShowSkipFlag() {
    Tint(skipGoButton, SkipGoButtonController::IsActive());
}

// Finds a monitor already in the scene, by component first and by object name second. Finding none
// is fine: the button then reads as disabled, and the first press tries to create one.
void CheatsController::SetUpMonitor() {
    if (!monitorToggleButton) return;
    if (!monitorToggleText)
        monitorToggleText = monitorToggleButton->gameObject().GetComponentInChildren<platform::Text>(true);
    if (auto* monitor = platform::FindObjectOfType<platform::PerformanceMonitor>(true))
        monitorInstance_ = &monitor->gameObject();
    else
        monitorInstance_ = platform::GameObject::Find(platform::PerformanceMonitor::kObjectName);
    UpdateMonitorUi();
    // The toggle is the button's one listener, whatever else scene data gave it.
    monitorToggleButton->onClick().RemoveAllListeners();
    // Must come after the listeners are cleared, or the panel's own toggle would be removed with
    // them.
    Subscribe(monitorToggleButton, [this] { ToggleMonitor(); });
}

void CheatsController::UpdateMonitorUi() {
    // No monitor and a hidden monitor look the same on the button.
    const bool shown = monitorInstance_ && monitorInstance_->activeSelf();
    if (monitorToggleText) monitorToggleText->SetText(shown ? "Monitor Enabled" : "Monitor Disabled");
    Tint(monitorToggleButton, shown);
}

// The first press without a monitor creates and shows one; later presses flip its visibility. If
// the template is missing or returns null, monitorInstance_ stays null and the next press tries
// again.
void CheatsController::ToggleMonitor() {
    if (!monitorInstance_) {
        if (!monitorTemplate) {
            platform::Log::Warning(
                "[Cheats] The performance monitor is neither in the scene nor available as a template");
            return;
        }
        monitorInstance_ = monitorTemplate();
        if (!monitorInstance_) return;
        // Carries the same name that SetUpMonitor searches for, so a later panel can find this
        // object by name.
        monitorInstance_->SetName(platform::PerformanceMonitor::kObjectName);
        monitorInstance_->SetActive(true);
    } else {
        monitorInstance_->SetActive(!monitorInstance_->activeSelf());
    }
    UpdateMonitorUi();
}

}  // namespace hw::debug
