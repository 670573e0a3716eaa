#include <gtest/gtest.h>

#include "tests/game/GameFixture.h"

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "core/economy/MoneyController.h"
#include "core/house/HouseIndexContainer.h"
#include "core/progression/BaseGoal.h"
#include "events/GraphsActionSystemController.h"
#include "events/graph/BaseGraph.h"
#include "game/GameScenes.h"
#include "game/GlobalLifetimeScope.h"
#include "house/House.h"
#include "house/HouseTemplates.h"
#include "house/HousesContainer.h"
#include "house/areas/AreasController.h"
#include "house/buying/BuyAreaController.h"
#include "house/buying/BuyAreaGroundButtonView.h"
#include "house/buying/BuyAreaPopup.h"
#include "house/rooms/InteractiveObject.h"
#include "life/DaySystemController.h"
#include "life/house_events/HouseActionsLoopService.h"
#include "people/household/HousePeopleContainer.h"
#include "people/person/PersonAnimationAction.h"
#include "platform/engine/Application.h"
#include "platform/engine/Camera.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Input.h"
#include "platform/engine/Physics.h"
#include "platform/engine/Screen.h"
#include "platform/engine/Transform.h"
#include "platform/runtime/DateTime.h"
#include "platform/runtime/DeviceClock.h"
#include "platform/runtime/Log.h"
#include "platform/ui/UiQuery.h"
#include "platform/ui/UiRaycaster.h"
#include "progression/EnergyController.h"
#include "progression/TrophyRoadController.h"
#include "progression/goals/SequenceGoalsController.h"
#include "ui/popups/PopupManager.h"

using namespace hw;
using namespace hw::platform;

namespace {

// The days a house takes, as content/README.md writes them down: from the day the family moves in to the
// day the next house opens (for the last house, to the end of its trophy road).
struct DaysBand {
    int house = 0;
    int fewest = 0;
    int most = 0;
};

std::vector<DaysBand> BalanceFromReadme() {
    std::ifstream file(std::string(HW_SOURCE_DIR) + "/content/README.md");
    std::stringstream text;
    text << file.rdbuf();
    std::vector<DaysBand> bands;
    // "| 2 | 9 | 6 to 12 | ..." rows of the balance table: house, days, the range checked.
    const std::regex row(R"(\n\|\s*(\d)\s*\|\s*\d+\s*\|\s*(\d+) to (\d+)\s*\|)");
    const std::string all = text.str();
    for (std::sregex_iterator it(all.begin(), all.end(), row), end; it != end; ++it)
        bands.push_back({std::stoi((*it)[1]) - 1, std::stoi((*it)[2]), std::stoi((*it)[3])});
    return bands;
}

// A player who starts a new game and plays it to the end of the last house's trophy road, doing only what
// a player does: presses Go, answers the cards, buys the next room when the money is there, claims story
// goals, trophy points and the free rewards, moves into each house as it opens and waits for energy.
class PlaythroughTest : public test::GameFixture {
  protected:
    // Energy, the daily login and the rent count on the device's clock, which here moves with the game.
    void SetUp() override {
        GameFixture::SetUp();
        StartWithTheFirstTimeSequence();
        clock_ = std::make_shared<VirtualDeviceClock>(*DateTime::ParseIso("2026-01-05T09:00:00Z"));
        DeviceClock::SetCurrent(clock_);
    }
    void TearDown() override {
        GameFixture::TearDown();
        DeviceClock::SetCurrent(nullptr);
    }

    static int Money() { return core::MoneyController::Instance()->Money().Value(); }
    static int Energy() { return progression::EnergyController::Instance()->Energy().Value(); }
    static int Day() { return life::DaySystemController::Instance()->DayData().DayNumber; }
    static int House() { return core::HouseIndexContainer::PrefsHouseIndex(); }

