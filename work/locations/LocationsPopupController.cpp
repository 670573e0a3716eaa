/*
 * Builds the houses track inside the locations popup, moves its progress bar and pays the rent
 * taken from a card. Initialize creates the points and cards once, then places or animates the bar
 * through RefreshProgress and applies the premium look. Rent timers flow from the rent controllers
 * into the cards, and card presses come back through OnCollect and OnEnter. Popup, points and
 * cards are held by weak reference, so they are checked before use. Dispose drops the
 * subscriptions and destroys the track.
 */
#include "work/locations/LocationsPopupController.h"

#include <string>

#include "core/audio/SoundContainer.h"
#include "core/audio/SoundsManager.h"
#include "core/economy/MoneyController.h"
#include "core/feedback/HapticManager.h"
#include "core/feedback/UIButtonManager.h"
#include "core/house/HouseIndexContainer.h"
#include "house/ChangeHouseService.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Gradient.h"
#include "platform/engine/TemplateRegistry.h"
#include "platform/engine/Transform.h"
#include "platform/engine/TweenManager.h"
#include "platform/runtime/FrameLoop.h"
#include "platform/runtime/Log.h"
#include "platform/runtime/Preferences.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/LayoutRebuilder.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Slider.h"
#include "progression/trophy_road/TrophyRoadPopupGeometry.h"
#include "ui/graphics/UILinerGradient.h"
#include "ui/popups/PopupManager.h"
#include "ui/views/ListenClick.h"
#include "work/DoubleRentController.h"
#include "work/RentHouseController.h"
#include "work/locations/LocationsPointInfoView.h"
#include "work/locations/LocationsPointView.h"
#include "work/locations/LocationsPopup.h"
#include "work/rent/RentIncomeContainer.h"
#include "work/rent/RentSettings.h"

