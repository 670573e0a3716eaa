// The guidance of the first-time steps, in play order.

#include <utility>

#include "core/events/IGraphActivity.h"
#include "core/progression/ITrophyRoadFeatureCatalog.h"
#include "core/progression/TrophyRoadRewardPayloads.h"
#include "house/House.h"
#include "house/HousesContainer.h"
#include "house/areas/AreasController.h"
#include "house/buying/BuyAreaController.h"
#include "house/buying/BuyAreaGroundButtonView.h"
#include "house/buying/BuyAreaPopup.h"
#include "life/hudflow/FtueHouseView.h"
#include "life/hudflow/IRoomsBuildingUnlocker.h"
#include "people/household/HousePeopleContainer.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/runtime/Log.h"
#include "platform/runtime/TextFormat.h"
#include "progression/EnergyController.h"
#include "progression/TrophyRoadController.h"
#include "progression/TrophyRoadPopupController.h"
#include "tutorials/ftue/TutorialComeInHouse.h"
#include "tutorials/ftue/TutorialGoButton.h"
#include "tutorials/ftue/TutorialGoButton2.h"
#include "tutorials/ftue/TutorialGoUntilJobFound.h"
#include "tutorials/ftue/TutorialRoomUnlock.h"
#include "tutorials/ftue/TutorialSequenceGoals.h"
#include "tutorials/ftue/TutorialSequenceGoals2.h"
#include "tutorials/ftue/TutorialSequenceGoals3.h"
#include "tutorials/ftue/TutorialTrophyRoad.h"
#include "tutorials/ftue/TutorialTrophyRoadClose.h"
#include "tutorials/ftue/TutorialTrophyRoadOpenAndClaimJobCenter.h"
#include "tutorials/ftue/TutorialWorkCareer.h"
#include "ui/camera/CameraController.h"
#include "ui/popups/PopupManager.h"
#include "ui/popups/ScenePopups.h"
#include "ui/popups/TutorialWorkPopup.h"
#include "work/popup/WorkPopupController.h"
#include "work/tasks/WorkTasksController.h"