    static std::string Listing() {
        std::string out;
        for (const UiNodeInfo& node : UiQuery::VisibleNodes())
            out += std::string(node.clickable ? "[x] " : "    ") + node.path + " \"" + node.text + "\"\n";
        return out;
    }
    static bool Shown(const std::string& prefix) {
        for (const UiNodeInfo& node : UiQuery::VisibleNodes())
            if (node.path.starts_with(prefix)) return true;
        return false;
    }
    // The clickable nodes of the popups, those of the popup on top when there is one.
    static std::vector<UiNodeInfo> PopupButtons() {
        std::vector<UiNodeInfo> all, onTop;
        for (const UiNodeInfo& node : UiQuery::VisibleNodes()) {
            if (!node.clickable || !node.path.starts_with("Popups/")) continue;
            all.push_back(node);
            if (node.onTopPopup) onTop.push_back(node);
        }
        return onTop.empty() ? all : onTop;
    }

    void Tap(const std::string& path, double settle = 1.0) {
        UiQuery::Click(path);
        loop.RunFor(settle);
    }
    bool TapIfClickable(const std::string& path, double settle = 1.0) {
        if (!Clickable(path)) return false;
        Tap(path, settle);
        return true;
    }

    // --- events ----------------------------------------------------------------------------------------

    // The cards of an event: one answer after another, in turn, or whatever else moves the card on.
    std::string Answer() {
        std::vector<UiNodeInfo> buttons = PopupButtons();
        std::vector<std::string> answers;
        std::string save, other;
        for (const UiNodeInfo& node : buttons) {
            if (node.path.find("/Answers/Answer") != std::string::npos) answers.push_back(node.path);
            if (node.path.ends_with("/SavePanel/Save") || node.path.ends_with("ConfirmPopup/Body/Confirm"))
                save = node.path;
            if (other.empty()) other = node.path;
        }
        std::string pick = !answers.empty() ? answers[static_cast<std::size_t>(answered_++) % answers.size()]
                           : !save.empty()  ? save
                                            : other;
        if (!pick.empty()) UiQuery::Click(pick);
        return pick;
    }

    bool PlayEventToItsEnd() {
        auto& graphs = *Graphs();
        if (graphs.ActiveGraph()) played_.insert(graphs.ActiveGraph()->name());
        for (int tries = 0; tries < 240 && graphs.IsGraphActive().Value(); ++tries) {
            loop.RunFor(0.5);
            if (graphs.IsGraphActive().Value()) Answer();
        }
        return !graphs.IsGraphActive().Value();
    }

    static events::GraphsActionSystemController* Graphs() {
        return game::GlobalLifetimeScope::Root()->Resolve<events::GraphsActionSystemController>().get();
    }

    // --- popups outside events -------------------------------------------------------------------------

    // False for a popup the player would not know how to leave.
    bool HandlePopup() {
        if (Shown("Popups/TrophyRoadPopup/")) return ClaimOnTheTrophyRoad();
        if (Shown("Popups/DailyLoginPopup/")) {
            if (!TapIfClickable("Popups/DailyLoginPopup/Body/Claim", 1.5))
                TapIfClickable("Popups/DailyLoginPopup/Body/Close", 1.5);
            loop.RunFor(0.5);
            return true;
        }
        if (Shown("Popups/LocationsPopup/")) {
            for (const UiNodeInfo& node : PopupButtons()) {
                GameObject* ready = UiQuery::Find(node.path + "/Ready");
                if (node.path.ends_with("/Root/Collected/Collect") && ready && ready->activeInHierarchy()) {
                    Tap(node.path, 1.5);
                    return true;
                }
            }
            // The houses left longest ago lie at the bottom of the map.
            if (!scrolledLocations_) {
                scrolledLocations_ = true;
                Drag({Centre().x, Screen::height() * 0.3f}, {Centre().x, Screen::height() * 0.8f});
                return true;
            }
            TapIfClickable("Popups/LocationsPopup/Close", 1.5);
            return true;
        }
        if (Shown("Popups/BuyAreaPopup/")) {
            TapIfClickable("Popups/BuyAreaPopup/Blocker", 1.5);
            return true;
        }
        if (Shown("Popups/LosePopup/")) {
            ADD_FAILURE() << "the family lost on day " << Day() << " in house " << House();
            return false;
        }
        // A notice or an offer: what closes it.
        for (const UiNodeInfo& node : PopupButtons())
            if (node.path.ends_with("/Ok") || node.path.ends_with("/Close") ||
                node.path.ends_with("Continue")) {
                Tap(node.path, 1.5);
                return true;
            }
        // An offer still coming in: its close button takes taps once it is in.
        for (const UiNodeInfo& node : UiQuery::VisibleNodes())
            if (node.onTopPopup && node.path.ends_with("/Close")) {
                const std::string close = node.path;
                if (!loop.RunUntil([&] { return Clickable(close); }, 3.0)) return false;
                Tap(close, 1.5);
                return true;
            }
        return false;
    }

