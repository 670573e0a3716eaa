/*
 * Offers the pets the player doesn't own, one at a time, through the HUD's buy button. Initialize
 * builds the queue, and WaitForEntry holds its front entry until the feature is unlocked and the
 * delay since the last purchase is over; ShowOffer then wires the button for hard currency or
 * videos. Both ways end in BuyPet, which takes the entry off the queue and waits for the next. Tap
 * handlers disable the button during a purchase, so a path that ends without one has to enable it
 * again. Feature, timer and video callbacks check a token that Dispose replaces.
 */
#include "hud/BuyPetsButtonViewController.h"

#include <algorithm>
#include <utility>

#include "core/economy/HardCurrencyController.h"
#include "core/economy/HardCurrencySettings.h"
#include "core/economy/INotEnoughFlow.h"
#include "core/feedback/UIButtonManager.h"
#include "core/house/IRentVisit.h"
#include "core/time/TimeProviderRegistry.h"
#include "hud/BuyPetView.h"
#include "people/pets/Pet.h"
#include "people/pets/PetsController.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/runtime/Observables.h"
#include "platform/runtime/Preferences.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "progression/TrophyRoadController.h"
#include "services/ads/AdsSkipTicketsController.h"
#include "services/ads/MultiRewardVideoHandler.h"
#include "services/ads/RewardVideoController.h"
#include "ui/camera/CameraController.h"
#include "ui/camera/FollowCameraHandler.h"
#include "ui/camera/FreeCameraHandler.h"
#include "ui/screens/GameScreen.h"
#include "ui/screens/ScreenManager.h"

