/*
 * Checks the rating question as an event plays it: a three-node graph asks, the popup waits for a
 * tap, and either answer pays money and lets the event end. The fixture builds the event popups
 * and hands the rating popup the money and analytics objects, while opened addresses are counted
 * through the SystemIntents singleton. Play runs one event for a second and tells whether it
 * ended; if not, its callback stays pending and sets ended_ once the popup is answered.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/economy/DynamicGraphMultiplier.h"
#include "core/economy/MoneyController.h"
#include "events/EventNodeRegistry.h"
#include "events/GraphActivePeopleContainer.h"
#include "events/graph/BaseGraph.h"
#include "events/popups/EventPopupsBuilder.h"
#include "events/popups/RateUsPopup.h"
#include "platform/engine/GameObject.h"
#include "platform/graph/GraphLoader.h"
#include "platform/runtime/FrameLoop.h"
#include "platform/runtime/Preferences.h"
#include "platform/sdk/AnalyticsSdk.h"
#include "platform/sdk/SystemIntents.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiFactory.h"
#include "services/analytics/AnalyticsController.h"
#include "ui/popups/PopupManager.h"

namespace hw::events {
namespace {

// An event that asks for a rating, with the event popups (the rating popup among them) and money.
class RateUsTest : public ::testing::Test {
  protected:
    RateUsTest() {
        platform::Preferences::SetCurrent(platform::Preferences::CreateInMemory());
        // The analytics and intent recorders are shared by the whole process, so events and
        // addresses left by an earlier test would end up in States() and in the address count.
        platform::AnalyticsSdk::Instance().Reset();
        platform::SystemIntents::Instance().Reset();
        core::DynamicGraphMultiplier::SetInstanceForTests(std::make_shared<core::DynamicGraphMultiplier>());
        auto& root = platform::UiFactory::CreateNode("Popups");
        manager_ = &root.gameObject().AddComponent<ui::PopupManager>();
        manager_->Construct(nullptr);
        BuildEventPopups(*manager_);
        root_ = &root;
        money_->Setup();
        popup_ = manager_->GetPopup<RateUsPopup>();
        popup_->Construct(money_, analytics_, nullptr, nullptr, nullptr);
    }
    ~RateUsTest() override {
        platform::GameObject::Destroy(&root_->gameObject());
        loop_.RunFrames(2);
        core::DynamicGraphMultiplier::ResetForTests();
        platform::Preferences::SetCurrent(nullptr);
    }

    // Plays the event; true when it has ended.
    bool Play() {
        platform::NodeRegistry registry;
        RegisterEventNodes(registry);
        std::string error;
        auto asset = platform::GraphLoader(registry).FromText(R"({"name":"Rate","nodes":[
            {"id":"start","type":"InitializeNode"},{"id":"ask","type":"RateUsNode"},{"id":"end","type":"CompleteNode"}],
          "connections":[{"from":"start","port":"output","to":"ask"},{"from":"ask","port":"output","to":"end"}]})",
                                                              "test", error);
        EXPECT_NE(asset, nullptr) << error;
        graph_ = std::make_unique<BaseGraph>(std::move(asset));
        // Cleared before Activate, because an event that does not have to ask may end inside that
        // call.
        ended_ = false;
        graph_->Activate(0, [this](std::shared_ptr<GraphActivePeopleContainer>, bool) { ended_ = true; });
        loop_.RunFor(1.0);
        return ended_;
    }

    std::vector<std::string> States() const {
        std::vector<std::string> states;
        for (const auto& e : platform::AnalyticsSdk::Instance().Recent(100))
            if (e.name == "rate_us_popup") states.push_back(e.parameters.at("state"));
        return states;
    }

    platform::FrameLoop loop_;
    platform::Transform* root_ = nullptr;
    ui::PopupManager* manager_ = nullptr;
    RateUsPopup* popup_ = nullptr;
    // Declared before money_, whose initializer takes it: members are initialized in declaration
    // order, so the other way round money_ would be built from a pointer not yet constructed.
    std::shared_ptr<services::AnalyticsController> analytics_ =
        std::make_shared<services::AnalyticsController>();
    std::shared_ptr<core::MoneyController> money_ = std::make_shared<core::MoneyController>(analytics_);
    std::unique_ptr<BaseGraph> graph_;
    bool ended_ = false;
};

struct AnswerCase {
    const char* name;
    bool yes;
    std::vector<std::string> states;
    std::size_t urlsOpened;
};

class RateUsAnswerTest : public RateUsTest, public ::testing::WithParamInterface<AnswerCase> {};

TEST_P(RateUsAnswerTest, EitherAnswerPaysOnceAndTheQuestionIsNeverAskedAgain) {
    EXPECT_FALSE(Play()) << "the event waits for the answer";
    ASSERT_TRUE(popup_->gameObject().activeSelf());
    EXPECT_EQ(platform::Preferences::Current().GetInt("IsRateUsShowed", 0), 1) << "written before the answer";
    EXPECT_FALSE(manager_->HasActivePopup().Value()) << "shown outside the popup stack";
    EXPECT_EQ(popup_->rewardCountLabel->text(), "x1500");

    (GetParam().yes ? popup_->yesButton : popup_->closeButton)->onClick().Invoke();
    loop_.RunFor(1.0);
    EXPECT_TRUE(ended_);
    EXPECT_FALSE(popup_->gameObject().activeSelf());
    // Money starts at 1500 and the reward on the label, x1500, is added once.
    EXPECT_EQ(money_->Money().Value(), 1500 + 1500);
    EXPECT_EQ(States(), GetParam().states);
    EXPECT_EQ(platform::SystemIntents::Instance().OpenedUrls().size(), GetParam().urlsOpened);

    // A second tap pays nothing, and the next event with the question goes straight on.
    popup_->yesButton->onClick().Invoke();
    // The stored IsRateUsShowed makes the node pass without the popup, so this run ends within its
    // second. The sum staying at 3000 instead of 4500 shows that the extra tap paid nothing.
    EXPECT_TRUE(Play());
    EXPECT_FALSE(popup_->gameObject().activeSelf());
    EXPECT_EQ(money_->Money().Value(), 3000);
}

// Once the popup has shown, its balloons rise one after another: the first 1.25 s later, then every 0.5 s.
TEST_F(RateUsTest, TheBalloonsRiseOneAfterAnotherOnceThePopupHasShown) {
    ASSERT_EQ(popup_->balloons.size(), 3u);
    // Opened directly rather than by an event, so there is no callback to tell about an answer.
    popup_->Initialize(1500, nullptr);
    // Counts the balloons whose clip is playing now, so the total only grows while the earlier
    // clips keep playing.
    auto rising = [this] {
        std::size_t count = 0;
        for (const RateUsPopup::Balloon& balloon : popup_->balloons)
            if (balloon.animation->IsPlaying(balloon.clip)) ++count;
        return count;
    };
    ASSERT_TRUE(loop_.RunUntil([this] { return !States().empty(); }, 2.0));  // shown
    // The clock starts at the shown event, and each check falls 0.05 s from a rise: none at 1.2 s,
    // one at 1.3 (due at 1.25), two at 1.8 (due at 1.75), three at 2.3 (due at 2.25).
    loop_.RunFor(1.2);
    EXPECT_EQ(rising(), 0u);
    loop_.RunFor(0.1);
    EXPECT_EQ(rising(), 1u);
    loop_.RunFor(0.5);
    EXPECT_EQ(rising(), 2u);
    loop_.RunFor(0.5);
    EXPECT_EQ(rising(), 3u);
}

// Yes opens one address and Close none; the pay is the same for both, so it is not part of the
// cases.
INSTANTIATE_TEST_SUITE_P(Answers, RateUsAnswerTest,
                         ::testing::Values(AnswerCase{"Yes", true, {"shown", "clicked"}, 1},
                                           AnswerCase{"Close", false, {"shown", "closed"}, 0}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace hw::events
