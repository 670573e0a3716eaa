#pragma once

#include <functional>
#include <memory>
#include <utility>

#include "core/progression/TrophyRoadUnlockFeatureType.h"
#include "platform/runtime/Inject.h"
#include "tutorials/feature/FeatureTutorial.h"

namespace hw::tutorials {

using Feature = core::TrophyRoadUnlockFeatureType;

// What a feature tutorial is: its name, its feature, and the HUD button it points at.
struct FeatureTutorialInfo {
    const char* name;
    Feature feature;
    const char* target = "";        // the HUD button pointed at; none for a house event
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
    kCutScenes,
    kNeeds,
    kSituations,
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
    {"CutScenes", Feature::CutScene},
    {"Needs", Feature::Needs},
    {"Situations", Feature::Situations},
};

// Whether a tutorial that must wait out a rent visit may start now.
bool OutsideRentVisitOrFree(bool outsideRentVisit);

// A feature tutorial of the table: it points at its feature's HUD button. One without a button is a
// house event's (needs, situations, cut scenes): the house loop plays the feature's first event on its
// own turn, so the tutorial only records that the feature was introduced; staging the event from here
// would take the turn from whatever the loop or the player started meanwhile.
template <FeatureTutorialId Id>
class TableFeatureTutorial final : public FeatureTutorial {
  public:
    static constexpr const FeatureTutorialInfo& kInfo = kFeatureTutorials[Id];
    using Inject = platform::Deps<progression::TrophyRoadController>;
    explicit TableFeatureTutorial(std::shared_ptr<progression::TrophyRoadController> trophyRoad)
        : FeatureTutorial(kInfo.name, kInfo.feature, kInfo.target, std::move(trophyRoad)) {}

  protected:
    bool CanStart() const override { return OutsideRentVisitOrFree(kInfo.outsideRentVisit); }
};

using TutorialChangeClothes = TableFeatureTutorial<kChangeClothes>;
using TutorialCustomize = TableFeatureTutorial<kCustomize>;
using TutorialCutScenes = TableFeatureTutorial<kCutScenes>;
using TutorialDailyGoals = TableFeatureTutorial<kDailyGoals>;
using TutorialDailyLogin = TableFeatureTutorial<kDailyLogin>;
using TutorialGoals = TableFeatureTutorial<kGoals>;
using TutorialLocations = TableFeatureTutorial<kLocations>;
using TutorialNeeds = TableFeatureTutorial<kNeeds>;
using TutorialShop = TableFeatureTutorial<kShop>;
using TutorialUnlockFarm = TableFeatureTutorial<kUnlockFarm>;
using TutorialSituations = TableFeatureTutorial<kSituations>;

}  // namespace hw::tutorials
