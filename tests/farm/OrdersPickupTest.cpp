#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "core/economy/IStatItemHandler.h"
#include "core/economy/StatItemsApplier.h"
#include "farm/fields/FarmConfig.h"
#include "farm/orders/crops/pickup/OrdersPickupService.h"
#include "farm/orders/crops/pickup/PickupView.h"
#include "farm/orders/crops/pickup/PickupViewController.h"
#include "platform/engine/Animator.h"
#include "platform/engine/GameObject.h"
#include "platform/runtime/FrameLoop.h"
#include "platform/runtime/Preferences.h"

namespace hw::farm {
namespace {

using core::StatItemType;
using platform::GameObject;
using platform::Preferences;

class CountingHandler final : public core::IStatItemHandler {
  public:
    explicit CountingHandler(StatItemType type) : type_(type) {}
    StatItemType Type() const override { return type_; }
    void Apply(const core::StatHandlerParameters& parameters) override {
        granted.push_back(parameters.Amount);
    }
    std::vector<std::int32_t> granted;

  private:
    StatItemType type_;
};

std::shared_ptr<const OrderData> Order(StatItemType reward, std::int32_t amount, core::GrowObjectType crop) {
    return std::make_shared<const OrderData>(
        OrderData{"order", OrderDifficulty::Easy, {reward, amount}, {{crop, 2}}});
}

// A truck that loads for 1 s and drives 4 s away and 4 s back, with four crate places.
class OrdersPickupTest : public ::testing::Test {
  protected:
    OrdersPickupTest() {
        Preferences::SetCurrent(Preferences::CreateInMemory());
        auto config = std::make_shared<FarmConfig>();
        config->FarmCarDepartureDelay = 1;
        config->MaxCrateSpawnInterval = 1;
        FarmConfig::SetInstanceForTests(config);
        auto& view = truck_.AddComponent<PickupView>();
        view.crateSpawnPoints = &GameObject::Create("Crates", &truck_.transform());
        for (int i = 0; i < 4; ++i) GameObject::Create("Crate", &view.crateSpawnPoints->transform());
        view.moneySpawnPoints = &GameObject::Create("Money", &truck_.transform());
        GameObject::Create("Bag", &view.moneySpawnPoints->transform());
        view.collectMoneyOrigin = &GameObject::Create("Origin", &truck_.transform());
        auto& animator = truck_.AddComponent<platform::Animator>();
        animator.AddState({PickupViewController::kIdle, 1, true, ""});
        animator.AddState({PickupViewController::kDelivery, 4, false, ""});
        animator.AddState({PickupViewController::kReturn, 4, false, ""});
        for (const char* state :
             {PickupViewController::kIdle, PickupViewController::kDelivery, PickupViewController::kReturn})
            animator.AddTransition({"", state, state});
        view.farmCarAnimator = &animator;
        view_ = std::shared_ptr<PickupView>(std::shared_ptr<void>{}, &view);
    }
    ~OrdersPickupTest() override {
        pickup_.reset();
        truckController_.reset();
        GameObject::DestroyImmediate(&truck_);
        FarmConfig::ResetForTests();
        Preferences::SetCurrent(nullptr);
    }

    // A farm visit: a new truck controller and pickup service over the same store.
    OrdersPickupService& Visit() {
        pickup_.reset();
        truckController_ = std::make_shared<PickupViewController>(view_);
        pickup_ = std::make_shared<OrdersPickupService>(
            truckController_, nullptr,
            std::make_shared<core::StatItemsApplier>(
                std::vector<std::shared_ptr<core::IStatItemHandler>>{money_, trophy_}));
        pickup_->Initialize();
        return *pickup_;
    }