    // Claims the free rewards and the milestone the score has reached, then closes the road.
    bool ClaimOnTheTrophyRoad() {
        const std::string claim = "/Body/ClaimState/ClaimButton/Label";
        for (const UiNodeInfo& node : UiQuery::VisibleNodes()) {
            if (!node.path.ends_with(claim) || node.path.find("PremiumCards") != std::string::npos) continue;
            const std::string button = node.path.substr(0, node.path.size() - claim.size()) + "/Body/Button";
            if (TapIfClickable(button, 2.0)) return true;
        }
        if (!TapIfClickable("Popups/TrophyRoadPopup/Frame/Body/Close")) loop.RunFor(0.5);
        return true;
    }

    static bool TrophyRoadWaits() {
        auto* road = progression::TrophyRoadController::Instance();
        const auto& points = road->RewardData();
        for (std::size_t i = 0; i < points.size(); ++i)
            if (road->CurrentTrophyScore() >= points[i].scoreCountToUnlock &&
                !road->IsTrophyRoadCollected(static_cast<int>(i)) && points[i].HasFreeReward())
                return true;
        return false;
    }

    // --- the house -------------------------------------------------------------------------------------

    static house::BuyAreaController* Buying() {
        auto* houses = house::HousesContainer::Instance();
        house::House* current = houses ? houses->CurrentHouse() : nullptr;
        return current && current->AreasController() ? current->AreasController()->BuyAreaController()
                                                     : nullptr;
    }

    static Vector2 Centre() { return {Screen::width() / 2.0f, Screen::height() / 2.0f}; }
    // Where a tap lands on the house and not on the HUD: near the middle, with no button or panel over it.
    static bool InTheMiddle(Vector3 screen) {
        return screen.z > 0 && std::abs(screen.x - Centre().x) < Screen::width() * 0.3f &&
               std::abs(screen.y - Centre().y) < Screen::height() * 0.25f &&
               !UiRaycaster::IsPointerOverUI({screen.x, screen.y});
    }
    // A finger drawn across the middle of the screen pans the camera.
    void Drag(Vector2 from, Vector2 to) {
        constexpr int kSteps = 30;
        Input::BeginTouch(0, from);
        loop.Tick();
        for (int i = 1; i <= kSteps; ++i) {
            Input::MoveTouch(0, Vector2::Lerp(from, to, static_cast<float>(i) / kSteps));
            loop.Tick();
        }
        Input::EndTouch(0);
        loop.RunFor(1.0);
    }
    // Pans until the point is in the middle of the screen; false when it does not get there.
    bool BringIntoView(const Transform& target) {
        for (int drag = 0; drag < 8; ++drag) {
            const Vector3 screen = Camera::main()->WorldToScreenPoint(target.position());
            if (InTheMiddle(screen)) return true;
            Vector2 towards{Centre().x - screen.x, Centre().y - screen.y};
            const float length = std::sqrt(towards.x * towards.x + towards.y * towards.y);
            const float step = std::min(length, 300.0f);
            if (screen.z <= 0 || length <= 0) towards = {0, -1};
            const Vector2 direction{towards.x / std::max(length, 1.0f), towards.y / std::max(length, 1.0f)};
            Drag({Centre().x - direction.x * step / 2, Centre().y - direction.y * step / 2},
                 {Centre().x + direction.x * step / 2, Centre().y + direction.y * step / 2});
        }
        return InTheMiddle(Camera::main()->WorldToScreenPoint(target.position()));
    }
    // A tap on what the player sees of the object: its collider's middle when it has one.
    void TapWorld(const Transform& target) {
        Vector3 aim = target.position();
        if (auto* collider = target.gameObject().GetComponent<Collider>();
            collider && collider->isActiveAndEnabled())
            aim = collider->bounds().center;
        const Vector3 screen = Camera::main()->WorldToScreenPoint(aim);
        Input::Tap({screen.x, screen.y});
        loop.RunFor(0.5);
    }