namespace hw::tutorials {

using Pointer = FtueGuide::Pointer;

namespace {

// The tutorial points of the house the family lives in; nullptr when its model has none.
const life::FtueHouseView* CurrentFtueHouseView() {
    // Looked up afresh on each call, so a caller gets the view of the house that is current at
    // that moment. The result is null when there is no container, no current house or no such
    // component.
    house::HousesContainer* houses = house::HousesContainer::Instance();
    house::House* current = houses ? houses->CurrentHouse() : nullptr;
    return current ? current->GetComponentInChildren<life::FtueHouseView>(true) : nullptr;
}

// The camera goes to the house's tutorial point.
void MoveCameraToTutorialPoint(const std::string& who) {
    const life::FtueHouseView* view = CurrentFtueHouseView();
    // Both the view and its move point are optional. Without either one the camera is left alone
    // and the calling step carries on, so a house model with no tutorial setup cannot stall the
    // sequence.
    if (view == nullptr || view->CameraMovePoint == nullptr) {
        platform::Log::Info(platform::Format("[{0}] the house has no tutorial point; the camera stays", who));
        return;
    }
    ui::CameraController::FocusOn(view->CameraMovePoint->transform().position(), view->CameraMoveSpeed);
}

}  // namespace

// --- 1 ---------------------------------------------------------------------------------------------------

TutorialComeInHouse::TutorialComeInHouse(std::shared_ptr<platform::IObjectResolver> scene)
    : FtueGuidedStep("TutorialComeInHouse", std::move(scene)) {}

// The camera move is only started here; the step itself ends at the tap. The alert object is
// optional, and the one switched on here is captured so that the tap hides that same object,
// whichever house is current by then.
void TutorialComeInHouse::Play() {
    MoveCameraToTutorialPoint(name_);
    const life::FtueHouseView* view = CurrentFtueHouseView();
    platform::GameObject* alert = view ? view->TapToContinueAlert : nullptr;
    if (alert) alert->SetActive(true);
    guide_.TapToContinue("ftue_come_in_house", [this, alert] {
        if (alert) alert->SetActive(false);
        Done();
    });
}

// --- 2 ---------------------------------------------------------------------------------------------------

TutorialGoButton::TutorialGoButton(std::shared_ptr<progression::EnergyController> energy,
                                   std::shared_ptr<core::IGraphActivity> graphs,
                                   std::shared_ptr<platform::IObjectResolver> scene)
    : FtueGuidedStep("TutorialGoButton", std::move(scene)),
      energy_(std::move(energy)),
      graphs_(std::move(graphs)) {}

TutorialGoButton::~TutorialGoButton() {
    // Left before the free event ended: the energy is paid again from the next press on.
    EndFreeStory();
}

// Any free mode left from an earlier run of this step is closed first, so a replay starts with one
// watch and one matching ToggleFreeStory(true). Without the energy controller or the graph
// activity the hand still points, but the event is not made free.
void TutorialGoButton::Play() {
    EndFreeStory();
    if (energy_ && graphs_) {
        // The mode and both flags are set before subscribing, because the subscription can call
        // the lambda straight away with the current value. With eventPlaying_ false, a replayed
        // "not active" does nothing; a later true then false sets the flag and ends the free mode.
        energy_->ToggleFreeStory(true);
        freeStory_ = true;
        eventPlaying_ = false;
        // The watch replays the current flag: an event already under way is the one that ends it.
        eventWatch_ = graphs_->IsGraphActive().Subscribe([this](const bool& active) {
            if (active) {
                eventPlaying_ = true;
            } else if (eventPlaying_) {
                EndFreeStory();
            }
        });
    }
    // Done does not end the free mode. The sequence moves on once the press is handled, while the
    // watch stays subscribed until the event finishes or the step is destroyed.
    PointAtEventButton("ftue_go_button", [this] { Done(); });
}

// Reached from Play, the watch and the destructor, so it has to bear repeated calls. The exchange
// lets only the first call after a start through, which gives one ToggleFreeStory(false) for each
// ToggleFreeStory(true).
void TutorialGoButton::EndFreeStory() {
    eventWatch_.Dispose();
    if (!std::exchange(freeStory_, false)) return;
    eventPlaying_ = false;
    if (energy_) energy_->ToggleFreeStory(false);
}

// --- 3, 8, 10 --------------------------------------------------------------------------------------------

TutorialSequenceGoals::TutorialSequenceGoals(std::shared_ptr<platform::IObjectResolver> scene)
    : FtueGuidedStep("TutorialSequenceGoals", std::move(scene)) {}

// The three goal steps run the same helper and differ only in their text key, so a change to how
// the goal is pointed at belongs in PointAtStoryGoal.
void TutorialSequenceGoals::Play() {
    PointAtStoryGoal("ftue_sequence_goals");
}

TutorialSequenceGoals2::TutorialSequenceGoals2(std::shared_ptr<platform::IObjectResolver> scene)
    : FtueGuidedStep("TutorialSequenceGoals2", std::move(scene)) {}

void TutorialSequenceGoals2::Play() {
    PointAtStoryGoal("ftue_sequence_goals_2");
}

TutorialSequenceGoals3::TutorialSequenceGoals3(std::shared_ptr<platform::IObjectResolver> scene)
    : FtueGuidedStep("TutorialSequenceGoals3", std::move(scene)) {}

void TutorialSequenceGoals3::Play() {
    PointAtStoryGoal("ftue_sequence_goals_3");
}

// --- 4 ---------------------------------------------------------------------------------------------------

TutorialTrophyRoad::TutorialTrophyRoad(std::shared_ptr<platform::IObjectResolver> scene)
    : FtueGuidedStep("TutorialTrophyRoad", std::move(scene)) {}

// ShowMilestone may be suspended, and the popup controller may still hold its callback, when the
// step goes away. Both keep a weak reference to this token and test it before they touch the step.
TutorialTrophyRoad::~TutorialTrophyRoad() {
    *alive_ = false;
}

// The step can play more than once. A showcaseDone_ left true by an earlier run would end the
// showcase wait at once, before the list had moved.
void TutorialTrophyRoad::Play() {
    showcaseDone_ = false;
    WhenHouseIsFree([this] {
        guide_.PointAt(kTrophyRoadButton, Pointer::HandBelow, "ftue_trophy_road", [this] {
            // The pointing can also end without a press. No road is opening in that case, so
            // waiting for it would only hold up the sequence.
            if (!guide_.WasPressed()) {
                Done();
                return;
            }
            guide_.WaitFor([] { return IsShown(kTrophyRoadClose); }, kShowcaseSeconds,
                           [this] { ShowMilestone().Forget(); });
        });
    });
}

// Runs as a detached coroutine, so the step can be destroyed while it is suspended. The weak token
// is a local of the coroutine and outlives the step, which makes it the one thing to read first
// after the await.
platform::Task<> TutorialTrophyRoad::ShowMilestone() {
    std::weak_ptr<bool> alive = alive_;
    std::shared_ptr<ui::ScenePopups> popups = Find<ui::ScenePopups>();
    // The wait before this call ends either when the road is shown or when its time is up, so the
    // close button is checked again to tell the two apart.
    if (!popups || !IsShown(kTrophyRoadClose)) {
        platform::Log::Info("[TutorialTrophyRoad] the trophy road did not open; the step goes on");
        Done();
        co_return;
    }
    // The road is open already: its own handle comes back.
    ui::IPopupService::HandlePtr handle = co_await popups->ShowAsync(ui::PopupId::TrophyRoad);
    // No member may be used before this check, since the step may be gone after the await. It
    // returns without Done because a step that was left must not call back.
    if (alive.expired() || !*alive.lock()) co_return;
    auto controller = handle ? handle->GetController<progression::TrophyRoadPopupController>() : nullptr;
    if (!controller) {
        Done();
        co_return;
    }
    // The showcase calls back when its glide and pulse are over; it is not waited for beyond that.
    guide_.WaitFor([this] { return showcaseDone_; }, kShowcaseSeconds, [this] { Done(); });
    // The callback only raises the flag; Done is reached through the wait above. The step
    // therefore ends once, whether the showcase reports in time or the limit of 10 seconds passes,
    // and a report after that has no effect on the sequence.
    controller->ScrollToMilestone([this, alive] {
        if (auto token = alive.lock(); token && *token) showcaseDone_ = true;
    });
}

// --- 5 ---------------------------------------------------------------------------------------------------

TutorialTrophyRoadClose::TutorialTrophyRoadClose(std::shared_ptr<platform::IObjectResolver> scene)
    : FtueGuidedStep("TutorialTrophyRoadClose", std::move(scene)) {}

void TutorialTrophyRoadClose::Play() {
    // Over the open road the focus window says it all: no line covers the road's cards.
    guide_.PointAt(kTrophyRoadClose, Pointer::Focus, "", [this] {
        // Moves the camera back to the tutorial point, as at the first step, before the next step
        // starts. This happens however the pointing ended, since WasPressed is not asked.
        MoveCameraToTutorialPoint(name_);
        Done();
    });
}

// --- 6 ---------------------------------------------------------------------------------------------------

TutorialGoButton2::TutorialGoButton2(std::shared_ptr<platform::IObjectResolver> scene)
    : FtueGuidedStep("TutorialGoButton2", std::move(scene)) {}

// The wait comes first so that the hand does not appear while an event plays or a popup is still
// up.
void TutorialGoButton2::Play() {
    WhenHouseIsFree([this] { PointAtEventButton("ftue_go_button_2", [this] { Done(); }); });
}

// --- 7 ---------------------------------------------------------------------------------------------------

TutorialRoomUnlock::TutorialRoomUnlock(std::shared_ptr<life::IRoomsBuildingUnlocker> roomsBuilding,
                                       std::shared_ptr<platform::IObjectResolver> scene)
    : FtueGuidedStep("TutorialRoomUnlock", std::move(scene)), roomsBuilding_(std::move(roomsBuilding)) {}

namespace {

// Walks from the houses container down to the buying controller and gives null as soon as one link
// is absent. Callers must check the result, and should call again later instead of keeping the
// pointer.
house::BuyAreaController* Buying() {
    house::HousesContainer* houses = house::HousesContainer::Instance();
    house::House* current = houses ? houses->CurrentHouse() : nullptr;
    return current && current->AreasController() ? current->AreasController()->BuyAreaController() : nullptr;
}

}  // namespace

void TutorialRoomUnlock::Play() {
    // Buying opens first: the step's lasting effect does not wait for the player.
    if (roomsBuilding_) roomsBuilding_->UnlockRoomsBuilding();
    // Only the pointing waits for a free house. When the step is left during this wait, buying has
    // already been opened, and the next visit calls the unlocker again before it points.
    WhenHouseIsFree([this] {
        house::BuyAreaController* buying = Buying();
        house::BuyAreaGroundButtonView* ground = buying ? buying->BuyAreaGroundButtonView() : nullptr;
        guide_.PointAtScene(
            ground ? &ground->transform() : nullptr, "ftue_room_unlock",
            [] {
                // This condition is evaluated later than the setup, so the controller and the
                // popup are looked up again instead of captured.
                house::BuyAreaController* now = Buying();
                const ui::PopupManager* popups = ui::PopupManager::Instance();
                house::BuyAreaPopup* popup = popups ? popups->GetPopup<house::BuyAreaPopup>() : nullptr;
                // Either sign counts as the player's tap: a purchase under way or the buying popup
                // on screen. The popup must also be active, since merely finding one does not show
                // that it is open.
                return (now && now->IsPurchaseInProgress()) ||
                       (popup && popup->gameObject().activeInHierarchy());
            },
            kPointSeconds, [this] { Done(); });
    });
}

// --- 9 ---------------------------------------------------------------------------------------------------

TutorialGoUntilJobFound::TutorialGoUntilJobFound(std::shared_ptr<platform::IObjectResolver> scene)
    : FtueGuidedStep("TutorialGoUntilJobFound", std::move(scene)) {}

// Stops at the first person with work. A scene without the work controller or the household gives
// false, so the caller cannot rely on this alone to finish and needs its limit on pointings.
bool TutorialGoUntilJobFound::AnyoneHasAJob() const {
    people::HousePeopleContainer* household = people::HousePeopleContainer::Instance();
    std::shared_ptr<work::WorkTasksController> work = Find<work::WorkTasksController>();
    if (!work || !household) return false;
    for (int id : household->GetAllHousePeopleIds())
        if (work->HasPersonWork(id)) return true;
    return false;
}

// Resetting the count gives a replayed step its full number of pointings again.
void TutorialGoUntilJobFound::Play() {
    pointed_ = 0;
    PointAgain();
}

// Forms a loop through callbacks: wait for a free house, check, point, and come back here after
// the press. Each round waits for the running event to end, so a job found in it is seen by the
// next check.
void TutorialGoUntilJobFound::PointAgain() {
    WhenHouseIsFree([this] {
        // With no job found and each pointing pressed, pointed_ climbs from 0 to 5 and the sixth
        // check ends the step. WasPressed is read only after this step has pointed at least once,
        // as before that it would say nothing about this step. A pointing that ended unpressed
        // stops the loop.
        if (AnyoneHasAJob() || pointed_ >= kMostEvents || (pointed_ > 0 && !guide_.WasPressed())) {
            Done();
            return;
        }
        ++pointed_;
        // The next look is once the event the press played is over.
        PointAtEventButton("ftue_go_until_job_found", [this] { PointAgain(); });
    });
}

// --- 11 --------------------------------------------------------------------------------------------------

TutorialTrophyRoadOpenAndClaimJobCenter::TutorialTrophyRoadOpenAndClaimJobCenter(
    std::shared_ptr<platform::IObjectResolver> scene)
    : FtueGuidedStep("TutorialTrophyRoadOpenAndClaimJobCenter", std::move(scene)) {}

// The index is the reward's position in RewardData, which is how the free cards are named: index 3
// gives ".../FreeCards/Free3/Body/Button". A negative index must be ruled out by the caller.
std::string TutorialTrophyRoadOpenAndClaimJobCenter::FreeCardButton(int pointIndex) {
    return platform::Format("Popups/TrophyRoadPopup/Frame/Body/List/Content/FreeCards/Free{0}/Body/Button",
                            pointIndex);
}

// Gives the position of the first reward whose payload unlocks the work career, or -1 when there
// is none. TryGetPayload must succeed before unlock is read, so the order of the two tests
// matters.
int TutorialTrophyRoadOpenAndClaimJobCenter::JobCenterIndex(const progression::TrophyRoadController& road) {
    const auto& points = road.RewardData();
    for (std::size_t i = 0; i < points.size(); ++i) {
        const core::FeatureUnlockRewardPayload* unlock = nullptr;
        if (points[i].TryGetPayload(false, unlock) &&
            unlock->featureType == core::TrophyRoadUnlockFeatureType::WorkCareer)
            return static_cast<int>(i);
    }
    return -1;
}

void TutorialTrophyRoadOpenAndClaimJobCenter::Play() {
    WhenHouseIsFree([this] {
        guide_.PointAt(kTrophyRoadButton, Pointer::HandBelow, "ftue_trophy_road_job_center", [this] {
            // Without a press the road was not opened from here, so neither the claim nor the
            // close button is pointed at and the step ends.
            if (!guide_.WasPressed()) {
                Done();
                return;
            }
            // The road glides to the first reward waiting; the claim is pointed at once it lies still.
            guide_.After(2.5, [this] { ClaimOrClose(); });
        });
    });
}

void TutorialTrophyRoadOpenAndClaimJobCenter::ClaimOrClose() {
    std::shared_ptr<progression::TrophyRoadController> road = Find<progression::TrophyRoadController>();
    // A missing controller and a road without the job center both become -1, so the one test on
    // index below covers both.
    const int index = road ? JobCenterIndex(*road) : -1;
    // The index test has to stay first: it keeps a null road and a -1 index away from the calls
    // after it. The score limit is inclusive, so a reward at 100 can be claimed with 100 but not
    // with 99.
    const bool claimable =
        index >= 0 && !road->IsTrophyRoadCollected(index) &&
        road->CurrentTrophyScore() >= road->RewardData()[static_cast<std::size_t>(index)].scoreCountToUnlock;
    if (!claimable) {
        platform::Log::Info("[TutorialTrophyRoadOpenAndClaimJobCenter] the job center cannot be claimed yet");
        Close();
        return;
    }
    // Close follows however the pointing ended, so a reward left unclaimed does not hold up the
    // sequence.
    guide_.PointAt(FreeCardButton(index), Pointer::Focus, "", [this] { Close(); });
}

void TutorialTrophyRoadOpenAndClaimJobCenter::Close() {
    // The claim's reward card comes first; the close once the road is the popup on top again.
    guide_.WaitFor(
        [] {
            const ui::PopupManager* popups = ui::PopupManager::Instance();
            // Having no popup manager or no current popup also ends the wait, since no reward card
            // is left to sit through then.
            return !popups || !popups->CurrentPopup() || IsShown(kTrophyRoadClose);
        },
        kFreeHouseSeconds,
        [this] {  // Over the open road the focus window says it all: no line covers the road's cards.
            guide_.PointAt(kTrophyRoadClose, Pointer::Focus, "", [this] { Done(); });
        });
}

// --- 12 --------------------------------------------------------------------------------------------------

TutorialWorkCareer::TutorialWorkCareer(std::shared_ptr<platform::IObjectResolver> scene)
    : FtueGuidedStep("TutorialWorkCareer", std::move(scene)) {}

void TutorialWorkCareer::Play() {
    std::shared_ptr<work::WorkPopupController> workPopup = Find<work::WorkPopupController>();
    people::HousePeopleContainer* household = people::HousePeopleContainer::Instance();
    // The change-person tutorial needs someone to change to, so it is prepared only for a
    // household of two or more.
    if (workPopup && household && household->GetAllHousePeopleIds().size() > 1) {
        workPopup->ChangePersonTutorialActivity(true);
        workPopup->ActivateChangePersonTutorial();
    }
    // The controller is captured by value, which keeps it alive through the wait. Each way out of
    // this step from here on goes through Finish, not straight to Done, because Finish sets the
    // change-person activity back to true.
    WhenHouseIsFree([this, workPopup] {
        // The work button opens with the job center: before that there is nothing to press.
        const core::ITrophyRoadFeatureCatalog* features = core::ITrophyRoadFeatureCatalog::Current();
        // Read after the wait, not at the start of the step, so an unlock that happens while the
        // house is busy still counts.
        if (!features || !features->IsFeatureUnlocked(core::TrophyRoadUnlockFeatureType::WorkCareer)) {
            platform::Log::Info("[TutorialWorkCareer] the work career is not open; the step ends");
            Finish();
            return;
        }
        // Switched off just before the hand points at the work button; Finish switches it on
        // again.
        if (workPopup) workPopup->ChangePersonTutorialActivity(false);
        guide_.PointAt(kWorkButton, Pointer::Focus, "ftue_work_career", [this] {
            if (!guide_.WasPressed()) {
                Finish();
                return;
            }
            guide_.WaitFor([] { return IsShown("Popups/WorkPopup"); }, kPopupSeconds, [this] { Explain(); });
        });
    });
}

// Called when the work popup is shown or when the wait for it runs out. It shows the explanation
// popup and keeps the step open until that popup closes or kReadSeconds have passed.
void TutorialWorkCareer::Explain() {
    ui::PopupManager* popups = ui::PopupManager::Instance();
    ui::TutorialWorkPopup* popup = popups ? popups->ShowPopup<ui::TutorialWorkPopup>() : nullptr;
    if (popup == nullptr) {
        platform::Log::Info("[TutorialWorkCareer] no TutorialWorkPopup; the step ends");
        Finish();
        return;
    }
    // The popup is not owned here and may be destroyed while the step waits, so the condition
    // holds a weak reference instead of the raw pointer.
    platform::WeakRef<ui::TutorialWorkPopup> shown(popup);
    guide_.WaitFor(
        [shown] {
            ui::TutorialWorkPopup* open = shown.Get();
            // A destroyed popup and one that is merely hidden both count as closed.
            return open == nullptr || !open->gameObject().activeInHierarchy();
        },
        kReadSeconds, [this] { Finish(); });
}

// The controller is looked up again because not all callers have it at hand. Without it the step
// still completes.
void TutorialWorkCareer::Finish() {
    if (auto workPopup = Find<work::WorkPopupController>()) workPopup->ChangePersonTutorialActivity(true);
    Done();
}

}  // namespace hw::tutorials
