#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "house/settings/HouseConfig.h"
#include "life/DaySystemController.h"
#include "life/HouseStreetContext.h"
#include "life/StreetController.h"
#include "life/StreetPoolService.h"
#include "life/street/CarModel.h"
#include "life/street/StreetLighting.h"
#include "life/street/StreetPath.h"
#include "life/street/StreetTransport.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Material.h"
#include "platform/engine/Renderer.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/TemplateRegistry.h"
#include "platform/engine/Transform.h"
#include "platform/runtime/FrameLoop.h"
#include "platform/runtime/Log.h"
#include "platform/runtime/Preferences.h"

namespace hw::life {
namespace {

using platform::GameObject;
using platform::Vector3;

StreetPath& Path(std::vector<Vector3> points, const char* name = "Path") {
    // Switched on with its points in place, as the street builds its paths.
    GameObject& object = GameObject::Create(name);
    object.SetActive(false);
    auto& path = object.AddComponent<StreetPath>();
    path.localPoints = std::move(points);
    object.SetActive(true);
    return path;
}

TEST(StreetPathTest, AStraightPathIsAsLongAsItsEndsAreApartAndKeepsItsMiddle) {
    platform::SceneManager::Reset();
    StreetPath& path = Path({{0, 0, 0}, {10, 0, 0}});
    ASSERT_TRUE(path.HasCurve());
    EXPECT_NEAR(path.Length(), 10, 1e-3);
    EXPECT_NEAR(Vector3::Distance(path.GetPosition01(0.5f), {5, 0, 0}), 0, 1e-3);
    // The ends are kept a hair inside the path.
    EXPECT_NEAR(path.GetPosition01(0).x, 0.1f, 1e-3);
    EXPECT_NEAR(path.GetPosition01(1).x, 9.9f, 1e-3);
    EXPECT_NEAR(Vector3::Distance(path.StartDirection(), {1, 0, 0}), 0, 1e-5);
    EXPECT_NEAR(Vector3::Distance(path.EndDirection(), {-1, 0, 0}), 0, 1e-5);
    platform::SceneManager::Reset();
}

// A mover asks for its place every frame: the lookup must land on exactly the point that walking the
// samples one by one gives, at the ends, on the samples themselves and between them, with a repeated
// control point (a segment of no length) in the way.
TEST(StreetPathTest, APlaceAlongThePathIsThePointTheSamplesWalkTo) {
    platform::SceneManager::Reset();
    StreetPath& path = Path({{0, 0, 0}, {4, 0, 1}, {4, 0, 1}, {7, 0, -3}, {12, 0, 2}});
    ASSERT_TRUE(path.HasCurve());
    const auto& points = path.WorldPoints();
    std::vector<float> lengths;
    for (std::size_t i = 1; i < points.size(); ++i)
        lengths.push_back(Vector3::Distance(points[i - 1], points[i]));
    std::vector<float> shares = {-1.0f, 0.0f, 0.01f, 0.5f, 0.99f, 1.0f, 2.0f};
    for (int k = 0; k <= 1000; ++k) shares.push_back(static_cast<float>(k) / 1000.0f);
    float walked = 0;
    for (float length : lengths) {
        walked += length;
        shares.push_back(walked / path.Length());  // on a sample
    }
    for (float share : shares) {
        const Vector3 walkedTo =
            StreetPath::Interpolate(points, lengths, path.Length(), std::clamp(share, 0.01f, 0.99f));
        const Vector3 found = path.GetPosition01(share);
        EXPECT_TRUE(found.x == walkedTo.x && found.y == walkedTo.y && found.z == walkedTo.z) << share;
    }
    platform::SceneManager::Reset();
}

TEST(StreetPathTest, ACurvePassesThroughEveryControlPoint) {
    platform::SceneManager::Reset();
    const std::vector<Vector3> points{{0, 0, 0}, {4, 0, 2}, {8, 0, -2}, {12, 0, 0}};
    StreetPath& path = Path(points);
    for (Vector3 point : points) {
        float nearest = 1e9f;
        for (Vector3 sample : path.WorldPoints())
            nearest = std::min(nearest, Vector3::Distance(sample, point));
        EXPECT_LT(nearest, 1e-3f);
    }
    EXPECT_GT(path.Length(), 12.0f);
    platform::SceneManager::Reset();
}

TEST(StreetPathTest, APathOfOnePointHasNoCurve) {
    platform::SceneManager::Reset();
    platform::ScopedLogCapture log;
    StreetPath& path = Path({{0, 0, 0}, {1, 0, 1}});
    EXPECT_FALSE(log.Contains("Needs minimum 2 point"));
    path.localPoints = {{1, 0, 1}};
    path.UpdatePath();
    EXPECT_FALSE(path.HasCurve());
    EXPECT_TRUE(log.Contains("Needs minimum 2 point"));
    platform::SceneManager::Reset();
}

// The controller, the day clock and a street of two lanes with the car templates.
class StreetTrafficTest : public ::testing::Test {
  protected:
    StreetTrafficTest() {
        platform::Preferences::SetCurrent(platform::Preferences::CreateInMemory());
        CarModel::RegisterTemplates(platform::TemplateRegistry::Global());
        GameObject::Create("[StreetSystem_Global]").AddComponent<StreetController>();
        config_.TransportPrefabs = {CarModel::kFamilyCar, CarModel::kTaxi};
        config_.RainChance = config_.WindChance = 0;
    }
    ~StreetTrafficTest() override {
        platform::SceneManager::Reset();
        platform::Preferences::SetCurrent(nullptr);
    }
    HouseStreetContext& AddStreet() {
        GameObject& street = GameObject::Create("HouseStreetContext");
        auto& context = street.AddComponent<HouseStreetContext>();
        context.config = &config_;
        context.transportPaths = {&Path({{-20, 0, 0}, {20, 0, 0}}, "LaneA"),
                                  &Path({{20, 0, 3}, {-20, 0, 3}}, "LaneB")};
        loop_.RunFrames(3, 0.02);
        return context;
    }
    void SetPeriod(core::DayTimeType period) {
        clock_.DayData().DayTimeType = period;
        clock_.OnRefresh().Invoke();
    }
    static StreetController& Street() { return *StreetController::Instance(); }
    static std::size_t Cars() { return Street().PoolService()->ActiveCount(); }

