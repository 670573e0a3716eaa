#include <gtest/gtest.h>

#include <memory>

#include "platform/engine/GameObject.h"
#include "platform/runtime/FrameLoop.h"
#include "platform/runtime/Preferences.h"
#include "platform/ui/Button.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiFactory.h"
#include "progression/TrophyRoadController.h"
#include "progression/trophy_road/IPremiumTrophyRoadOffer.h"
#include "progression/trophy_road/OpenPremiumButton.h"

namespace hw::progression {
namespace {

using platform::Preferences;
namespace UiFactory = platform::UiFactory;

class CountingOffer final : public IPremiumTrophyRoadOffer {
  public:
    void OpenPremiumTrophyRoadOffer() override { ++opened; }
    int opened = 0;
};

class OpenPremiumButtonTest : public ::testing::Test {
  protected:
    OpenPremiumButtonTest() { Preferences::SetCurrent(Preferences::CreateInMemory()); }
    ~OpenPremiumButtonTest() override {
        platform::GameObject::Destroy(&root_->gameObject());
        loop_.RunFrames(1);
        road_.reset();
        Preferences::SetCurrent(nullptr);
    }

    // The button as the trophy road builds it: the component on a node, the pressable look under it.
    OpenPremiumButton& Make() {
        road_ = std::make_shared<TrophyRoadController>();
        root_ = &UiFactory::CreateNode("OpenPremium", nullptr);
        button_ = &root_->gameObject().AddComponent<OpenPremiumButton>();
        button_->Construct(road_, offer_);
        button_->purchaseButton =
            &UiFactory::CreateNode("Button", root_).gameObject().AddComponent<platform::Button>();
        loop_.RunFrames(1);
        return *button_;
    }
    bool Shown() const { return button_->purchaseButton->gameObject().activeSelf(); }

    platform::FrameLoop loop_;
    std::shared_ptr<CountingOffer> offer_ = std::make_shared<CountingOffer>();
    std::shared_ptr<TrophyRoadController> road_;
    platform::RectTransform* root_ = nullptr;
    OpenPremiumButton* button_ = nullptr;
};

TEST_F(OpenPremiumButtonTest, ShowsWhileThePremiumRoadIsNotOwnedAndOpensItsOffer) {
    OpenPremiumButton& button = Make();
    EXPECT_FALSE(button.IsPurchased());
    EXPECT_TRUE(Shown());
    button.purchaseButton->onClick().Invoke();
    EXPECT_EQ(offer_->opened, 1);
}

// A road owned from an earlier session (only the saved flag) hides the button from the start.
TEST_F(OpenPremiumButtonTest, ASavedPremiumRoadHidesTheButtonFromTheStart) {
    Preferences::Current().SetInt("HasPurchasedPremiumTrophyRoad", 1);
    OpenPremiumButton& button = Make();
    EXPECT_TRUE(button.IsPurchased());
    EXPECT_FALSE(Shown());
    button.HandleButtonClicked();
    EXPECT_EQ(offer_->opened, 0);
}

// Taken while the trophy road is open, the button goes at once and a late press opens nothing.
TEST_F(OpenPremiumButtonTest, TakingTheRoadWhileOpenHidesTheButton) {
    OpenPremiumButton& button = Make();
    road_->PurchasePremiumTrophyRoad();
    EXPECT_FALSE(Shown());
    button.HandleButtonClicked();
    EXPECT_EQ(offer_->opened, 0);
}

// Disabled it stops listening; enabled again it reads the road as it is now.
TEST_F(OpenPremiumButtonTest, TakenWhileDisabledTheButtonIsHiddenWhenEnabledAgain) {
    Make();
    root_->gameObject().SetActive(false);
    road_->PurchasePremiumTrophyRoad();
    EXPECT_TRUE(Shown());
    root_->gameObject().SetActive(true);
    EXPECT_FALSE(Shown());
}

}  // namespace
}  // namespace hw::progression