namespace hw::hud {

namespace {

constexpr float kCameraFlySeconds = 1.0f;

// The placement whose count holds the videos watched toward a kind.
std::string WatchPlacement(core::PetType petType) {
    return "pet_" + std::string(core::EnumName(petType));
}

// Names the placement a video is shown under. The watch count is kept under the other prefix, so
// the two strings are not interchangeable.
std::string VideoPlacement(core::PetType petType) {
    return "add_pet_" + std::string(core::EnumName(petType));
}

std::int32_t RequiredVideos(const people::PetData& entry) {
    // A cost of zero or less counts as one video, so a single watch completes the offer.
    return std::max(entry.rewardVideosCost, 1);
}

platform::DateTime UtcNow() {
    return core::TimeProviderRegistry::Provider()->UtcNow();
}

platform::DateTime LoadLastPetUnlockTime() {
    const std::string text =
        platform::Preferences::Current().GetString(BuyPetsButtonViewController::kLastPetUnlockTimeKey);
    std::optional<platform::DateTime> parsed = platform::DateTime::ParseIso(text);
    // A missing or unreadable time becomes the earliest date, so the delay counts as long over and
    // the first offer isn't held back by it.
    return parsed ? *parsed : platform::DateTime::MinValue();
}

platform::Vector3 PositionOf(const platform::Component* component) {
    return component ? component->transform().position() : platform::Vector3{};
}

}  // namespace

BuyPetsButtonViewController::BuyPetsButtonViewController(
    std::shared_ptr<ui::ScreenManager> screens, std::shared_ptr<people::PetsController> pets,
    std::shared_ptr<progression::TrophyRoadController> trophyRoad,
    std::shared_ptr<core::HardCurrencyController> hardCurrency,
    std::shared_ptr<services::AdsSkipTicketsController> tickets,
    std::shared_ptr<services::RewardVideoController> rewardVideo)
    : screens_(std::move(screens)),
      pets_(std::move(pets)),
      trophyRoad_(std::move(trophyRoad)),
      hardCurrency_(std::move(hardCurrency)),
      tickets_(std::move(tickets)),
      rewardVideo_(std::move(rewardVideo)) {
    ui::GameScreen* screen = Screen();
    view_ = screen ? screen->GetView<BuyPetView>() : nullptr;
    // Hidden until there is something to offer, also when the HUD shows all its views.
    if (BuyPetView* view = View()) view->Hide(true);
    if (screen) screen->AddIgnoreView<BuyPetView>();
}

BuyPetsButtonViewController::~BuyPetsButtonViewController() {
    Dispose();
}

ui::GameScreen* BuyPetsButtonViewController::Screen() const {
    return screens_ ? screens_->GetScreen<ui::GameScreen>() : nullptr;
}

const people::PetData* BuyPetsButtonViewController::CurrentEntry() const {
    return petDataToUnlock_.empty() ? nullptr : &petDataToUnlock_.front();
}

void BuyPetsButtonViewController::Initialize() {
    // During a rent visit the queue stays unbuilt and nothing is offered.
    if (core::IRentVisit::IsActive()) return;
    const std::vector<people::PetData> sorted = people::BuyPetsSettings::Instance().OfferOrder();
    petDataToUnlock_.clear();
    for (const people::PetData& entry : sorted) {
        // An owned kind is never offered again, spawned yet or not.
        people::Pet* spawned = nullptr;
        const bool owned =
            pets_ && (pets_->HasPetType(entry.petType) || pets_->TryGetPet(entry.petType, spawned));
        if (!owned) petDataToUnlock_.push_back(entry);
    }
    if (petDataToUnlock_.empty()) return;
    lastPetUnlockDateTime_ = LoadLastPetUnlockTime();
    WaitForEntry();
}

// Arms the wait for the front entry, after dropping the subscription and timer of the one before.
// Initialize calls it for the first entry and BuyPet for each later one.
void BuyPetsButtonViewController::WaitForEntry() {
    unlockFeatureDisposable_.Dispose();
    unlockTimerDisposable_.Dispose();
    const people::PetData* entry = CurrentEntry();
    if (!entry || !trophyRoad_) return;
    std::weak_ptr<bool> alive = alive_;
    unlockFeatureDisposable_ =
        trophyRoad_->WaitFeatureUnlockObservable(entry->unlockFeatureType)
            .Subscribe([this, alive](bool unlocked) {
                if (!unlocked || alive.expired()) return;
                // With the last purchase at 12:00:00, a delay of 300 s and the time now 12:02:00,
                // 180 s remain. Zero or less shows the offer at once.
                const double remaining = (lastPetUnlockDateTime_.AddSeconds(
                                              people::BuyPetsSettings::Instance().secondsDelayBeforeNextPet) -
                                          UtcNow())
                                             .TotalSeconds();
                if (remaining <= 0) {
                    ShowOffer();
                    return;
                }
                // If the feature reports true again while a timer runs, that timer is replaced and
                // doesn't fire beside the new one.
                unlockTimerDisposable_.Dispose();
                unlockTimerDisposable_ =
                    platform::Observables::Timer(remaining, true).Subscribe([this, alive](platform::Unit) {
                        if (!alive.expired()) ShowOffer();
                    });
            });
}

void BuyPetsButtonViewController::ShowOffer() {
    const people::PetData* entry = CurrentEntry();
    BuyPetView* view = View();
    if (!entry || !view) return;
    if (ui::GameScreen* screen = Screen()) {
        // Lifted even while the HUD's views are hidden, so that the offer can appear when they are
        // next shown; Show is called here only if they are active now.
        screen->RemoveIgnoreView<BuyPetView>();
        if (screen->AreViewsActive()) view->Show(false);
    }
    view->SetIcon(entry->sprite);
    // Without this, the listener of an earlier offer would stay on the button and one tap would
    // run both.
    if (platform::Button* button = view->BuyButton()) button->onClick().RemoveAllListeners();
    SetButtonInteractable(true);
    // Hard currency takes precedence when it is enabled and the entry has a price; a cost of 0
    // falls through to videos.
    if (core::HardCurrencySettings::Instance().IsFeatureEnabled && entry->hardCurrencyCost > 0)
        ShowHardCurrencyOffer(*entry);
    else
        ShowVideoOffer(*entry);
}

void BuyPetsButtonViewController::ShowHardCurrencyOffer(const people::PetData& entry) {
    BuyPetView* view = View();
    view->SetHardCurrencyState(entry.hardCurrencyCost);
    // The listener owns a copy of the entry, because BuyPet erases the original from the queue.
    if (platform::Button* button = view->BuyButton())
        button->onClick().AddListener([this, entry] { OnHardCurrencyTap(entry); });
}

void BuyPetsButtonViewController::OnHardCurrencyTap(const people::PetData& entry) {
    BuyPetView* view = View();
    platform::Button* button = view ? view->BuyButton() : nullptr;
    core::UIButtonManager* feedback = core::UIButtonManager::Instance();
    const std::int32_t price = entry.hardCurrencyCost;
    // Tested before Spend so that a shortfall leads to the not-enough flow with the button still
    // enabled. An amount equal to the price is enough.
    if (!hardCurrency_ || hardCurrency_->Amount().Value() < price) {
        if (feedback && button) feedback->OnInvalidClick(*button);
        if (core::INotEnoughFlow* flow = core::INotEnoughFlow::Instance())
            flow->CheckAndProcess(price, PositionOf(button));
        return;
    }
    if (feedback && button) feedback->OnClick(*button);
    // Disabled before the money moves, so a second tap can't pay twice; a refused Spend enables it
    // again.
    SetButtonInteractable(false);
    if (!hardCurrency_->Spend(price, core::HardCurrencySource::Pets, PositionOf(view->RvImage()), false)) {
        SetButtonInteractable(true);
        return;
    }
    BuyPet(entry);
}

void BuyPetsButtonViewController::ShowVideoOffer(const people::PetData& entry) {
    BuyPetView* view = View();
    // The count comes from earlier watches of this kind, so progress such as 1/3 carries over when
    // the offer is shown again.
    view->SetRvProgress(services::MultiRewardVideoHandler().GetWatchedCount(WatchPlacement(entry.petType)),
                        RequiredVideos(entry));
    // Reads both sources afresh each time, since either can change alone while the state depends
    // on the two together.
    auto refresh = [this] {
        BuyPetView* shown = View();
        if (!shown) return;
        const bool video = rewardVideo_ && rewardVideo_->IsRvAvailable().Value();
        const bool ticket = tickets_ && tickets_->Tickets().Value() > 0;
        shown->SetRvAvailable(video, ticket);
    };
    rvAvailableDisposable_.Dispose();
    rvSkipAvailableDisposable_.Dispose();
    if (rewardVideo_)
        rvAvailableDisposable_ = rewardVideo_->IsRvAvailable().Subscribe([refresh](bool) { refresh(); });
    if (tickets_)
        rvSkipAvailableDisposable_ = tickets_->Tickets().Subscribe([refresh](std::int32_t) { refresh(); });
    // Sets the state even when neither source exists to report a value.
    refresh();
    if (platform::Button* button = view->BuyButton())
        button->onClick().AddListener([this, entry] { OnVideoTap(entry); });
}

void BuyPetsButtonViewController::OnVideoTap(const people::PetData& entry) {
    BuyPetView* view = View();
    platform::Button* button = view ? view->BuyButton() : nullptr;
    core::UIButtonManager* feedback = core::UIButtonManager::Instance();
    SetButtonInteractable(false);
    // A ticket is used before a video is considered, even when both are available, and counts as
    // one full watch without showing an advert.
    if (tickets_ && tickets_->Tickets().Value() > 0) {
        if (feedback && button) feedback->OnClick(*button);
        tickets_->UseTicket(services::AdsSource::Pet, PositionOf(view->RvImage()), false);
        OnWatched(entry, true);
        return;
    }
    if (rewardVideo_ && rewardVideo_->IsRvAvailable().Value()) {
        if (feedback && button) feedback->OnClick(*button);
        std::weak_ptr<bool> alive = alive_;
        // The result can arrive after Dispose, so the token is tested before this is touched; the
        // entry is copied to last until then.
        rewardVideo_->TryShowRewardVideo(VideoPlacement(entry.petType), [this, alive, entry](bool watched) {
            if (!alive.expired()) OnWatched(entry, watched);
        });
        return;
    }
    // The reason stays unsaid: the HUD tooltip has nothing to show it with yet.
    if (feedback && button) feedback->OnInvalidClick(*button);
    SetButtonInteractable(true);
}

void BuyPetsButtonViewController::OnWatched(const people::PetData& entry, bool watched) {
    if (!watched) {
        SetButtonInteractable(true);
        return;
    }
    // The count includes this watch. At a cost of 3, going from 1 to 2 shows 2/3 and enables the
    // button again; going from 2 to 3 buys the pet. An unfinished video never gets here.
    const std::int32_t count =
        services::MultiRewardVideoHandler().RegisterWatch(WatchPlacement(entry.petType));
    if (BuyPetView* view = View()) view->SetRvProgress(count, RequiredVideos(entry));
    if (count >= RequiredVideos(entry)) {
        BuyPet(entry);
        return;
    }
    SetButtonInteractable(true);
}

// Takes the entry by value: the caller's copy may live in a button listener, and WaitForEntry can
// lead straight to ShowOffer, which removes the listeners.
void BuyPetsButtonViewController::BuyPet(people::PetData entry) {
    people::Pet* pet = pets_ ? pets_->AddPet(entry.petType) : nullptr;
    if (pets_) pets_->Save();
    std::erase_if(petDataToUnlock_, [&](const people::PetData& e) { return e.petType == entry.petType; });
    // Also puts the view back on the ignore list, so the HUD doesn't bring it up again before the
    // next offer.
    HideView();
    rvAvailableDisposable_.Dispose();
    rvSkipAvailableDisposable_.Dispose();
    if (pet) {
        // The camera is given a position and not the pet itself, so the pet has to stand still for
        // the flight to end on it.
        pet->StopMovement();
        platform::WeakRef<people::Pet> ref(pet);
        ui::CameraController* camera = ui::CameraController::Instance();
        ui::FollowCameraHandler* follow = camera ? camera->FollowCameraHandler() : nullptr;
        if (follow) {
            ui::FreeCameraHandler* freeCamera = camera->FreeCameraHandler();
            // The first-spawn reaction waits until the camera arrives, then the free camera takes
            // over. The pet is held weakly because it may be gone by then; without a follow
            // handler the reaction runs at once.
            follow->FollowTarget(pet->transform().position(), true, kCameraFlySeconds, [ref, freeCamera] {
                if (people::Pet* arrived = ref.Get()) arrived->OnFirstSpawn();
                if (freeCamera) freeCamera->ActivateFreeCamera();
            });
        } else {
            pet->OnFirstSpawn();
        }
    }
    platform::Preferences& prefs = platform::Preferences::Current();
    if (!petDataToUnlock_.empty()) {
        // Stamped before WaitForEntry, which may work out the remaining delay during the call; an
        // older time could show the next pet immediately. With the queue empty, no time is needed.
        lastPetUnlockDateTime_ = UtcNow();
        prefs.SetString(kLastPetUnlockTimeKey, lastPetUnlockDateTime_.ToIsoString());
        WaitForEntry();
    }
    (void)prefs.Save();
}

void BuyPetsButtonViewController::HideView() {
    if (ui::GameScreen* screen = Screen()) screen->AddIgnoreView<BuyPetView>();
    if (BuyPetView* view = View()) view->Hide(true);
}

void BuyPetsButtonViewController::SetButtonInteractable(bool interactable) {
    BuyPetView* view = View();
    if (platform::Button* button = view ? view->BuyButton() : nullptr) button->SetInteractable(interactable);
}

// Replacing the token, not just dropping it, expires the weak copies already handed out while
// later ones still work. The button's listeners hold a plain this and don't test the token, so
// they have to be removed here.
void BuyPetsButtonViewController::Dispose() {
    // Callbacks already handed out find this gone.
    alive_ = std::make_shared<bool>(true);
    if (BuyPetView* view = View())
        if (platform::Button* button = view->BuyButton()) button->onClick().RemoveAllListeners();
    unlockTimerDisposable_.Dispose();
    rvAvailableDisposable_.Dispose();
    rvSkipAvailableDisposable_.Dispose();
    unlockFeatureDisposable_.Dispose();
}

}  // namespace hw::hud