    platform::FrameLoop loop_;
    platform::ScopedLogCapture log_;
    DaySystemController clock_;
    house::StreetConfig config_;
};

// The waves follow the day's period, and the night stops them.
TEST_F(StreetTrafficTest, TheTrafficFollowsThePeriodAndStopsAtNight) {
    AddStreet();
    SetPeriod(core::DayTimeType::Morning);
    EXPECT_TRUE(Street().IsTrafficRunning());
    EXPECT_EQ(Street().CurrentMinDelay(), 20);
    EXPECT_EQ(Street().CurrentMaxDelay(), 30);
    EXPECT_EQ(Street().MaxSimultaneousSpawns(), 1);
    SetPeriod(core::DayTimeType::Afternoon);
    EXPECT_EQ(Street().MaxSimultaneousSpawns(), 2);
    SetPeriod(core::DayTimeType::Evening);
    EXPECT_EQ(Street().CurrentMinDelay(), 30);
    EXPECT_EQ(Street().CurrentMaxDelay(), 40);
    // Over a few minutes of evening, cars come.
    std::size_t most = 0;
    for (int i = 0; i < 240; ++i) {
        loop_.RunFor(1.0, 0.1);
        most = std::max(most, Cars());
    }
    EXPECT_GE(most, 1u);
    SetPeriod(core::DayTimeType::Night);
    EXPECT_FALSE(Street().IsTrafficRunning());
    // Those on their way finish their trips and go back to their pools; no new one comes.
    loop_.RunFor(20.0, 0.1);
    EXPECT_EQ(Cars(), 0u);
    loop_.RunFor(120.0, 0.5);
    EXPECT_EQ(Cars(), 0u);
}

// In the afternoon no wave is skipped: each sends one or two cars, never two on one lane.
TEST_F(StreetTrafficTest, AnAfternoonWaveSendsOneOrTwoCarsOnDifferentLanes) {
    AddStreet();
    SetPeriod(core::DayTimeType::Afternoon);
    Street().StopTraffic();
    for (int wave = 0; wave < 20; ++wave) {
        Street().SpawnLimitedWave(true);
        ASSERT_GE(Cars(), 1u);
        ASSERT_LE(Cars(), 2u);
        std::set<float> lanes;
        for (auto* car : platform::FindObjectsOfType<StreetTransport>())
            if (car->IsMoving()) lanes.insert(std::round(car->transform().position().z));
        EXPECT_EQ(lanes.size(), Cars());
        loop_.RunFor(12.0, 0.1);  // 40 units at 6 or 7 a second: the trips are over
        ASSERT_EQ(Cars(), 0u);
    }
}

// Leaving the house takes every car back; the pools stay for the next house.
TEST_F(StreetTrafficTest, LeavingTheHouseReturnsEveryCarToItsPool) {
    HouseStreetContext& street = AddStreet();
    SetPeriod(core::DayTimeType::Afternoon);
    Street().SpawnLimitedWave(true);
    ASSERT_GE(Cars(), 1u);
    GameObject::Destroy(&street.gameObject());
    loop_.RunFrames(2, 0.02);
    EXPECT_EQ(Cars(), 0u);
    EXPECT_FALSE(Street().IsTrafficRunning());
    EXPECT_EQ(Street().PoolService()->Preloaded().size(), 2u);
}

// Evening lamps fade on at the first evening step and, at the first night step, fade off and go out.
TEST_F(StreetTrafficTest, EveningLampsFadeOnAtEveningAndOffAtNight) {
    HouseStreetContext& street = AddStreet();
    GameObject& lamps = GameObject::Create("Lamps");
    auto& lighting = GameObject::Create("StreetLighting").AddComponent<StreetLighting>();
    auto& light = GameObject::Create("Lamp", &lamps.transform()).AddComponent<platform::MeshRenderer>();
    light.SetSharedMaterial(std::make_shared<platform::Material>("Standard", "Lamp"));
    light.sharedMaterial()->SetColor(lighting.color.WithAlpha(0));
    lamps.SetActive(false);
    lighting.lights = {&light};
    lighting.lampObject = &lamps;
    street.streetLighting = &lighting;
    street.EnableStreetLighting = core::DayTimeType::Evening;

    SetPeriod(core::DayTimeType::Afternoon);
    EXPECT_FALSE(lamps.activeSelf());
    SetPeriod(core::DayTimeType::Evening);
    EXPECT_TRUE(lamps.activeSelf());
    loop_.RunFor(0.5, 0.05);
    EXPECT_GT(light.sharedMaterial()->color().a, 0.2f);
    EXPECT_LT(light.sharedMaterial()->color().a, 0.8f);
    loop_.RunFor(1.0, 0.05);
    EXPECT_FLOAT_EQ(light.sharedMaterial()->color().a, 1);
    SetPeriod(core::DayTimeType::Night);
    EXPECT_TRUE(lamps.activeSelf());  // fading off first
    loop_.RunFor(1.5, 0.05);
    EXPECT_FALSE(lamps.activeSelf());
    EXPECT_FLOAT_EQ(light.sharedMaterial()->color().a, 0);
}

// The first house's layout gives it its lanes, pavements and lamps; a house without one stays quiet, and
// says nothing of it.
TEST_F(StreetTrafficTest, AHousesLayoutGivesItsStreetAndAHouseWithoutOneIsQuiet) {
    auto& first = GameObject::Create("FirstStreet").AddComponent<HouseStreetContext>();
    first.BuildPaths(0);
    EXPECT_EQ(first.transportPaths.size(), 2u);
    EXPECT_EQ(first.walkerPaths.size(), 2u);
    ASSERT_NE(first.streetLighting, nullptr);
    EXPECT_EQ(first.EnableStreetLighting, core::DayTimeType::Evening);
    auto& other = GameObject::Create("OtherStreet").AddComponent<HouseStreetContext>();
    other.BuildPaths(99);
    EXPECT_TRUE(other.transportPaths.empty());
    EXPECT_EQ(other.streetLighting, nullptr);
    EXPECT_FALSE(log_.Contains("Missing file"));
}

TEST_F(StreetTrafficTest, APoolGivesBackOnlyWhatItHandedOut) {
    AddStreet();
    StreetPoolService& pools = *Street().PoolService();
    EXPECT_EQ(pools.Spawn("Car_Unknown"), nullptr);
    EXPECT_TRUE(log_.Contains("Pool not found for Car_Unknown"));
    GameObject* car = pools.Spawn(CarModel::kTaxi);
    ASSERT_NE(car, nullptr);
    EXPECT_TRUE(car->activeSelf());
    pools.Despawn(CarModel::kTaxi, car);
    EXPECT_FALSE(car->activeSelf());
    pools.Despawn(CarModel::kTaxi, car);  // twice: ignored
    EXPECT_EQ(pools.ActiveCount(), 0u);
    // The parked one is handed out again.
    EXPECT_EQ(pools.Spawn(CarModel::kTaxi), car);
}

}  // namespace
}  // namespace hw::life
