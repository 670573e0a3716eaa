#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "core/economy/MoneyController.h"
#include "house/areas/Area.h"
#include "house/areas/AreaCostsSettings.h"
#include "house/areas/AreaSettings.h"
#include "house/areas/AreasContainer.h"
#include "house/areas/AreasController.h"
#include "house/buying/BuyAreaController.h"
#include "house/buying/BuyAreaPopup.h"
#include "house/settings/HouseSettings.h"
#include "house/settings/SettingsContainer.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/TemplateRegistry.h"
#include "platform/runtime/FrameLoop.h"
#include "platform/runtime/Log.h"
#include "platform/runtime/Preferences.h"
#include "services/analytics/AnalyticsController.h"
#include "ui/popups/PopupManager.h"

namespace hw::house {
namespace {

using platform::GameObject;
using platform::Preferences;

class BuyAreaTest : public ::testing::Test {
  protected:
    void SetUp() override {
        Preferences::SetCurrent(Preferences::CreateInMemory());
        AreaSettings::SetInstanceForTests(std::make_shared<AreaSettings>());
        auto container = std::make_shared<SettingsContainer>();
        auto house = std::make_shared<HouseSettings>();
        auto costs = std::make_shared<AreaCostsSettings>();
        costs->houseAreasCostData.areasCostData = {{core::AreaType::H01BedRoom, {0, 400, 700}}};
        house->areaCostsSettings.Set(costs);
        container->houseSettings.emplace_back(house);
        SettingsContainer::SetInstanceForTests(container);

        money_ = std::make_unique<core::MoneyController>(std::make_shared<services::AnalyticsController>());
        money_->Setup();

        ui_ = &GameObject::Create("Popups");
        popupManager_ = &ui_->AddComponent<ui::PopupManager>();
        popupManager_->Construct(nullptr);
        GameObject& popupObject = GameObject::Create("BuyAreaPopup", &ui_->transform());
        popup_ = &popupObject.AddComponent<house::BuyAreaPopup>();
        popupObject.SetActive(false);
        popupManager_->popups.push_back(popup_);

        root_ = &GameObject::Create("House");
        areas_ = &root_->AddComponent<AreasController>();
        buy_ = &root_->AddComponent<BuyAreaController>();
        areas_->buyAreaController = buy_;
        std::string key = "BuyTestRoom_" + std::to_string(next_++);
        platform::TemplateRegistry::Global().Register(key, [](GameObject& r, const nlohmann::json*) {
            Area& area = r.AddComponent<Area>();
            for (int s = 0; s < 3; ++s)
                area.areasStages.push_back({&GameObject::Create("Buy", &r.transform()).transform(), {}, {}});
        });
        auto catalogue = std::make_shared<AreasContainer>();
        AreaGroup group;
        group.areaType = core::AreaType::H01BedRoom;
        group.newAreaPrefab = key;
        catalogue->areaGroups.push_back(group);
        areas_->areasContainer = catalogue;
        areas_->areaLocationsData.push_back({core::AreaType::H01BedRoom,
                                             &GameObject::Create("Root", &root_->transform()).transform(),
                                             nullptr});
    }
    void TearDown() override {
        GameObject::DestroyImmediate(root_);
        GameObject::DestroyImmediate(ui_);
        money_.reset();
        SettingsContainer::ResetForTests();
        AreaSettings::ResetForTests();
        Preferences::SetCurrent(nullptr);
    }

    void Initialize() {
        platform::Task<> init = areas_->Initialize(nullptr);
        init.Start();
        loop_.RunUntil([&] { return init.IsCompleted(); }, 1.0);
    }
    void SetMoney(int amount) { money_->AddMoney("test", amount - money_->Money().Value(), {}, false); }
    void TapAndBuy() {
        buy_->HandleClick();
        popup_->ClickBuy();
        loop_.RunUntil([&] { return !buy_->IsPurchaseInProgress(); }, 5.0);
    }

    static inline int next_ = 0;
    platform::FrameLoop loop_;
    std::unique_ptr<core::MoneyController> money_;
    GameObject* ui_ = nullptr;
    ui::PopupManager* popupManager_ = nullptr;
    house::BuyAreaPopup* popup_ = nullptr;
    GameObject* root_ = nullptr;
    AreasController* areas_ = nullptr;
    BuyAreaController* buy_ = nullptr;
};

TEST_F(BuyAreaTest, RoomBuyingInTheFirstHouseWaitsForTheFirstTimeSequence) {
    Preferences::Current().SetInt("FTUETutorialIndex", 7);
    Initialize();
    EXPECT_EQ(Preferences::Current().GetInt("RoomsBuildingUnlocked", -1), 0);
    EXPECT_FALSE(buy_->CurrentArea().has_value());
    buy_->HandleClick();
    EXPECT_FALSE(buy_->IsPurchaseInProgress());

    buy_->UnlockRoomsBuilding();
    EXPECT_EQ(Preferences::Current().GetInt("RoomsBuildingUnlocked", -1), 1);
    EXPECT_EQ(buy_->CurrentCost(), 400);
}

TEST_F(BuyAreaTest, APurchaseTakesExactlyThePriceAndOpensTheNextStage) {
    Preferences::Current().SetInt("FTUETutorialIndex", 8);
    Initialize();
    ASSERT_EQ(buy_->CurrentCost(), 400);
    SetMoney(1000);
    TapAndBuy();
    EXPECT_EQ(money_->Money().Value(), 600);
    EXPECT_EQ(areas_->GetAreaUnlockIndex(core::AreaType::H01BedRoom), 1);
    EXPECT_EQ(buy_->CurrentCost(), 700);

    TapAndBuy();  // 600 < 700: the popup refuses, nothing is spent
    EXPECT_EQ(money_->Money().Value(), 600);
    EXPECT_EQ(areas_->GetAreaUnlockIndex(core::AreaType::H01BedRoom), 1);
}

TEST_F(BuyAreaTest, TheControllerRefusesWhenTheBalanceFellAfterThePopupAccepted) {
    Preferences::Current().SetInt("FTUETutorialIndex", 8);
    Initialize();
    SetMoney(400);                                // exactly the price is enough
    popup_->OnBuy().Add([&] { SetMoney(399); });  // spent elsewhere before the payment runs
    buy_->HandleClick();
    platform::ScopedLogCapture log;
    popup_->ClickBuy();
    loop_.RunUntil([&] { return !buy_->IsPurchaseInProgress(); }, 5.0);
    EXPECT_EQ(money_->Money().Value(), 399);
    EXPECT_EQ(areas_->GetAreaUnlockIndex(core::AreaType::H01BedRoom), 0);
    EXPECT_TRUE(log.Contains("[BuyAreaController] Not enough money for H01BedRoom: 399 < 400"));
}

}  // namespace
}  // namespace hw::house