namespace hw::work {

namespace {

// Six houses and the end point.
constexpr int kPointCount = LocationsPopup::kHouseCount + 1;
constexpr float kProgressDuration = 1.0f;

// Makes one view from a template of the rent settings; nullptr (logged) when the template is missing or
// carries no such view.
template <class T>
T* InstantiateView(const std::string& key, platform::Transform* parent) {
    platform::GameObject* object = platform::TemplateRegistry::Global().Instantiate(key, parent);
    T* view = object ? object->GetComponent<T>() : nullptr;
    // The object already exists under the parent at this point, so one without the wanted view has
    // to be destroyed or it would stay there.
    if (object && view == nullptr) {
        platform::Log::Error("[LocationsPopupController] template " + key + " has no view");
        platform::GameObject::Destroy(object);
    }
    return view;
}

void PlaceOnTrack(platform::Component& view, float height) {
    view.transform().SetLocalPosition({0, height, 0});
}

void ClickFeedback() {
    if (core::SoundsManager* sounds = core::SoundsManager::Instance())
        (void)sounds->PlaySound(core::SoundContainer::Instance().ButtonClick);
    if (core::HapticManager* haptics = core::HapticManager::Instance())
        haptics->PlayHaptic(core::HapticTypes::Selection);
}

int CurrentHouseIndex() {
    return core::HouseIndexContainer::Instance().HouseIndex();
}

}  // namespace

// The popup may be absent; then no close button is bound and the later steps that need it are
// skipped. A preference that was never stored counts as a first open, since the default read is 1.
LocationsPopupController::LocationsPopupController(std::shared_ptr<ui::PopupManager> popupManager,
                                                   std::shared_ptr<DoubleRentController> doubleRent,
                                                   std::shared_ptr<IRentIncomeContainer> rentIncomeContainer,
                                                   std::shared_ptr<core::MoneyController> money)
    : popupManager_(std::move(popupManager)),
      rentIncomeContainer_(std::move(rentIncomeContainer)),
      money_(std::move(money)),
      isFirstOpen_(platform::Preferences::Current().GetInt(kFirstOpenKey, 1) == 1) {
    popup_ = platform::WeakRef<LocationsPopup>(popupManager_ ? popupManager_->GetPopup<LocationsPopup>()
                                                             : nullptr);
    if (LocationsPopup* popup = popup_.Get())
        lifecycleDisposables_.Add(ui::ListenClick(popup->CloseButton, [ref = popup_] {
            if (core::HapticManager* haptics = core::HapticManager::Instance())
                haptics->PlayHaptic(core::HapticTypes::Selection);
            if (LocationsPopup* shown = ref.Get()) shown->Hide();
        }));
    if (doubleRent)
        doubleRent->IsPurchased().Subscribe([this](bool) { UpdateVisuals(); }).AddTo(lifecycleDisposables_);
}

LocationsPopupController::~LocationsPopupController() {
    // Expired before anything else, so a bar tween that still gets an update during the teardown
    // returns without touching this.
    alive_.reset();
    Dispose();
}

void LocationsPopupController::Initialize() {
    LocationsPopup* popup = popup_.Get();
    if (popup == nullptr) return;
    // Built on the first call and kept for later openings until Dispose. The layout is rebuilt
    // right away because ScrollToHandle reads the content's size further on in this same call.
    if (!created_) {
        CreatePointViews();
        if (popup->scrollRect && popup->scrollRect->content())
            platform::LayoutRebuilder::ForceRebuildLayoutImmediate(*popup->scrollRect->content());
    }
    if (isFirstOpen_) {
        // The flag is stored before the animation starts, so the run from the first house is not
        // repeated even if the popup closes halfway.
        isFirstOpen_ = false;
        platform::Preferences::Current().SetInt(kFirstOpenKey, 0);
        if (platform::ScrollRect* scroll = popup->scrollRect) {
            scroll->SetVerticalNormalizedPosition(1);
            scroll->SetVertical(false);
            SetProgress(0);
            scroll->SetVertical(true);
        }
        RefreshProgress(0, true);
    } else {
        RefreshProgress(CurrentHouseIndex(), false);
    }
    UpdateVisuals();
}

void LocationsPopupController::CreatePointViews() {
    LocationsPopup* popup = popup_.Get();
    if (popup == nullptr) return;
    created_ = true;
    rentIncomeDisposables_.Clear();
    const RentSettings& settings = RentSettings::Instance();
    const int count = LocationsPopup::kHouseCount;
    // With a spacing of 100 the track is 600 long, the same height the loop gives to the last
    // point, p = 6. The value set here is replaced once Initialize reaches SetProgress.
    if (platform::Slider* slider = popup->progressSlider) {
        slider->SetValue(2.0f / static_cast<float>(count));
        if (auto* rect = dynamic_cast<platform::RectTransform*>(&slider->transform()))
            rect->SetSizeDelta({rect->sizeDelta().x, popup->sliderSpaceSize * static_cast<float>(count)});
    }
    const int current = CurrentHouseIndex();
    LocationsPointView* currentPoint = nullptr;
    // Runs one step past the houses: p = 0 to 5 are houses, and p = 6 is the end point, with its
    // own card template and parent.
    for (int p = 0; p <= count; ++p) {
        const bool last = p == count;
        LocationsPointView* point =
            InstantiateView<LocationsPointView>(settings.LocationsPointView, popup->viewsPointRoot);
        LocationsPointInfoView* card = InstantiateView<LocationsPointInfoView>(
            last ? settings.LocationsFinishPointInfoView : settings.LocationsPointInfoView,
            last ? popup->viewsPointRoot : popup->viewsPointInfoRoot);
        if (point == nullptr || card == nullptr) {
            if (point) platform::GameObject::Destroy(&point->gameObject());
            if (card) platform::GameObject::Destroy(&card->gameObject());
            continue;
        }
        pointInfoViews_.emplace_back(card);
        point->gameObject().SetName("Point" + std::to_string(p));
        point->Initialize(p + 1, card);
        card->Initialize(settings.GetHouseRentSettings(p), p % 2 == 0);
        card->gameObject().SetName(std::to_string(p));
        card->UpdateRentalProgress(-1);  // no timer: never ready
        platform::WeakRef<LocationsPointInfoView> cardRef(card);
        // Subscribing comes after the -1 above, so a value delivered during the subscription is
        // kept; a card without a rent controller stays at -1.
        if (RentIncomeController* rent =
                rentIncomeContainer_ ? rentIncomeContainer_->GetRentIncomeController(p) : nullptr)
            rent->SecondsLeftUntilCollect()
                .Subscribe([cardRef](int seconds) {
                    if (LocationsPointInfoView* shown = cardRef.Get()) shown->UpdateRentalProgress(seconds);
                })
                .AddTo(rentIncomeDisposables_);
        // Houses up to the current one get handlers; later cards still pass their clicks to the
        // view, which finds no handler to call. Each match overwrites currentPoint, so with
        // current = 2 it ends on point 2.
        if (p <= current) {
            point->SetCollected();
            card->SetCollectedState();
            card->OnCollect = [this, p] { Collect(p); };
            card->OnEnter = [p] {
                if (house::ChangeHouseService* change = house::ChangeHouseService::Instance())
                    change->ChangeHouse(p);
            };
            currentPoint = point;
        }
        rentIncomeDisposables_.Add(ui::ListenClick(card->collectButton, [cardRef] {
            if (LocationsPointInfoView* shown = cardRef.Get()) shown->Collect_OnClick();
        }));
        rentIncomeDisposables_.Add(ui::ListenClick(card->visitButton, [cardRef] {
            if (LocationsPointInfoView* shown = cardRef.Get()) shown->Enter_OnClick();
        }));
        const float height = popup->sliderSpaceSize * static_cast<float>(p);
        PlaceOnTrack(*point, height);
        PlaceOnTrack(*card, height);
        pointViews_.emplace_back(point);
    }
    currentPointView_ = platform::WeakRef<LocationsPointView>(currentPoint);
    // The cards after the current house, but for the end card, are not reached yet.
    std::size_t next = 0;
    // The current house was marked collected in the loop and is changed to current here, so this
    // must follow the loop.
    if (currentPoint) {
        currentPoint->SetCurrent();
        if (LocationsPointInfoView* card = currentPoint->InfoView()) card->SetCurrentState();
        next = static_cast<std::size_t>(current) + 1;
    }
    // With current = 2 this locks cards 3, 4 and 5; the bound i + 1 leaves out the last card, 6.
    // Without a current point it starts at 0.
    for (std::size_t i = next; i + 1 < pointInfoViews_.size(); ++i)
        if (LocationsPointInfoView* card = pointInfoViews_[i].Get()) card->SetNextState();
    if (!pointViews_.empty())
        if (LocationsPointView* end = pointViews_.back().Get()) end->gameObject().SetActive(false);
}

LocationsPointView* LocationsPopupController::TutorialLocationsPointView() const {
    return pointViews_.empty() ? nullptr : pointViews_.front().Get();
}

// The score counts in house indexes and is a float, because the tween passes values between two
// houses, such as 2.5 on the way to house 3.
void LocationsPopupController::SetProgress(float score) {
    LocationsPopup* popup = popup_.Get();
    if (popup && popup->progressSlider)
        popup->progressSlider->SetValue(GetSliderPosition(kPointCount, score));
}

void LocationsPopupController::ScrollToHandle() {
    LocationsPopup* popup = popup_.Get();
    platform::RectTransform* content = popup && popup->scrollRect ? popup->scrollRect->content() : nullptr;
    platform::RectTransform* handle =
        popup && popup->progressSlider ? popup->progressSlider->handleRect() : nullptr;
    if (content == nullptr || handle == nullptr) return;
    // Reads the handle where the slider has just put it, so SetProgress has to come before this
    // method. Without scrollRectTransform the visible height counts as 0.
    const float depth = content->ScreenPointToLocalPoint({0, handle->WorldPosition().y}).y;
    const float visible = popup->scrollRectTransform ? popup->scrollRectTransform->rect().height : 0;
    // The trophy road's list follows its handle by the same rule.
    const float target =
        progression::TrophyRoadPopupGeometry::ScrollTargetForDepth(depth, visible, content->sizeDelta().y);
    content->SetAnchoredPosition({content->anchoredPosition().x, target});
}

void LocationsPopupController::RefreshProgress(int startProgressIndex, bool isTutorial) {
    LocationsPopup* popup = popup_.Get();
    if (popup == nullptr || popup->progressSlider == nullptr) return;
    // The slider is the tween's target, which is how KillAll finds an earlier run. Killing comes
    // first: the old tween's kill handler turns taps back on, and after the
    // SetBlocksRaycasts(false) below it would reopen the map during the new run.
    platform::TweenManager::KillAll(popup->progressSlider);
    const int end = CurrentHouseIndex();
    SetProgress(static_cast<float>(startProgressIndex));
    ScrollToHandle();
    // Opening at house 3 with start 3 ends here, with the bar placed and no tween. Start 0 goes
    // on, so at house 0 a tween from 0 to 0 still runs and holds the taps meanwhile.
    if (startProgressIndex > 0 && startProgressIndex == end) return;
    if (popup->canvasGroup) popup->canvasGroup->SetBlocksRaycasts(false);
    // Shared pointers, because the tween callbacks outlive this call. The elapsed time grows after
    // each report, so the first report is 0.
    auto value = std::make_shared<float>(static_cast<float>(startProgressIndex));
    auto elapsed = std::make_shared<float>(0.0f);
    std::weak_ptr<bool> alive = alive_;
    platform::TweenManager::To<float>(
        [value] { return *value; },
        [this, value, elapsed, alive, isTutorial](float v) {
            if (alive.expired()) return;
            *value = v;
            SetProgress(v);
            // In the first-open run the bar moves alone: the list does not follow the handle and
            // no progress feedback is given.
            if (isTutorial) return;
            ScrollToHandle();
            if (core::UIButtonManager* buttons = core::UIButtonManager::Instance())
                buttons->OnProgress(*elapsed);
            if (platform::FrameLoop* loop = platform::FrameLoop::Current()) *elapsed += loop->DeltaTime();
        },
        static_cast<float>(end), kProgressDuration)
        // Also when a later opening stops it halfway: the map never stays deaf to taps.
        ->OnKill([ref = popup_] {
            if (LocationsPopup* shown = ref.Get(); shown && shown->canvasGroup)
                shown->canvasGroup->SetBlocksRaycasts(true);
        })
        .SetTarget(popup->progressSlider);
}

void LocationsPopupController::UpdateVisuals() {
    LocationsPopup* popup = popup_.Get();
    if (popup == nullptr || !created_) return;
    // Reads the purchase state itself and not the subscription's value, so Initialize can use the
    // same method.
    const bool premium = DoubleRentController::IsDoubleRentIncomePurchased();
    for (const platform::WeakRef<LocationsPointInfoView>& ref : pointInfoViews_)
        if (LocationsPointInfoView* card = ref.Get()) card->UpdateVisualState(premium);
    const platform::Color header = premium ? popup->premiumHeaderColor : popup->commonHeaderColor;
    const platform::Color bottom =
        premium ? popup->premiumBottomGradientColor : popup->commonBottomGradientColor;
    if (popup->backgroundImage)
        popup->backgroundImage->gradient.SetKeys({{bottom, 0}, {header, 1}}, {{1, 0}, {1, 1}});
    if (popup->headerGradientImage) popup->headerGradientImage->SetColor(header);
    if (popup->bottomGradientImage) popup->bottomGradientImage->SetColor(bottom);
    if (popup->commonOnlyBottomSection) popup->commonOnlyBottomSection->SetActive(!premium);
    for (platform::GameObject* graphic : popup->commonGraphics)
        if (graphic) graphic->SetActive(!premium);
    for (platform::GameObject* graphic : popup->premiumGraphics)
        if (graphic) graphic->SetActive(premium);
}

// Does not test whether the rent is ready: the card's Collect_OnClick calls the handler after that
// test, so another caller would have to make it first.
void LocationsPopupController::Collect(int houseIndex) {
    ClickFeedback();
    const HouseRentSettings& settings = RentSettings::Instance().GetHouseRentSettings(houseIndex);
    if (RentIncomeController* rent =
            rentIncomeContainer_ ? rentIncomeContainer_->GetRentIncomeController(houseIndex) : nullptr)
        rent->CollectMoney();
    // Cards were added in track order, so the house index finds the card. If the card or its
    // button part is gone, the money starts from the zero position.
    LocationsPointInfoView* card = static_cast<std::size_t>(houseIndex) < pointInfoViews_.size()
                                       ? pointInfoViews_[static_cast<std::size_t>(houseIndex)].Get()
                                       : nullptr;
    platform::Transform* point = card ? card->CollectMoneyButtonPoint() : nullptr;
    const platform::Vector3 from = point ? point->position() : platform::Vector3{};
    // Read at the moment of the collect: double rent bought meanwhile pays this period double.
    if (money_) money_->AddMoney("rent_locations", settings.TotalIncome(), from, false);
    if (RentHouseController* visit = RentHouseController::Instance()) visit->CollectRent(settings);
}

void LocationsPopupController::Dispose() {
    // Subscriptions go first so that no timer or click reaches a card during the teardown. Those
    // for the close button and double rent are made in the constructor, so a later Initialize does
    // not bring them back.
    rentIncomeDisposables_.Clear();
    lifecycleDisposables_.Clear();
    if (LocationsPopup* popup = popup_.Get(); popup && popup->progressSlider)
        platform::TweenManager::KillAll(popup->progressSlider);
    // The track belongs to this controller: the next house scene builds its own.
    for (const platform::WeakRef<LocationsPointInfoView>& ref : pointInfoViews_)
        if (LocationsPointInfoView* card = ref.Get()) {
            // The handlers are emptied before the destroy because OnCollect holds a plain this
            // pointer.
            card->OnCollect = card->OnEnter = nullptr;
            platform::GameObject::Destroy(&card->gameObject());
        }
    for (const platform::WeakRef<LocationsPointView>& ref : pointViews_)
        if (LocationsPointView* point = ref.Get()) platform::GameObject::Destroy(&point->gameObject());
    pointInfoViews_.clear();
    pointViews_.clear();
    currentPointView_.Reset();
    // Lets the next Initialize build a fresh track. With the lists empty, a second Dispose, such
    // as the destructor's, has no views left to destroy.
    created_ = false;
}

}  // namespace hw::work
