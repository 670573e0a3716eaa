#include "work/rent/RentIncomeController.h"

#include <algorithm>

#include "core/time/TimeProviderRegistry.h"
#include "platform/engine/Application.h"
#include "platform/runtime/DeviceClock.h"
#include "platform/runtime/Json.h"
#include "platform/runtime/Log.h"
#include "platform/runtime/Observables.h"
#include "platform/runtime/Preferences.h"
#include "services/notifications/NotificationManager.h"
#include "work/rent/RentSettings.h"
#include "work/tasks/WorkTaskProcessData.h"

namespace hw::work {

namespace {

platform::DateTime LocalNow() {
    return core::TimeProviderRegistry::Provider()->UtcNow().ToLocalTime(
        platform::DeviceClock::Current().LocalOffset());
}

constexpr services::NotificationId kCollectReminder = services::NotificationId::Locations_CollectReward;

}  // namespace

std::string RentIncomeController::PrefsKey(int houseIndex) {
    return "RentData_" + std::to_string(houseIndex);
}

RentIncomeController::RentIncomeController(int houseIndex) : houseIndex_(houseIndex) {
    Load();
    if (collectTime_) StartTimers();
}

RentIncomeController::~RentIncomeController() {
    Dispose();
}

void RentIncomeController::Load() {
    auto& prefs = platform::Preferences::Current();
    const std::string key = PrefsKey(houseIndex_);
    if (!prefs.HasKey(key)) return;
    // A record that does not read is kept as it is and the house counts as having none.
    const std::optional<platform::Json> json = platform::ParseJson(prefs.GetString(key), key);
    if (json && json->is_object())
        if (auto it = json->find("collectTime"); it != json->end() && it->is_string())
            collectTime_ = platform::DateTime::ParseIso(it->get_ref<const std::string&>(), true);
    if (!collectTime_)
        platform::Log::Error("[RentIncomeController] " + key + " does not hold a readable record");
}

void RentIncomeController::Save() const {
    if (!collectTime_) return;
    platform::Json record = platform::Json::object();
    record["collectTime"] = LocalInstantText(*collectTime_);
    platform::Preferences::Current().SetString(PrefsKey(houseIndex_), platform::DumpJson(record));
}

void RentIncomeController::StartTimers() {
    UpdateTimerState();
    tick_.Dispose();
    tick_ =
        platform::Observables::Interval(1.0, true).Subscribe([this](std::int64_t) { UpdateTimerState(); });
    // Back from the background, the clock has moved on without the ticks.
    if (focusId_ == 0)
        focusId_ = platform::Application::focusChanged().Add([this](bool hasFocus) {
            if (hasFocus) UpdateTimerState();
        });
    // Every house shares the one reminder: a house that is full has nothing left to remind of.
    fullWatch_.Dispose();
    fullWatch_ = secondsLeftUntilCollect_.Subscribe([](int seconds) {
        if (seconds == 0) services::Notifications::UnregisterPendingNotification(kCollectReminder);
    });
}

void RentIncomeController::UpdateTimerState() {
    if (!collectTime_) return;
    const double remaining = (*collectTime_ - LocalNow()).TotalSeconds();
    const std::int64_t period = RentSettings::Instance().GetHouseRentSettings(houseIndex_).TotalSeconds();
    // A clock set back never shows more than one whole period.
    const std::int64_t seconds = std::clamp<std::int64_t>(static_cast<std::int64_t>(remaining), 0, period);
    secondsLeftUntilCollect_.SetValue(static_cast<int>(seconds));
}

void RentIncomeController::TryInitRentTime(bool setupFull) {
    if (collectTime_) return;
    const platform::DateTime now = LocalNow();
    collectTime_ =
        setupFull ? now : now + RentSettings::Instance().GetHouseRentSettings(houseIndex_).rentTimeSpan;
    Save();
    StartTimers();
}

void RentIncomeController::CollectMoney() {
    if (!collectTime_) return;
    collectTime_ = LocalNow() + RentSettings::Instance().GetHouseRentSettings(houseIndex_).rentTimeSpan;
    Save();
    UpdateTimerState();
    // The reminder is set on the phone's own clock, at the distance the game clock has left until the house
    // is full, so a developer clock offset still finds the house full when it goes off (a speed-up cannot:
    // the phone's clock does not run faster).
    services::Notifications::UnregisterPendingNotification(kCollectReminder);
    services::Notifications::RegisterPendingNotification(
        kCollectReminder, platform::DeviceClock::Current().UtcNow() + (*collectTime_ - LocalNow()));
}

void RentIncomeController::Dispose() {
    tick_.Dispose();
    fullWatch_.Dispose();
    if (focusId_ != 0) platform::Application::focusChanged().Remove(focusId_);
    focusId_ = 0;
}

}  // namespace hw::work