    platform::FrameLoop loop_;
    GameObject& truck_ = GameObject::Create("Truck");
    std::shared_ptr<PickupView> view_;
    std::shared_ptr<CountingHandler> money_ = std::make_shared<CountingHandler>(StatItemType::Money);
    std::shared_ptr<CountingHandler> trophy_ = std::make_shared<CountingHandler>(StatItemType::TrophyScore);
    std::shared_ptr<PickupViewController> truckController_;
    std::shared_ptr<OrdersPickupService> pickup_;
};

TEST_F(OrdersPickupTest, TheTruckLoadsItsCratesLeavesAndComesBackOnItsTimer) {
    OrdersPickupService& pickup = Visit();
    truckController_->StartDeparture({core::GrowObjectType::Potato, core::GrowObjectType::Tomato});
    ASSERT_TRUE(truckController_->IsDepartureTripInProgress());
    loop_.RunFor(0.1);
    EXPECT_EQ(truckController_->CrateCount(), 1u) << "a quarter of the loading time between crates";
    loop_.RunFor(0.4);
    EXPECT_EQ(truckController_->State(), PickupState::Idle) << "still loading";
    EXPECT_EQ(truckController_->CrateCount(), 2u);
    loop_.RunFor(1);
    EXPECT_EQ(truckController_->State(), PickupState::Leaving);
    loop_.RunFor(7);
    EXPECT_EQ(truckController_->State(), PickupState::Leaving) << "away four seconds, back four more";
    loop_.RunFor(1);
    EXPECT_EQ(truckController_->State(), PickupState::Arrived);
    EXPECT_EQ(truckController_->MoneyBagCount(), 1u);
    EXPECT_TRUE(pickup.ShouldShowCollectUi());
}

TEST_F(OrdersPickupTest, PendingRewardsOutliveAQuitAndAreGrantedOnceWhenTheTruckIsBack) {
    Visit();
    pickup_->EnsureTutorialPhase3Part2PickupRecovery({});  // nothing: no tutorial order
    pickup_->CollectAt({0, 0, 0});                         // nothing: the truck is parked
    EXPECT_TRUE(pickup_->PendingRewards().empty());

    // A quit while three sent orders were away: money 30 + 50 and trophy score 10 wait in the store.
    Preferences::Current().SetString(
        OrdersPickupService::kPendingKey,
        R"({"rewards":[{"itemType":1,"itemCount":80},{"itemType":10,"itemCount":10}],
                                         "crates":[1,4,3]})");
    loop_.RunFor(2);
    OrdersPickupService& again = Visit();  // the quit: the truck drives again with the stored rewards
    ASSERT_EQ(again.PendingRewards().size(), 2u);
    EXPECT_TRUE(truckController_->IsDepartureTripInProgress());
    loop_.RunFor(10);
    ASSERT_TRUE(again.IsArriving());
    again.Collect();
    again.Collect();
    EXPECT_EQ(money_->granted, std::vector<std::int32_t>{80});
    EXPECT_EQ(trophy_->granted, std::vector<std::int32_t>{10});
    EXPECT_FALSE(Preferences::Current().HasKey(OrdersPickupService::kPendingKey));
    EXPECT_EQ(truckController_->State(), PickupState::Idle);

    Visit();
    loop_.RunFor(10);
    EXPECT_FALSE(pickup_->IsArriving()) << "nothing pending, nothing to drive for";
}

TEST_F(OrdersPickupTest, TheTutorialsDeliveryIsMadeAgainOnlyWhenNothingIsPendingAndTheTruckIsParked) {
    Preferences::Current().SetInt("FarmTutorialPhase", 4);
    OrdersPickupService& pickup = Visit();
    ActiveOrderData tutorial(Order(StatItemType::Money, 50, core::GrowObjectType::Tomato), 1, 1);
    pickup.EnsureTutorialPhase3Part2PickupRecovery(tutorial);
    ASSERT_EQ(pickup.PendingRewards().size(), 1u);
    pickup.EnsureTutorialPhase3Part2PickupRecovery(tutorial);
    EXPECT_EQ(pickup.PendingRewards()[0].itemCount, 50) << "set, not added";
    loop_.RunFor(10);
    pickup.Collect();
    EXPECT_EQ(money_->granted, std::vector<std::int32_t>{50});
}

TEST_F(OrdersPickupTest, LeavingTheFarmDuringATripEndsItQuietlyAndRemovesTheCrates) {
    Visit();
    truckController_->StartDeparture({core::GrowObjectType::Potato});
    loop_.RunFor(2);
    ASSERT_EQ(truckController_->State(), PickupState::Leaving);
    truckController_->Dispose();
    loop_.RunFor(10);
    EXPECT_EQ(truckController_->State(), PickupState::Leaving) << "the trip ended where it was";
    EXPECT_EQ(truckController_->CrateCount(), 0u);
    EXPECT_FALSE(truckController_->IsDepartureTripInProgress());
}

}  // namespace
}  // namespace hw::farm
