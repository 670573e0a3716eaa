/*
 * Steps through cycle_ with one countdown and one running event at a time. Initialize waits for a
 * first unlocked feature and a start delay, then StartCooldown times the entry at
 * interactiveIndex_. When it is due, OnEntryDue sets current_ and raises isReady_, and the HUD
 * flow answers with Run. The event's completion reaches OnActionCompleted, which moves the index
 * on, saves, starts the next cooldown and gives the turn back through onComplete_. Pause moves the
 * event from current_ to paused_, and the next Run takes it up again.
 */
#include "life/house_events/HouseActionsLoopService.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

#include "core/house/HouseIndexContainer.h"
#include "house/settings/HouseSettings.h"
#include "house/settings/SettingsContainer.h"
#include "platform/runtime/DeviceClock.h"
#include "platform/runtime/FrameLoop.h"
#include "platform/runtime/Json.h"
#include "platform/runtime/Log.h"
#include "platform/runtime/Observables.h"
#include "platform/runtime/Preferences.h"
#include "platform/runtime/TextFormat.h"
#include "progression/TrophyRoadController.h"

namespace hw::life {

using core::TrophyRoadUnlockFeatureType;
using platform::DateTime;
using platform::Log;
using platform::Preferences;

namespace {

// Written after Advance, so interactiveIndex names the entry still to come, not the one that
// finished at dateTime.
struct SaveData {
    int interactiveIndex = 0;
    std::string dateTime;
};
HW_JSON_RECORD(SaveData, interactiveIndex, dateTime)

constexpr InteractiveType kAllTypes[] = {InteractiveType::Situation, InteractiveType::Needs,
                                         InteractiveType::Ghost, InteractiveType::CutScene};

const char* TypeName(InteractiveType type) {
    switch (type) {
        case InteractiveType::Situation:
            return "Situation";
        case InteractiveType::Needs:
            return "Needs";
        case InteractiveType::Ghost:
            return "Ghost";
        case InteractiveType::CutScene:
            return "CutScene";
    }
    return "?";
}

// The type is read from settings data and may hold a number outside the enum. The constructor
// drops such entries, which keeps FeatureOf from throwing later when the entry is due.
bool IsKnown(InteractiveType type) {
    for (InteractiveType known : kAllTypes)
        if (known == type) return true;
    return false;
}

const InteractiveActionsLoopContainer* CurrentHouseCycle(int houseIndex) {
    const house::HouseSettings* settings = house::SettingsContainer::Instance().GetSettings(houseIndex);
    return settings ? settings->interactiveActionsLoopContainer.Get() : nullptr;
}

DateTime LocalNow() {
    return platform::DeviceClock::Current().LocalNow();
}

}  // namespace

HouseActionsLoopService::HouseActionsLoopService(
    Actions actions, std::shared_ptr<progression::TrophyRoadController> trophyRoad,
    const InteractiveActionsLoopContainer* cycle, int houseIndex)
    : actions_(std::move(actions)),
      trophyRoad_(std::move(trophyRoad)),
      houseIndex_(houseIndex >= 0 ? houseIndex : core::HouseIndexContainer::Instance().HouseIndex()) {
    std::erase(actions_, nullptr);
    // The current house's cycle is looked up only when both arguments are left out. An index of 2
    // with no cycle stays idle, but still uses the save key of house 2.
    if (!cycle && houseIndex < 0) cycle = CurrentHouseCycle(houseIndex_);
    if (cycle) {
        for (const InteractiveActionData& entry : cycle->actionsDataForHouse) {
            if (!IsKnown(entry.interactiveType)) {
                Log::Error(
                    platform::Format("[HouseActionsLoopService] Unknown house event type {0} is skipped",
                                     static_cast<int>(entry.interactiveType)));
                continue;
            }
            cycle_.push_back(entry);
        }
    }
    // Needs houseIndex_ for the key and the filled cycle_ to check the saved index against.
    Load();
    instance_ = this;
}

HouseActionsLoopService::~HouseActionsLoopService() {
    Dispose();
    *alive_ = false;
    if (instance_ == this) instance_ = nullptr;
}

TrophyRoadUnlockFeatureType HouseActionsLoopService::FeatureOf(InteractiveType type) {
    switch (type) {
        case InteractiveType::Situation:
            return TrophyRoadUnlockFeatureType::Situations;
        case InteractiveType::Needs:
            return TrophyRoadUnlockFeatureType::Needs;
        case InteractiveType::Ghost:
            return TrophyRoadUnlockFeatureType::Ghost;
        case InteractiveType::CutScene:
            return TrophyRoadUnlockFeatureType::CutScene;
    }
    throw std::out_of_range("InteractiveType");
}

std::string HouseActionsLoopService::SaveKey() const {
    return platform::Format(kSaveKeyFormat, houseIndex_);
}

// With 3 entries a saved index of 2 is kept and 5 becomes 0. Without a readable date
// lastCompleted_ stays at MinValue, so any ordinary delay counts as long over and the entry is due
// as soon as the cooldown starts.
void HouseActionsLoopService::Load() {
    const std::string text = Preferences::Current().GetString(SaveKey());
    if (text.empty()) return;
    SaveData data;
    if (!platform::TryParse(text, data, nullptr, SaveKey())) {
        Log::Error(
            platform::Format("[HouseActionsLoopService] {0} is not a loop record: {1}", SaveKey(), text));
        return;
    }
    // A cycle shortened since the save starts again at its beginning.
    interactiveIndex_ =
        data.interactiveIndex >= 0 && static_cast<std::size_t>(data.interactiveIndex) < cycle_.size()
            ? data.interactiveIndex
            : 0;
    if (std::optional<DateTime> when = DateTime::ParseIso(data.dateTime, true)) lastCompleted_ = *when;
}

// Called only when an event completes. Passing over a locked entry isn't stored by itself, so
// after a restart the loop may pass over it again.
void HouseActionsLoopService::Save() const {
    SaveData data{interactiveIndex_, lastCompleted_.ToIsoString()};
    Preferences::Current().SetString(SaveKey(), platform::Dump(data));
}

std::size_t HouseActionsLoopService::CycleSize() const {
    return cycle_.size();
}

bool HouseActionsLoopService::IsUnlocked(InteractiveType type) const {
    return trophyRoad_ && trophyRoad_->IsFeatureUnlocked(FeatureOf(type));
}

// Starts at once if any kind is unlocked, otherwise at the first unlock. With no trophy road
// nothing is unlocked and there is nothing to wait for, so the loop stays idle.
void HouseActionsLoopService::Initialize() {
    featureWaits_.Clear();
    std::weak_ptr<bool> alive = alive_;
    auto start = [this, alive] {
        auto token = alive.lock();
        if (!token || !*token) return;
        countdown_.Dispose();
        countdown_ =
            platform::Observables::Timer(kStartDelay).Subscribe([this, alive](const platform::Unit&) {
                auto token = alive.lock();
                if (token && *token) StartCooldown();
            });
    };
    for (InteractiveType type : kAllTypes) {
        if (IsUnlocked(type)) {
            start();
            return;
        }
    }
    if (!trophyRoad_) return;
    // Shared by the subscriptions below: the first unlock sets it, and a second one arriving
    // before the waits are cleared can't restart the start delay.
    auto started = std::make_shared<bool>(false);
    for (InteractiveType type : kAllTypes) {
        featureWaits_.Add(trophyRoad_->WaitFeatureUnlockObservable(FeatureOf(type))
                              .Where([](const bool& unlocked) { return unlocked; })
                              .Subscribe([this, alive, started, start](const bool&) {
                                  auto token = alive.lock();
                                  if (!token || !*token || *started) return;
                                  *started = true;
                                  // Released after this notification returns.
                                  if (platform::FrameLoop* loop = platform::FrameLoop::Current())
                                      loop->PostToMainThread([this, alive] {
                                          auto token = alive.lock();
                                          if (token && *token) featureWaits_.Clear();
                                      });
                                  start();
                              }));
    }
}

// Waits for what is left of the entry's delay: with a delay of 120 seconds and a completion 45
// seconds ago that is 75; after 300 seconds the difference of -180 becomes 0 and the entry is due
// at once.
void HouseActionsLoopService::StartCooldown() {
    countdown_.Dispose();
    if (cycle_.empty()) return;
    const InteractiveActionData& entry = cycle_[static_cast<std::size_t>(interactiveIndex_)];
    const double elapsed = (LocalNow() - lastCompleted_).TotalSeconds();
    const double remaining = std::max(0.0, static_cast<double>(entry.delayToActivate) - elapsed);
    std::weak_ptr<bool> alive = alive_;
    countdown_ = platform::Observables::Timer(remaining).Subscribe([this, alive](const platform::Unit&) {
        auto token = alive.lock();
        if (token && *token) OnEntryDue();
    });
}

void HouseActionsLoopService::OnEntryDue() {
    const InteractiveType type = cycle_[static_cast<std::size_t>(interactiveIndex_)].interactiveType;
    IHouseAction* action = IsUnlocked(type) ? GetAction(type) : nullptr;
    if (!action) {
        // A locked kind (or one this game has no event for) is passed over, measured from the same
        // completion, so an entry whose delay has passed already follows at once.
        Advance();
        StartCooldown();
        return;
    }
    // Set before isReady_, because a listener may call Run immediately, and Run without a current
    // event just hands the turn back.
    current_ = action;
    isReady_.SetValue(true);
}

// Wraps at the end: with 3 entries, 2 is followed by 0. The empty check prevents a division by
// zero when a forced event completes in a house without a cycle.
void HouseActionsLoopService::Advance() {
    if (cycle_.empty()) return;
    interactiveIndex_ = (interactiveIndex_ + 1) % static_cast<int>(cycle_.size());
}

// A paused event comes first, then a due one; with neither, the callback is called at once so the
// HUD flow isn't left waiting. The callback is taken out of onComplete_ before the call, so a Run
// made from inside it can store its own.
void HouseActionsLoopService::Run(std::function<void()> onComplete) {
    onComplete_ = std::move(onComplete);
    if (paused_) {
        current_ = std::exchange(paused_, nullptr);
        if (std::exchange(completedWhilePaused_, false)) {
            // It finished while another service held the turn.
            OnActionCompleted();
            return;
        }
        WatchCompletion(*current_);
        current_->Resume();
        return;
    }
    if (!current_) {
        if (auto callback = std::exchange(onComplete_, nullptr)) callback();
        return;
    }
    Log::Info(platform::Format("Current Action: {0}", TypeName(current_->InteractiveType())));
    // Subscribed before the start, because an event may complete inside its own Run, as
    // GhostHouseAction does when its feature is locked. That report would otherwise be missed and
    // the turn never given back.
    WatchCompletion(*current_);
    current_->Run();
}

// Accepts one completion per watch: handled silences the old subscription, which can outlive the
// event until the next loop turn. A report from a paused event is only noted for Run to finish,
// and one from an event that is neither paused nor current is ignored. The captured reference
// relies on actions_ owning the event.
void HouseActionsLoopService::WatchCompletion(IHouseAction& action) {
    completion_.Dispose();
    std::weak_ptr<bool> alive = alive_;
    auto handled = std::make_shared<bool>(false);
    completion_ = action.OnCompleted().Subscribe([this, alive, handled, &action](const bool&) {
        auto token = alive.lock();
        if (!token || !*token || *handled) return;
        if (paused_ == &action) {
            completedWhilePaused_ = true;
            *handled = true;
            return;
        }
        if (current_ != &action) return;
        *handled = true;
        OnActionCompleted();
    });
}

// lastCompleted_ is set before Save, which stores it, and before StartCooldown, which measures
// from it. The callback comes last, when the state is ready for another Run. A forced event moves
// the cycle on too: finished at index 1 of 3, it leaves index 2 next.
void HouseActionsLoopService::OnActionCompleted() {
    // The subscription that reported this is released after the notification, not from inside it.
    if (platform::FrameLoop* loop = platform::FrameLoop::Current()) {
        auto finished = std::make_shared<platform::Subscription>(std::move(completion_));
        loop->PostToMainThread([finished] { finished->Dispose(); });
    } else {
        completion_ = {};
    }
    isReady_.SetValue(false);
    current_ = nullptr;
    Advance();
    lastCompleted_ = LocalNow();
    Save();
    StartCooldown();
    if (auto callback = std::exchange(onComplete_, nullptr)) callback();
}

bool HouseActionsLoopService::CanPause() const {
    return current_ && current_->CanPause();
}

void HouseActionsLoopService::Pause() {
    if (!CanPause()) return;
    // The completion stays watched: an event that finishes meanwhile is finished on the resume.
    paused_ = std::exchange(current_, nullptr);
    // Cleared before the event's own Pause, so a completion reported from inside that call is kept
    // for the resume.
    completedWhilePaused_ = false;
    paused_->Pause();
}

// The first event of a kind wins if several are registered; null means there is none. The pointer
// stays owned by actions_.
IHouseAction* HouseActionsLoopService::GetAction(InteractiveType type) const {
    for (const auto& action : actions_)
        if (action->InteractiveType() == type) return action.get();
    return nullptr;
}

bool HouseActionsLoopService::CanForceAction(InteractiveType /*type*/) const {
    return !current_ && !paused_;
}

// Doesn't check the unlock, so a locked kind can become current and it is up to the event's Run to
// decline. False when an event is current or paused, or the kind has no event.
bool HouseActionsLoopService::TryForceAction(InteractiveType type) {
    Log::Info(std::string("current action: ") + (current_ ? "False" : "True"));
    if (current_ || paused_) return false;
    IHouseAction* action = GetAction(type);
    if (!action) return false;
    // Otherwise the waiting entry could come due and replace the forced event in current_.
    // OnActionCompleted starts the countdown again.
    countdown_.Dispose();
    current_ = action;
    isReady_.SetValue(true);
    return true;
}

void HouseActionsLoopService::Dispose() {
    countdown_.Dispose();
    featureWaits_.Clear();
    completion_.Dispose();
}

}  // namespace hw::life
