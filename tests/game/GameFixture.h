#pragma once

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

#include "core/house/HouseIndexContainer.h"
#include "core/loading/LoadingSessionIntent.h"
#include "events/GraphsActionSystemController.h"
#include "game/GameScenes.h"
#include "platform/engine/GameObject.h"
#include "platform/runtime/FrameLoop.h"
#include "platform/runtime/Json.h"
#include "platform/runtime/Preferences.h"
#include "platform/runtime/Random.h"
#include "platform/ui/Button.h"
#include "platform/ui/UiQuery.h"
#include "shop/promo/PromoCarouselScenario.h"
#include "shop/triggers/OfferPopupScenarios.h"
#include "tests/support/PopupAnswers.h"
#include "tutorials/ftue/FtueGuide.h"

namespace hw::test {

// The whole game on an in-memory store and a virtual frame loop: boots it, plays it as a player would,
// and stops it after each test.
class GameFixture : public ::testing::Test {
  protected:
    void SetUp() override {
        platform::Preferences::SetCurrent(platform::Preferences::CreateInMemory());
        core::LoadingSessionIntent::ResetStaticStateForTests();
        // A test that moved house leaves the process-wide index behind; every game starts in the first.
        core::HouseIndexContainer::ResetForTests();
        // Every game draws from the random state a fresh process starts in, whatever earlier games drew.
        platform::Random::InitState(platform::Random::kStartSeed);
        // Every game is a run of its own: the promo carousel may show once in it.
        shop::PromoCarouselScenario::ResetRunFlag();
        // The retro pack has announced itself already: its once-in-a-lifetime popup would otherwise stand
        // over the HUD of every game past its trophy-road step.
        platform::Preferences::Current().SetInt(shop::RetroPackScenario::kShownKey, 1);
        // A game begins with its first-time sequence played; a test about the sequence starts it over
        // with StartWithTheFirstTimeSequence.
        platform::Preferences::Current().SetInt(kFtueStepKey, kFtueSteps);
    }
    static constexpr const char* kFtueStepKey = "FTUETutorialIndex";
    static constexpr int kFtueSteps = 13;
    // The game begins where a new player begins: the first-time sequence at its first step.
    static void StartWithTheFirstTimeSequence() { platform::Preferences::Current().DeleteKey(kFtueStepKey); }
    void TearDown() override {
        game::StopGame();
        platform::Preferences::SetCurrent(nullptr);
    }

    // The event button once it takes taps; nullptr while it does not.
    static platform::Button* GoButton() { return ClickableButton("GameScreen/EventButton"); }

    // The button at a UI path while a tap would reach it; nullptr otherwise.
    static platform::Button* ClickableButton(const std::string& path) {
        platform::GameObject* node = platform::UiQuery::Find(path);
        platform::Button* button = node ? node->GetComponent<platform::Button>() : nullptr;
        return button && button->CanClick() ? button : nullptr;
    }

    // Boots into the house and waits until the event button takes taps.
    platform::Button* BootToHud() {
        if (!game::StartGame()) return nullptr;
        platform::Button* go = nullptr;
        const bool shown = loop.RunUntil([&] { return (go = GoButton()) != nullptr; }, 40.0);
        return shown ? go : nullptr;
    }

    static std::string AnswerTopPopup() { return test::AnswerTopPopup(); }

    // Writes every entry of a snapshot file of the tree (tests/scenarios/data/...) into the store, as
    // --import does before a boot.
    static void LoadSnapshot(const std::string& path) {
        std::ifstream file(std::string(HW_SOURCE_DIR) + "/" + path);
        std::stringstream text;
        text << file.rdbuf();
        const nlohmann::json snapshot = nlohmann::json::parse(text.str());
        for (const auto& entry : snapshot["entries"]) {
            const std::string key = entry["key"].get<std::string>();
            const nlohmann::json& value = entry["value"];
            if (entry["type"] == "int")
                platform::Preferences::Current().SetInt(
                    key, value.is_string() ? std::stoi(value.get<std::string>()) : value.get<int>());
            else
                platform::Preferences::Current().SetString(key, value.get<std::string>());
        }
    }
    // Whether the node is shown and a tap would reach it.
    static bool Clickable(const std::string& path) {
        for (const platform::UiNodeInfo& node : platform::UiQuery::VisibleNodes())
            if (node.path == path) return node.clickable;
        return false;
    }
    // Taps the button once it takes taps (within five seconds) and lets a second of the game pass.
    bool ClickWhenClickable(const std::string& path) {
        if (!loop.RunUntil([&] { return Clickable(path); }, 5.0)) return false;
        const bool clicked =
            static_cast<bool>(platform::UiQuery::Find(path)->GetComponent<platform::Button>()->Click());
        loop.RunFor(1.0);
        return clicked;
    }

    // Answers every popup of the event that plays until it ends; false when it is still playing after two
    // minutes of game time.
    bool AnswerUntilTheEventEnds(events::GraphsActionSystemController& graphs) {
        for (int tries = 0; tries < 240 && graphs.IsGraphActive().Value(); ++tries) {
            loop.RunFor(0.5);
            if (graphs.IsGraphActive().Value()) AnswerTopPopup();
        }
        return !graphs.IsGraphActive().Value();
    }

    // What the first-time sequence points at now: a UI path, a world object's name, or empty.
    static std::string GuideTarget() {
        const tutorials::FtueGuide* guide = tutorials::FtueGuide::Showing();
        return guide ? guide->Target() : std::string();
    }
    // Presses what the first-time sequence points at, when it is a button a tap reaches; false otherwise.
    bool FollowTheGuide() {
        const std::string target = GuideTarget();
        if (target.empty() || !Clickable(target)) return false;
        platform::UiQuery::Find(target)->GetComponent<platform::Button>()->Click();
        loop.RunFor(1.0);
        return true;
    }

    platform::FrameLoop loop;
};

}  // namespace hw::test
