/*
 * Plays one situation at a time on an object found in the current house. Run draws the object
 * through a shuffled pass of kinds, shows the notice and activates the object with its data and a
 * result callback. The object reports back to OnResult, which books the money of a failed
 * situation, clears the state and publishes onCompleted_. In between, this class answers the
 * object's question whether play is interrupted and forwards clicks, tooltips and queries to it
 * through current_, a weak reference that may be empty at any time.
 */
#include "life/house_events/SituationHouseAction.h"

#include <algorithm>
#include <string>
#include <utility>

#include "core/economy/MoneyController.h"
#include "core/house/HouseIndexContainer.h"
#include "events/GraphsActionSystemController.h"
#include "house/House.h"
#include "house/HousesContainer.h"
#include "house/areas/Area.h"
#include "house/areas/AreasController.h"
#include "house/rooms/InteractiveObject.h"
#include "house/rooms/RoomObject.h"
#include "house/rooms/RoomObjectHandler.h"
#include "house/settings/HouseSettings.h"
#include "house/settings/SettingsContainer.h"
#include "life/house_events/SituationInteractiveObject.h"
#include "life/interaction/IStatChangeVisuals.h"
#include "life/lose/LoseConditionService.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/runtime/Log.h"
#include "platform/runtime/Random.h"
#include "platform/runtime/TextFormat.h"
#include "progression/TrophyRoadController.h"
#include "services/analytics/AnalyticsController.h"
#include "ui/camera/CameraController.h"
#include "ui/popups/PopupManager.h"
#include "ui/screens/GameScreen.h"
#include "ui/screens/ScreenManager.h"
#include "ui/views/SituationActionsNotificationView.h"