    // Buys the stage on sale when the money is there.
    bool BuyNextRoom() {
        house::BuyAreaController* buying = Buying();
        if (!buying || buying->IsPurchaseInProgress()) return false;
        house::BuyAreaGroundButtonView* button = buying->BuyAreaGroundButtonView();
        if (!button || !button->gameObject().activeInHierarchy() || buying->CurrentCost() > Money())
            return false;
        if (!BringIntoView(button->transform())) return false;
        TapWorld(button->transform());
        auto* popup = ui::PopupManager::Instance()->GetPopup<house::BuyAreaPopup>();
        if (!popup ||
            !loop.RunUntil(
                [&] { return popup->buyButton && static_cast<bool>(popup->buyButton->CanClick()); }, 3.0))
            return false;
        if (!popup->buyButton->Click()) return false;
        ++purchases_;
        ++stagesBought_[House()];
        loop.RunUntil([&] { return !buying->IsPurchaseInProgress() || Graphs()->IsGraphActive().Value(); },
                      10.0);
        // The last stage of some rooms plays the room's event.
        if (Graphs()->IsGraphActive().Value() && !PlayEventToItsEnd()) return false;
        loop.RunUntil([&] { return !buying->IsPurchaseInProgress(); }, 10.0);
        loop.RunFor(1.0);
        return true;
    }

    // An interactive story goal: its focus shows the piece, and a tap on the piece sends the person there.
    bool DoTheInteractiveGoal() {
        auto* story = progression::SequenceGoalsController::Instance();
        const core::BaseGoal* goal = story ? story->CurrentGoal() : nullptr;
        if (!goal || !goal->Is(core::GoalKind::InteractiveGoal) || !Clickable("GameScreen/StoryGoals/Focus"))
            return false;
        if (Day() < interactiveTriedOn_ + 1) return false;
        interactiveTriedOn_ = Day();

        Tap("GameScreen/StoryGoals/Focus", 2.0);
        for (auto* action : FindObjectsOfType<people::PersonAnimationAction>()) {
            if (static_cast<int>(action->ActionType()) != goal->ActionType ||
                !action->gameObject().activeInHierarchy())
                continue;
            const bool seen = BringIntoView(action->transform());

            if (!seen) return false;
            TapWorld(action->transform());
            loop.RunFor(1.0);
            // The piece's menu: the action the goal asks for.
            for (const UiNodeInfo& node : UiQuery::VisibleNodes())
                if (node.clickable && node.path.find("/ActionMenu/Buttons/Action") != std::string::npos &&
                    node.text == people::EnumName(action->ActionType())) {
                    Tap(node.path, 30.0);
                    break;
                }
            return true;
        }
        return false;
    }

    // Out of energy: the player closes the game and comes back when the energy is full again.
    bool TakeABreak() {
        auto* energy = progression::EnergyController::Instance();
        const auto config = energy->CurrentConfig();  // a copy: the controller goes with the game below
        const int cycles = (energy->MaxEnergy() - Energy() + config.EnergyRechargeAmount - 1) /
                           std::max(1, config.EnergyRechargeAmount);
        Application::SendFocus(false);
        Application::SendPause(true);
        Application::SendQuit();
        loop.RunFrames(2);
        game::StopGame();
        clock_->Advance(TimeSpan::FromSeconds(static_cast<double>(cycles) * config.EnergyRechargeTime + 1));
        ++breaks_;
        locationsVisited_ = false;
        // Back in the game: the event button, or first the offers the promo carousel shows (the turns close
        // them).
        if (!game::StartGame()) return false;
        return loop.RunUntil([&] { return GoButton() != nullptr || !PopupButtons().empty(); }, 40.0);
    }

