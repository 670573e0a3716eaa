#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "core/assets/IAddressableSpawnService.h"
#include "core/audio/SoundsManager.h"
#include "core/economy/IStatItemHandler.h"
#include "core/economy/StatItemsApplier.h"
#include "farm/fields/FarmConfig.h"
#include "farm/orders/crops/pickup/OrdersPickupService.h"
#include "farm/orders/crops/pickup/PickupTruckVisualsConfig.h"
#include "farm/orders/crops/pickup/PickupView.h"
#include "farm/orders/crops/pickup/PickupViewController.h"
#include "house/rooms/InteractiveHelper.h"
#include "house/rooms/InteractiveHelperBuilder.h"
#include "house/rooms/InteractiveHelperController.h"
#include "platform/engine/Animator.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Renderer.h"
#include "platform/runtime/FrameLoop.h"
#include "platform/runtime/Log.h"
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

// Spawns a cargo object at once under its parent and notes when, so the spacing of the crates shows.
class InstantSpawner final : public core::IAddressableSpawnService {
  public:
    platform::Task<> PreloadScopeAsync(std::vector<core::AssetReference>) override { co_return; }
    void UnloadLocationScope() override {}
    platform::Task<GameObject*> SpawnAsync(core::AssetReference assetRef,
                                           platform::WeakRef<platform::Transform> parent,
                                           platform::CancellationToken) override {
        GameObject& obj = GameObject::Create(assetRef.RuntimeKey(), parent.Get());
        obj.AddComponent<PickupCargo>();
        spawned.push_back({assetRef.RuntimeKey(), platform::FrameLoop::Current()->Time(), parent.Get()});
        co_return &obj;
    }
    void Despawn(GameObject* instance) override { GameObject::Destroy(instance); }

    struct Spawn {
        std::string key;
        double time;
        platform::Transform* parent;
    };
    std::vector<Spawn> spawned;
};

std::shared_ptr<PickupTruckVisualsConfig> Visuals() {
    auto visuals = std::make_shared<PickupTruckVisualsConfig>();
    visuals->moneyBagTemplate = "Bag";
    visuals->boxTemplates = {{core::GrowObjectType::Potato, "CratePotato"},
                             {core::GrowObjectType::Tomato, "CrateTomato"},
                             {core::GrowObjectType::Carrot, ""}};
    return visuals;
}

std::shared_ptr<const OrderData> Order(StatItemType reward, std::int32_t amount, core::GrowObjectType crop) {
    return std::make_shared<const OrderData>(
        OrderData{"order", OrderDifficulty::Easy, {reward, amount}, {{crop, 2}}});
}

// A truck that loads for 1 s and drives 4 s away and 4 s back, with four crate places.
class OrdersPickupTest : public ::testing::Test {
  protected:
    OrdersPickupTest() {
        Preferences::SetCurrent(Preferences::CreateInMemory());
        config_->FarmCarDepartureDelay = 1;
        config_->MaxCrateSpawnInterval = 1;
        FarmConfig::SetInstanceForTests(config_);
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
        truckController_ = std::make_shared<PickupViewController>(view_, visuals_, spawner_);
        pickup_ = std::make_shared<OrdersPickupService>(
            truckController_, nullptr,
            std::make_shared<core::StatItemsApplier>(
                std::vector<std::shared_ptr<core::IStatItemHandler>>{money_, trophy_}));
        pickup_->Initialize();
        return *pickup_;
    }

