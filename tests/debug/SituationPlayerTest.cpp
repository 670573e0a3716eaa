/*
 * Tests the debug control that forces a chosen house event from a dropdown and a play button.
 * Pressing play passes the selected kind to the house actions interface, and the answer decides
 * what the button's image does: success leaves its colour alone, a refusal blinks it red and then
 * restores it. A fake records the forced kinds and gives a preset answer, while the frame loop is
 * advanced by hand to sample the colour over time.
 */
#include "debug/CheatsSituations.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "debug/IHouseActionsCheat.h"
#include "platform/engine/GameObject.h"
#include "platform/runtime/FrameLoop.h"
#include "platform/ui/Button.h"
#include "platform/ui/Dropdown.h"
#include "platform/ui/Image.h"

using namespace hw;
using debug::CheatActionResult;
using platform::Color;
using platform::GameObject;

namespace {

class FakeHouseActions final : public debug::IHouseActionsCheat {
  public:
    CheatActionResult answer = CheatActionResult::Success;
    std::vector<life::InteractiveType> forced;
    CheatActionResult ForcePlayAction(life::InteractiveType type) override {
        forced.push_back(type);
        return answer;
    }
};

constexpr Color kBlue{0.2f, 0.3f, 0.9f, 1};

class SituationPlayerTest : public ::testing::Test {
  protected:
    // Each test calls this itself, because the house actions have to be in place before the root
    // is activated. Null is a valid argument and stands for having no event loop.
    void Make(std::shared_ptr<debug::IHouseActionsCheat> houseActions) {
        root_ = &GameObject::Create("Situations");
        root_->SetActive(false);
        player_ = &root_->AddComponent<debug::CheatsSituations>();
        GameObject& play = GameObject::Create("Play", &root_->transform());
        image_ = &play.AddComponent<platform::Image>();
        // The colour is set before activation and is neither white nor red, so a blink that ended
        // on a fixed colour would be noticed.
        image_->SetColor(kBlue);
        player_->playButton = &play.AddComponent<platform::Button>();
        player_->selectSituationDropdown =
            &GameObject::Create("Kinds", &root_->transform()).AddComponent<platform::Dropdown>();
        player_->houseActions = std::move(houseActions);
        root_->SetActive(true);
    }
    ~SituationPlayerTest() override {
        if (root_) GameObject::DestroyImmediate(root_);
    }

    platform::FrameLoop loop_;
    GameObject* root_ = nullptr;
    debug::CheatsSituations* player_ = nullptr;
    platform::Image* image_ = nullptr;
};

}  // namespace

TEST_F(SituationPlayerTest, ListsTheKindsInValueOrderAndForcesTheSelectedOne) {
    auto actions = std::make_shared<FakeHouseActions>();
    Make(actions);
    const auto& options = player_->selectSituationDropdown->options();
    ASSERT_EQ(options.size(), 4u);
    EXPECT_EQ(options[2].text, "Ghost");
    // The dropdown value is an index. The options follow the order of the enum values, so index 2
    // has to come out as Ghost.
    player_->selectSituationDropdown->SetValue(2);
    player_->playButton->onClick().Invoke();
    ASSERT_EQ(actions->forced.size(), 1u);
    EXPECT_EQ(actions->forced[0], life::InteractiveType::Ghost);
    // Some time has to pass, or a blink started by mistake would not have reached the image yet.
    loop_.RunFor(0.05);
    EXPECT_EQ(image_->color(), kBlue) << "a started event leaves the colour alone";
}

TEST_F(SituationPlayerTest, ARefusalBlinksRedAndEndsOnTheButtonsOwnColour) {
    auto actions = std::make_shared<FakeHouseActions>();
    actions->answer = CheatActionResult::Failed;
    Make(actions);
    player_->playButton->onClick().Invoke();
    // The resting red channel is 0.2, so a value above 0.9 can only come from the blink.
    loop_.RunFor(0.1);
    EXPECT_GT(image_->color().r, 0.9f) << "red at the top of a blink";
    // One more second is enough for the blinking to end.
    loop_.RunFor(1);
    EXPECT_EQ(image_->color(), kBlue);
}

// The house-event loop does not exist yet: with nothing behind the player, every press is refused.
TEST_F(SituationPlayerTest, WithoutTheHouseEventLoopAPressIsRefused) {
    Make(nullptr);
    player_->playButton->onClick().Invoke();
    loop_.RunFor(0.1);
    EXPECT_GT(image_->color().r, 0.9f);
    loop_.RunFor(1);
    EXPECT_EQ(image_->color(), kBlue);
}
