#pragma once

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "core/house/HouseIndexContainer.h"
#include "core/progression/TrophyRoadUnlockFeatureType.h"
#include "game/GlobalLifetimeScope.h"
#include "platform/runtime/Json.h"
#include "platform/runtime/Preferences.h"
#include "platform/sdk/AnalyticsSdk.h"
#include "progression/TrophyRoadController.h"
#include "tests/game/GameFixture.h"

namespace hw::test {

// The whole game in the first house with every room bought, for the house events: opens their features
// and reads what they told the analytics.
class FurnishedHouseFixture : public GameFixture {
  protected:
    static constexpr const char* kFurnishedHouse =
        R"([{"areaType":1,"unlockedLevel":2},{"areaType":2,"unlockedLevel":2},{"areaType":3,"unlockedLevel":2},)"
        R"({"areaType":4,"unlockedLevel":2},{"areaType":5,"unlockedLevel":1},{"areaType":6,"unlockedLevel":3}])";

    void SetUp() override {
        GameFixture::SetUp();
        core::HouseIndexContainer::ResetForTests();
        platform::AnalyticsSdk::Instance().Reset();
        platform::Preferences::Current().SetString("AreasController_0", kFurnishedHouse);
        // The events' introductions are behind this player: the events come as the loop and the developer
        // panel bring them, not staged by their tutorials (TutorialsInHouseTest plays those).
        for (const char* tutorial : {"Needs", "Situations", "CutScenes"})
            platform::Preferences::Current().SetInt(std::string("Tutorial_") + tutorial + "_Done", 2);
    }
    static void Unlock(core::TrophyRoadUnlockFeatureType feature) {
        game::GlobalLifetimeScope::Root()->Resolve<progression::TrophyRoadController>()->UnlockFeature(
            feature);
    }
    // The "state" of each analytics event of that name, oldest first.
    static std::vector<std::string> States(const std::string& eventName) {
        std::vector<std::string> states;
        for (const platform::AnalyticsEvent& e : platform::AnalyticsSdk::Instance().Recent(1000))
            if (e.name == eventName) states.push_back(e.parameters.at("state"));
        return states;
    }
};

}  // namespace hw::test