    platform::FrameLoop loop_;
    std::shared_ptr<FarmConfig> config_ = std::make_shared<FarmConfig>();
    GameObject& truck_ = GameObject::Create("Truck");
    std::shared_ptr<PickupView> view_;
    std::shared_ptr<PickupTruckVisualsConfig> visuals_ = Visuals();
    std::shared_ptr<InstantSpawner> spawner_ = std::make_shared<InstantSpawner>();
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

// The collect plays the truck's highlight over its model and bounces it; a parked truck's collect does not.
TEST_F(OrdersPickupTest, TheCollectHighlightsTheTruck) {
    house::InteractiveHelperController& highlight = house::BuildInteractiveHelperController();
    GameObject& model = GameObject::Create("Model", &truck_.transform());
    auto& mesh = model.AddComponent<platform::MeshFilter>();
    mesh.SetSharedMesh("farm/truck");
    auto& marker = truck_.AddComponent<house::InteractiveHelper>();
    marker.ViewMesh = &mesh;
    marker.BounceTarget = &truck_.transform();
    view_->interactiveHelper = &marker;
    auto shared = std::shared_ptr<house::InteractiveHelperController>(std::shared_ptr<void>{}, &highlight);
    pickup_.reset();
    truckController_ = std::make_shared<PickupViewController>(view_, visuals_, spawner_, shared);
    pickup_ = std::make_shared<OrdersPickupService>(
        truckController_, nullptr,
        std::make_shared<core::StatItemsApplier>(std::vector<std::shared_ptr<core::IStatItemHandler>>{money_}));
    pickup_->Initialize();

    truckController_->CollectReward();
    EXPECT_EQ(highlight.CurrentHelper(), nullptr) << "nothing to collect";
    truckController_->StartDeparture({core::GrowObjectType::Potato});
    loop_.RunFor(10);
    ASSERT_TRUE(pickup_->IsArriving());
    pickup_->Collect();
    EXPECT_EQ(highlight.CurrentHelper(), &marker);
    EXPECT_TRUE(highlight.overlayRenderer->gameObject().activeSelf());
    EXPECT_EQ(highlight.overlayMeshFilter->sharedMesh(), "farm/truck");
    loop_.RunFor(0.1);
    EXPECT_NE(truck_.transform().localScale().x, 1.0f) << "the truck bounces";
    GameObject::DestroyImmediate(&highlight.gameObject());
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

struct CrateSpacingCase {
    const char* name;
    float departureDelay;
    float maxInterval;
    std::vector<core::GrowObjectType> batch;
    std::vector<int> points;      // the crate places filled, in order
    std::vector<double> offsets;  // seconds after the send each crate appears
};

void PrintTo(const CrateSpacingCase& c, std::ostream* os) {
    *os << c.name;
}

class CrateSpacingTest : public OrdersPickupTest, public ::testing::WithParamInterface<CrateSpacingCase> {};

// Four crate places. Every crate is on the truck within the loading time; a crop without a crate leaves its
// place empty without moving the others.
TEST_P(CrateSpacingTest, CratesFillThePlacesInOrderWithinTheLoadingTime) {
    const CrateSpacingCase& c = GetParam();
    config_->FarmCarDepartureDelay = c.departureDelay;
    config_->MaxCrateSpawnInterval = c.maxInterval;
    Visit();
    platform::ScopedLogCapture log;
    const double sent = loop_.Time();
    truckController_->StartDeparture(c.batch);
    loop_.RunFor(c.departureDelay - 0.05, 0.01f);
    ASSERT_EQ(spawner_->spawned.size(), c.points.size());
    const platform::Transform& places = view_->crateSpawnPoints->transform();
    for (std::size_t i = 0; i < c.points.size(); ++i) {
        EXPECT_EQ(spawner_->spawned[i].parent, places.GetChild(c.points[i])) << "crate " << i;
        EXPECT_NEAR(spawner_->spawned[i].time - sent, c.offsets[i], 0.015) << "crate " << i;
    }
    EXPECT_EQ(truckController_->CrateCount(), c.points.size());
    const bool missing = std::ranges::find(c.batch, core::GrowObjectType::Carrot) != c.batch.end();
    EXPECT_EQ(log.Contains("no crate template for Carrot in PickupTruckVisualsConfig"), missing);
    EXPECT_FALSE(log.Contains("no crate template for None"));
}

using core::GrowObjectType;
INSTANTIATE_TEST_SUITE_P(
    Batches, CrateSpacingTest,
    ::testing::Values(
        CrateSpacingCase{"HalfASecondApart", 2, 1, {GrowObjectType::Potato, GrowObjectType::Tomato,
                                                    GrowObjectType::Potato}, {0, 1, 2}, {0, 0.5, 1.0}},
        CrateSpacingCase{"AtMostTheLongestGap", 2, 0.3f,
                         {GrowObjectType::Potato, GrowObjectType::Tomato, GrowObjectType::Potato},
                         {0, 1, 2}, {0, 0.3, 0.6}},
        CrateSpacingCase{"NoMoreCratesThanPlaces", 2, 1, std::vector<GrowObjectType>(6, GrowObjectType::Tomato),
                         {0, 1, 2, 3}, {0, 0.5, 1.0, 1.5}},
        CrateSpacingCase{"ACropWithoutACrateLeavesItsPlaceEmpty", 2, 1,
                         {GrowObjectType::Potato, GrowObjectType::Carrot, GrowObjectType::None,
                          GrowObjectType::Tomato},
                         {0, 3}, {0, 1.5}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(OrdersPickupTest, TheEngineIdlesWhileParkedRunsWhileDrivingAndStopsWithTheFarm) {
    platform::AudioClips::Reset();
    for (const char* clip : {"idle", "moving", "crate"}) platform::AudioClips::SetLength(clip, 1);
    config_->FarmCarIdleSoundData = {"idle", 1, true};
    config_->FarmCarMovingSoundData = {"moving", 1, true};
    config_->CrateSpawnSoundData = {"crate", 1, false};
    auto& sounds = GameObject::Create("Sounds").AddComponent<core::SoundsManager>();
    sounds.Setup();
    auto engineClip = [this]() -> std::string {
        platform::AudioSource* engine = truckController_->EngineSound();
        return engine && engine->isPlaying() && engine->clip() ? engine->clip()->name : "";
    };
    Visit();
    EXPECT_EQ(engineClip(), "idle");
    truckController_->StartDeparture({core::GrowObjectType::Potato});
    loop_.RunFor(0.1);
    EXPECT_EQ(engineClip(), "idle") << "still loading";
    int crateSounds = 0;
    for (const auto& source : sounds.Sources3D())
        if (source.IsAlive() && source->clip() && source->clip()->name == "crate") ++crateSounds;
    EXPECT_EQ(crateSounds, 1);
    loop_.RunFor(1);
    ASSERT_EQ(truckController_->State(), PickupState::Leaving);
    EXPECT_EQ(engineClip(), "moving");
    loop_.RunFor(8);
    ASSERT_EQ(truckController_->State(), PickupState::Arrived);
    EXPECT_EQ(engineClip(), "idle");
    pickup_->Collect();
    EXPECT_EQ(engineClip(), "idle") << "the idle engine goes on after the collect";
    truckController_->Dispose();
    EXPECT_EQ(truckController_->EngineSound(), nullptr);
    GameObject::DestroyImmediate(&sounds.gameObject());
    platform::AudioClips::Reset();
}

TEST(PickupTruckVisualsConfigTest, NamesACrateForEachCropWithAKeyAndPreloadsTheBagFirst) {
    PickupTruckVisualsConfig visuals = *Visuals();
    visuals.boxTemplates.push_back({core::GrowObjectType::Potato, "SecondPotato"});
    visuals.boxTemplates.push_back({core::GrowObjectType::Lily, "Bag"});
    struct Case {
        core::GrowObjectType crop;
        bool found;
        const char* key;
    };
    for (const Case& c : {Case{core::GrowObjectType::Potato, true, "CratePotato"},
                          Case{core::GrowObjectType::Carrot, false, ""},
                          Case{core::GrowObjectType::Pumpkin, false, ""},
                          Case{core::GrowObjectType::None, false, ""}}) {
        core::AssetReference crate;
        EXPECT_EQ(visuals.TryGetBoxTemplate(c.crop, crate), c.found) << core::EnumName(c.crop);
        if (c.found) {
            EXPECT_EQ(crate.RuntimeKey(), c.key);
        }
    }
    std::vector<std::string> keys;
    for (const auto& reference : visuals.EnumerateAllPickupTemplates()) keys.push_back(reference.RuntimeKey());
    EXPECT_EQ(keys, (std::vector<std::string>{"Bag", "CratePotato", "CrateTomato", "SecondPotato", "Bag"}));
    FarmAddressablePreloadSink sink;
    visuals.Contribute(sink);
    std::vector<std::string> preloaded;
    for (const auto& reference : sink.ToList()) preloaded.push_back(reference.RuntimeKey());
    EXPECT_EQ(preloaded, (std::vector<std::string>{"Bag", "CratePotato", "CrateTomato", "SecondPotato"}));
}

}  // namespace
}  // namespace hw::farm