    // --- bookkeeping -----------------------------------------------------------------------------------

    void NoteTheDay() {
        const int house = House();
        if (house != lastHouse_) {
            arrivals_[house] = Day();
            lastHouse_ = house;
        }
        if (life::HouseActionsLoopService* houseEvents = life::HouseActionsLoopService::Instance();
            houseEvents && houseEvents->CurrentAction())
            houseEventsSeen_[house] = true;
    }

    std::shared_ptr<VirtualDeviceClock> clock_;
    ScopedLogCapture log_;
    int breaks_ = 0;
    bool locationsVisited_ = false;
    bool scrolledLocations_ = false;
    int answered_ = 0;
    int purchases_ = 0;
    int interactiveTriedOn_ = -1;
    int lastHouse_ = 0;
    std::map<int, int> arrivals_{{0, 0}};
    std::map<int, bool> houseEventsSeen_;
    std::map<int, std::size_t> stagesBought_;
    std::set<std::string> played_;
    std::set<std::string> guided_;
};

TEST_F(PlaythroughTest, AFreshGameIsPlayedToTheEndOfTheLastHouse) {
    const std::vector<DaysBand> balance = BalanceFromReadme();
    ASSERT_EQ(balance.size(), 6u) << "content/README.md has no balance table of the six houses";
    // A new game: the first-time sequence leads the way, and the player follows its hand.
    ASSERT_TRUE(game::StartGame());
    int events = 0;
    // Turns with the HUD up that neither play nor buy anything: a player in that state puts the phone down.
    int idleTurns = 0;
    double stuckSince = loop.UnscaledTime();
    bool finished = false;
    for (int turn = 0; turn < 50000 && !finished; ++turn) {
        NoteTheDay();
        if (Graphs()->IsGraphActive().Value()) {
            ASSERT_TRUE(PlayEventToItsEnd()) << "an event never ended on day " << Day() << ":\n" << Listing();
            stuckSince = loop.UnscaledTime();
            continue;
        }
        if (const std::string target = GuideTarget(); !target.empty() && FollowTheGuide()) {
            guided_.insert(target);
            stuckSince = loop.UnscaledTime();
            continue;
        }
        if (!PopupButtons().empty()) {
            ASSERT_TRUE(HandlePopup()) << "a popup the player cannot leave on day " << Day() << ":\n"
                                       << Listing();
            stuckSince = loop.UnscaledTime();
            continue;
        }
        Button* go = GoButton();
        if (go == nullptr) {
            // Loading, a purchase's camera flight or a staged scene: the screen comes back by itself.
            ASSERT_LT(loop.UnscaledTime() - stuckSince, 60.0) << "nothing to press on day " << Day() << ":\n"
                                                              << Listing();
            loop.RunFor(0.5);
            continue;
        }
        stuckSince = loop.UnscaledTime();
        const int purchases = purchases_;
        if (TapIfClickable("GameScreen/StoryGoals/Claim", 2.0)) continue;
        if (TrophyRoadWaits() && ++idleTurns < 20 && TapIfClickable("GameScreen/TrophyRoadButton", 3.0))
            continue;
        if (Shown("GameScreen/DailyLoginButton/Badge") && ++idleTurns < 20 &&
            TapIfClickable("GameScreen/DailyLoginButton", 2.0))
            continue;
        if (Shown("GameScreen/LocationsButton/Badge") && !locationsVisited_ &&
            TapIfClickable("GameScreen/LocationsButton", 2.0)) {
            locationsVisited_ = true;
            scrolledLocations_ = false;
            continue;
        }
        if (BuyNextRoom() || purchases_ != purchases) {
            idleTurns = 0;
            continue;
        }
        if (DoTheInteractiveGoal()) continue;
        // The last house is played to the end of its road: every room bought and its last point claimed.
        if (House() == 5 && progression::TrophyRoadController::Instance()->IsFeatureUnlocked(
                                core::TrophyRoadUnlockFeatureType::UnlockHouse7)) {
            finished = true;
            continue;
        }
        go = GoButton();
        if (go && Energy() >= progression::EnergyController::Instance()->EnergyPerStory() && idleTurns < 20) {
            go->Click();
            if (loop.RunUntil([&] { return Graphs()->IsGraphActive().Value(); }, 2.0)) {
                ++events;
                idleTurns = 0;
            } else {
                ++idleTurns;
            }
            continue;
        }
        ASSERT_TRUE(TakeABreak()) << "the game did not come back after a break on day " << Day();
        idleTurns = 0;
    }
    ASSERT_TRUE(finished) << "the game did not reach the end of the last house; house " << House() << ", day "
                          << Day() << ":\n"
                          << Listing();

    // The first-time sequence was played through on the way, its hand followed.
    EXPECT_EQ(Preferences::Current().GetInt(kFtueStepKey, 0), kFtueSteps);
    for (const char* target :
         {"TutorialFocusWindow/Tap", "GameScreen/EventButton", "GameScreen/TrophyRoadButton",
          "GameScreen/WorkButton"})
        EXPECT_TRUE(guided_.contains(target)) << "the first-time sequence never pointed at " << target;

    arrivals_[6] = Day();
    for (const DaysBand& band : balance) {
        const int days = arrivals_.at(band.house + 1) - arrivals_.at(band.house);
        std::printf("house %d: %d days\n", band.house + 1, days);
        EXPECT_GE(days, band.fewest) << "house " << band.house + 1;
        EXPECT_LE(days, band.most) << "house " << band.house + 1;
        EXPECT_TRUE(houseEventsSeen_[band.house]) << "no timed house event came in house " << band.house + 1;
        std::size_t stages = 0;
        for (const auto& room : house::HouseLayouts()[static_cast<std::size_t>(band.house)].rooms)
            stages += room.stages.size() - 1;
        EXPECT_EQ(stagesBought_[band.house], stages)
            << "not every room of house " << band.house + 1 << " was bought";
    }
    std::printf("%d events, %d purchases, %d breaks, %d days\n", events, purchases_, breaks_, Day());
    std::printf("%zu different events\n", played_.size());
    // A family's life from the first morning: a partner moves in (by car), a wedding, a child born and
    // growing up, a job's quiz, each new house's arrival, and the farewell of the first generation.
    for (const char* scene : {"StartGame_FirstMorning", "Relationship_MovingIn", "Relationship_Wedding",
                              "Childhood_FirstSteps", "Quiz_Job", "NewHouse_Arrival"})
        EXPECT_TRUE(played_.contains(scene)) << scene << " never came";
    // The first generation's farewell is told from whoever plays it: the old person's own, a mother's or a
    // father's.
    EXPECT_TRUE(played_.contains("Danger_OldAgeFarewell") || played_.contains("Danger_OldAgeFarewellMom") ||
                played_.contains("Danger_OldAgeFarewellDad"))
        << "the first generation never said farewell";
    EXPECT_TRUE(played_.contains("Relationship_BabyBoy") || played_.contains("Relationship_BabyGirl"))
        << "no child was born";
    // Not a warning either: a missing furniture model or a house without its skins' config logs one. The one
    // warning let through is a scene's walk that the walker's own action ended on the way: the scene goes on
    // from where the person stands, and says so.
    for (const LogEntry& entry : log_.Entries()) {
        if (entry.message.rfind("walk to the point was stopped in graph node ", 0) == 0) continue;
        EXPECT_EQ(entry.level, LogLevel::Info) << entry.message;
    }
}

}  // namespace
