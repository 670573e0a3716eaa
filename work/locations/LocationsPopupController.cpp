#include "work/locations/LocationsPopupController.h"

#include "core/economy/MoneyController.h"
#include "core/house/HouseIndexContainer.h"
#include "house/ChangeHouseService.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/engine/WeakRef.h"
#include "platform/ui/Button.h"
#include "ui/popups/PopupManager.h"
#include "ui/views/ListenClick.h"
#include "work/RentHouseController.h"
#include "work/locations/LocationsPointInfoView.h"
#include "work/locations/LocationsPopup.h"
#include "work/rent/RentIncomeContainer.h"
#include "work/rent/RentSettings.h"

namespace hw::work {

LocationsPopupController::LocationsPopupController(std::shared_ptr<ui::PopupManager> popupManager,
                                                   std::shared_ptr<IRentIncomeContainer> rentIncomeContainer,
                                                   std::shared_ptr<core::MoneyController> money)
    : popupManager_(std::move(popupManager)),
      rentIncomeContainer_(std::move(rentIncomeContainer)),
      money_(std::move(money)) {
    popup_ = platform::WeakRef<LocationsPopup>(popupManager_ ? popupManager_->GetPopup<LocationsPopup>()
                                                             : nullptr);
    if (LocationsPopup* popup = popup_.Get())
        lifecycleDisposables_.Add(ui::ListenClick(popup->CloseButton, [ref = popup_] {
            if (LocationsPopup* shown = ref.Get()) shown->Hide();
        }));
}

LocationsPopupController::~LocationsPopupController() {
    Dispose();
}

void LocationsPopupController::Initialize() {
    if (!created_) CreatePointViews();
}

void LocationsPopupController::CreatePointViews() {
    LocationsPopup* popup = popup_.Get();
    if (popup == nullptr) return;
    created_ = true;
    const int current = core::HouseIndexContainer::Instance().HouseIndex();
    for (int p = 0; p < LocationsPopup::kHouseCount; ++p) {
        LocationsPointInfoView* card = popup->pointInfoViews[static_cast<std::size_t>(p)];
        if (card == nullptr) continue;
        card->Initialize(RentSettings::Instance().GetHouseRentSettings(p));
        card->UpdateRentalProgress(-1);  // no timer: never ready
        if (RentIncomeController* rent =
                rentIncomeContainer_ ? rentIncomeContainer_->GetRentIncomeController(p) : nullptr)
            rent->SecondsLeftUntilCollect()
                .Subscribe([card](int seconds) { card->UpdateRentalProgress(seconds); })
                .AddTo(rentIncomeDisposables_);
        if (p < current) {
            card->SetCollectedState();
        } else if (p == current) {
            card->SetCurrentState();
        } else {
            card->SetNextState();
        }
        card->OnCollect = p <= current ? std::function<void()>([this, p] { Collect(p); }) : nullptr;
        card->OnEnter = p <= current ? std::function<void()>([p] {
            if (house::ChangeHouseService* change = house::ChangeHouseService::Instance())
                change->ChangeHouse(p);
        })
                                     : nullptr;
        rentIncomeDisposables_.Add(ui::ListenClick(card->collectButton, [card] { card->Collect_OnClick(); }));
        rentIncomeDisposables_.Add(ui::ListenClick(card->visitButton, [card] { card->Enter_OnClick(); }));
    }
}

void LocationsPopupController::Collect(int houseIndex) {
    const HouseRentSettings& settings = RentSettings::Instance().GetHouseRentSettings(houseIndex);
    if (RentIncomeController* rent =
            rentIncomeContainer_ ? rentIncomeContainer_->GetRentIncomeController(houseIndex) : nullptr)
        rent->CollectMoney();
    LocationsPopup* popup = popup_.Get();
    LocationsPointInfoView* card =
        popup ? popup->pointInfoViews[static_cast<std::size_t>(houseIndex)] : nullptr;
    const platform::Vector3 from =
        card && card->collectButton ? card->collectButton->transform().position() : platform::Vector3{};
    // Read at the moment of the collect: double rent bought meanwhile pays this period double.
    if (money_) money_->AddMoney("rent_locations", settings.TotalIncome(), from, false);
    if (RentHouseController* visit = RentHouseController::Instance()) visit->CollectRent(settings);
}

void LocationsPopupController::Dispose() {
    rentIncomeDisposables_.Clear();
    lifecycleDisposables_.Clear();
    // The cards belong to the persistent popup: they must not call into a controller that is gone.
    if (LocationsPopup* popup = popup_.Get())
        for (LocationsPointInfoView* card : popup->pointInfoViews)
            if (card) card->OnCollect = card->OnEnter = nullptr;
    created_ = false;
}

}  // namespace hw::work