namespace hw::life {

using platform::Log;

namespace {

const SituationsSettings* CurrentHouseSituations() {
    const house::HouseSettings* settings =
        house::SettingsContainer::Instance().GetSettings(core::HouseIndexContainer::Instance().HouseIndex());
    return settings ? settings->situationsSettings.Get() : nullptr;
}

}  // namespace

SituationHouseAction::SituationHouseAction(std::shared_ptr<progression::TrophyRoadController> trophyRoad,
                                           std::shared_ptr<core::MoneyController> money,
                                           std::shared_ptr<services::AnalyticsController> analytics,
                                           std::shared_ptr<events::GraphsActionSystemController> graphs,
                                           std::shared_ptr<ui::PopupManager> popups,
                                           std::shared_ptr<LoseConditionService> lose,
                                           std::shared_ptr<ui::ScreenManager> screens,
                                           const SituationsSettings* settings)
    : trophyRoad_(std::move(trophyRoad)),
      money_(std::move(money)),
      analytics_(std::move(analytics)),
      graphs_(std::move(graphs)),
      popups_(std::move(popups)),
      lose_(std::move(lose)),
      screens_(std::move(screens)) {
    if (!settings) settings = CurrentHouseSituations();
    if (settings) {
        for (const SituationData& data : settings->situationsDataForHouse) {
            // Each kind once; a ring that could never run out would hold the loop for good.
            if (data.situationType == SituationType::None || GetSituationData(data.situationType)) continue;
            // The negated test also rejects NaN, which a check for <= 0 would let through.
            if (!(data.appearTimer > 0)) {
                Log::Warning(
                    platform::Format("[SituationHouseAction] The situation {0} has no time to fix it",
                                     std::string(EnumName(data.situationType))));
                continue;
            }
            situations_.push_back(data);
        }
    }
    if (ui::SituationActionsNotificationView* notice = Notice()) {
        // The notice belongs to the screen and may outlive this object, so its hook checks the
        // token before it touches this.
        std::weak_ptr<bool> alive = alive_;
        notice->Hook([this, alive] {
            if (auto token = alive.lock(); token && *token) FocusOnCurrent();
        });
        // Clears a notification that may still be on the screen and starts with the notice hidden
        // until Run shows it.
        notice->RemoveNotification();
        notice->Hide(true);
    }
    instance_ = this;
    Publish(this);
}

// Looked up anew at each use, and null while there is no game screen or it lacks the view, so
// callers check the result.
ui::SituationActionsNotificationView* SituationHouseAction::Notice() const {
    ui::GameScreen* screen = screens_ ? screens_->GetScreen<ui::GameScreen>() : nullptr;
    return screen ? screen->GetView<ui::SituationActionsNotificationView>() : nullptr;
}

void SituationHouseAction::FocusOnCurrent() {
    if (SituationInteractiveObject* object = current_.Get())
        ui::CameraController::FocusOn(object->transform().position(), kFocusSeconds);
    // The press is passed on to the notice even when no object is left for the camera to turn to.
    if (ui::SituationActionsNotificationView* notice = Notice()) notice->Button_OnClick();
}

// The token goes false first, so a result or a press that arrives during Dispose is ignored.
SituationHouseAction::~SituationHouseAction() {
    *alive_ = false;
    Dispose();
    Withdraw(this);
    if (instance_ == this) instance_ = nullptr;
}

// The pointer leads into situations_, which is filled only in the constructor, so it stays valid
// as long as this object does.
const SituationData* SituationHouseAction::GetSituationData(SituationType type) const {
    for (const SituationData& data : situations_)
        if (data.situationType == type) return &data;
    return nullptr;
}

// Pausing is allowed only while a lose reason is set; without the lose service the answer is no.
bool SituationHouseAction::CanPause() const {
    return lose_ && lose_->LoseReason().Value() != LoseReasonType::None;
}

void SituationHouseAction::Reshuffle() {
    shuffled_.Refill(situations_, [](const SituationData& data) { return data.situationType; });
}

// Kinds are tried in shuffled order, and one that no object offers stays in the pass. Among
// several objects of the same kind the first in the list is taken.
SituationInteractiveObject* SituationHouseAction::TakeType(
    const std::vector<SituationInteractiveObject*>& found) {
    return shuffled_.Take(found,
                          [](const SituationInteractiveObject& object) { return object.situationType; });
}

SituationInteractiveObject* SituationHouseAction::GetSituationInteractiveObject() {
    auto* houses = house::HousesContainer::Instance();
    house::House* house = houses ? houses->CurrentHouse() : nullptr;
    house::AreasController* areas = house ? house->AreasController() : nullptr;
    if (!areas) return nullptr;
    std::vector<SituationInteractiveObject*> found;
    for (house::Area* area : areas->Areas())
        if (area)
            for (const auto& handler : area->RoomObjectsHandlers())
                if (house::RoomObject* piece = handler ? handler->RoomObject() : nullptr)
                    piece->gameObject().GetComponentsInChildren(found);
    // Shuffled on first use, so a house that never plays a situation draws nothing from the game's random.
    if (shuffled_.Empty()) Reshuffle();
    if (SituationInteractiveObject* object = TakeType(found)) return object;
    // The remaining kinds may have no object in the house. If the pass holds only B and the house
    // offers only A, the first draw fails and a new pass over all kinds finds A. Null after that
    // means that no configured kind is present.
    Reshuffle();
    return TakeType(found);
}

// Used when nothing was started: no result is raised or recorded, and the tutorial flag does not
// carry over to the next Run.
void SituationHouseAction::Complete() {
    isTutorial_ = false;
    onCompleted_.OnNext(false);
}

void SituationHouseAction::Run() {
    if (!trophyRoad_ || !trophyRoad_->IsFeatureUnlocked(core::TrophyRoadUnlockFeatureType::Situations)) {
        Complete();
        return;
    }
    SituationInteractiveObject* object = GetSituationInteractiveObject();
    if (!object) {
        Log::Info("no situation object");
        Complete();
        return;
    }
    const SituationData* data = GetSituationData(object->situationType);
    if (!data) {
        Log::Info("no data: " + std::string(EnumName(object->situationType)));
        Complete();
        return;
    }
    if (isTutorial_) object->SetTutorialState(true);
    if (ui::SituationActionsNotificationView* notice = Notice()) {
        notice->Initialize();
        notice->Show(false);
    }
    if (analytics_) analytics_->RecordSituation("start");
    // Set before Activate, because OnResult finds the object, and through it the money data, by
    // way of current_.
    current_ = platform::WeakRef<SituationInteractiveObject>(object);
    isActive_.SetValue(true);
    std::weak_ptr<bool> alive = alive_;
    // The object keeps both callbacks and could call them after this one is gone, hence the token
    // in each. A dead token reads as not interrupted.
    object->isInterrupted = [this, alive] {
        auto token = alive.lock();
        return token && *token && IsInterrupted();
    };
    object->Activate(*data, [this, alive](SituationResultType result) {
        auto token = alive.lock();
        if (token && *token) OnResult(result);
    });
}

bool SituationHouseAction::IsInterrupted() const {
    return (graphs_ && graphs_->IsGraphActive().Value()) || (popups_ && popups_->HasActivePopup().Value());
}

void SituationHouseAction::OnResult(SituationResultType result) {
    // Cleared before the event below, so its listeners already see the situation as inactive,
    // while current_ still points to the object.
    isActive_.SetValue(false);
    onCompleteSituation_.Invoke(result);
    if (analytics_)
        analytics_->RecordSituation(platform::Format("complete_result_{0}", std::string(EnumName(result))));
    SituationInteractiveObject* object = current_.Get();
    const SituationData* data = object ? GetSituationData(object->situationType) : nullptr;
    // Only running out of time and bad luck move money. Success, and a situation whose object no
    // longer exists, skip this block.
    if (money_ && data && object &&
        (result == SituationResultType::NoTimeLeft || result == SituationResultType::Unluck)) {
        const bool noTime = result == SituationResultType::NoTimeLeft;
        // Each failure has its own amount, placement and label: NoTimeLeft takes noActionMoney,
        // Unluck takes noFixMoney. The amount goes on with the sign it has in the settings.
        const int amount = noTime ? data->noActionMoney : data->noFixMoney;
        money_->AddMoney(noTime ? kNoTimePlacement : kUnluckPlacement, amount, object->transform().position(),
                         true);
        // What it cost, over the piece.
        if (IStatChangeVisuals* cards = IStatChangeVisuals::Current())
            cards->ShowMoneyChange(object->transform(),
                                   noTime ? data->noActionLocalizedLabel : data->noFixedLocalizedLabel,
                                   amount, false);
    }
    if (object) object->SetTutorialState(false);
    // Everything is reset before onCompleted_ fires, so a listener may call Run again at once
    // without its new state being wiped here.
    current_ = {};
    if (ui::SituationActionsNotificationView* notice = Notice()) notice->RemoveNotification();
    isTutorial_ = false;
    // RvSuccess counts as a success like the plain one; every other result reports false.
    onCompleted_.OnNext(result == SituationResultType::Success || result == SituationResultType::RvSuccess);
}

// A running situation counts as active only while the feature is unlocked as well.
bool SituationHouseAction::IsActive() const {
    return isActive_.Value() && trophyRoad_ &&
           trophyRoad_->IsFeatureUnlocked(core::TrophyRoadUnlockFeatureType::Situations);
}

house::InteractiveObject* SituationHouseAction::InteractiveObjectToBreak() const {
    SituationInteractiveObject* object = current_.Get();
    return object ? object->InteractiveObjectToBreak() : nullptr;
}

bool SituationHouseAction::IsPersonAtSituation(const people::Person* person) const {
    SituationInteractiveObject* object = current_.Get();
    return object && object->IsPersonAtSituation(person);
}

// Without a current object, or with one that has nothing to break, no tooltip appears.
void SituationHouseAction::ShowTooltip(const std::string& text) {
    if (house::InteractiveObject* broken = InteractiveObjectToBreak())
        tooltip_.ShowOnScene(broken->ViewsPoint().position(), text);
}

void SituationHouseAction::HandlePersonClick() {
    if (SituationInteractiveObject* object = current_.Get()) object->HandlePersonClick();
}

void SituationHouseAction::Dispose() {
    if (ui::SituationActionsNotificationView* notice = Notice()) {
        // Takes the press handler off the notice, which stays with the screen after this object is
        // done.
        notice->Hook(nullptr);
        notice->RemoveNotification();
    }
    // A situation still running is shut down through its object before the reference is dropped.
    if (SituationInteractiveObject* object = current_.Get()) object->Dispose();
    current_ = {};
    tooltip_.Hide();
}

}  // namespace hw::life
