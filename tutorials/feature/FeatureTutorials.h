#pragma once

#include <functional>
#include <memory>
#include <utility>

#include "core/progression/TrophyRoadUnlockFeatureType.h"
#include "platform/runtime/Inject.h"
#include "tutorials/feature/FeatureTutorial.h"

namespace hw::tutorials {

using Feature = core::TrophyRoadUnlockFeatureType;

// What a feature tutorial of a HUD button is: its name, its feature, and the button it points at.
struct FeatureTutorialInfo {
    const char* name;
    Feature feature;
    const char* target;
    bool outsideRentVisit = false;  // not while the player visits a rented house
};

enum FeatureTutorialId : int {
    kChangeClothes,
    kCustomize,
    kDailyGoals,
    kDailyLogin,
    kGoals,
    kLocations,
    kShop,
    kUnlockFarm,
};

inline constexpr FeatureTutorialInfo kFeatureTutorials[] = {
    {"ChangeClothes", Feature::NewClothes, "GameScreen/Customize", true},
    {"Customize", Feature::PersonCustomize, "GameScreen/Customize"},
    {"DailyGoals", Feature::DailyGoals, "GameScreen/GoalsButton"},
    {"DailyLogin", Feature::DailyLogin, "GameScreen/DailyLoginButton"},
    {"Goals", Feature::Achievements, "GameScreen/GoalsButton"},
    {"Locations", Feature::Locations, "GameScreen/LocationsButton"},
    {"Shop", Feature::Shop, "GameScreen/ShopButton"},
    {"UnlockFarm", Feature::UnlockFarm, "GameScreen/FarmButton"},
};

// Whether a tutorial that must wait out a rent visit may start now.
bool OutsideRentVisitOrFree(bool outsideRentVisit);

// A feature tutorial of the table: it points at its feature's HUD button.
template <FeatureTutorialId Id>
class TableFeatureTutorial : public FeatureTutorial {
  public:
    static constexpr const FeatureTutorialInfo& kInfo = kFeatureTutorials[Id];
    using Inject = platform::Deps<progression::TrophyRoadController, core::IGraphActivity,
                                  services::RewardVideoController>;
    explicit TableFeatureTutorial(std::shared_ptr<progression::TrophyRoadController> trophyRoad,
                                  std::shared_ptr<core::IGraphActivity> graphs = nullptr,
                                  std::shared_ptr<services::RewardVideoController> rewardVideo = nullptr)
        : FeatureTutorial(kInfo.name, kInfo.feature, kInfo.target, std::move(trophyRoad),
                          {std::move(graphs), std::move(rewardVideo)}) {}

  protected:
    bool CanStart() const override { return OutsideRentVisitOrFree(kInfo.outsideRentVisit); }
};

using TutorialChangeClothes = TableFeatureTutorial<kChangeClothes>;
using TutorialCustomize = TableFeatureTutorial<kCustomize>;
using TutorialDailyGoals = TableFeatureTutorial<kDailyGoals>;
using TutorialDailyLogin = TableFeatureTutorial<kDailyLogin>;
using TutorialGoals = TableFeatureTutorial<kGoals>;
using TutorialShop = TableFeatureTutorial<kShop>;

// The farm's button. The farm scene tells it when the player gets there, however they came: the farm is
// found, and its introduction is not owed any more.
class TutorialUnlockFarm final : public TableFeatureTutorial<kUnlockFarm> {
  public:
    using TableFeatureTutorial::TableFeatureTutorial;
    static void NotifyPlayerEnteredFarmScene();
};

}  // namespace hw::tutorials
