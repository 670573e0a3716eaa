#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "platform/engine/GameObject.h"
#include "platform/runtime/FrameLoop.h"
#include "platform/ui/Image.h"
#include "platform/ui/LocalizationSettings.h"
#include "platform/ui/LocalizedString.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiFactory.h"
#include "shop/offers/OfferHudButtonViews.h"
#include "shop/offers/TrophyPremiumAdvertPopup.h"

namespace hw::shop {
namespace {

using platform::GameObject;

GameObject& Child(GameObject& root, const char* name) {
    return platform::UiFactory::CreateNode(name, &root.transform()).gameObject();
}

platform::LocalizationSettings& Localization() {
    return platform::LocalizationSettings::Instance();
}

// The premium road's advert as the builder leaves it before it wakes, over the game's string tables.
class TrophyPremiumAdvertLooksTest : public ::testing::Test {
  protected:
    TrophyPremiumAdvertLooksTest() {
        Localization().SetSelectedLocale("en");
        GameObject& root = platform::UiFactory::CreateNode("TrophyPremiumAdvertPopup").gameObject();
        root.SetActive(false);
        popup_ = &root.AddComponent<TrophyPremiumAdvertPopup>();
        popup_->descriptionLabel = &Child(root, "Description").AddComponent<platform::Text>();
        popup_->descriptionLocalized = platform::LocalizedString("ShopTable", "premium_road_advert_description");
        popup_->descriptionArg1 = "75";
    }
    ~TrophyPremiumAdvertLooksTest() override {
        GameObject::DestroyImmediate(&popup_->gameObject());
        Localization().Reset();
    }
    std::string Description() const { return popup_->descriptionLabel->text(); }

    platform::FrameLoop loop_;
    TrophyPremiumAdvertPopup* popup_ = nullptr;
};

// A change of language while the advert is open writes the description again, with the same number.
TEST_F(TrophyPremiumAdvertLooksTest, TheDescriptionFollowsALanguageSwitchWithItsArgument) {
    popup_->gameObject().SetActive(true);
    loop_.RunFrames(2);
    EXPECT_EQ(Description(), "Unlock the premium rewards of the whole trophy road, and 75 trophy points at once");
    Localization().SetSelectedLocale("de");
    loop_.RunFrames(2);
    EXPECT_EQ(Description(),
              "Schalte die Premium-Belohnungen des ganzen Pokalwegs frei und erhalte sofort 75 Pokalpunkte");
    // The authored reference keeps no argument of the binding's.
    EXPECT_TRUE(popup_->descriptionLocalized.Arguments().empty());
}

// A popup without a description entry leaves its label alone.
TEST_F(TrophyPremiumAdvertLooksTest, WithoutATableTheLabelIsLeftAsItIs) {
    popup_->descriptionLocalized = platform::LocalizedString();
    popup_->descriptionLabel->SetText("as built");
    popup_->gameObject().SetActive(true);
    loop_.RunFrames(2);
    EXPECT_EQ(Description(), "as built");
}

// Once the pack is taken, a day to collect makes the label's shine glare over and over, and the base look
// stops it and hides the shine; before the take the count changes no look.
TEST(StarterPackButtonLooksTest, TheLabelGlaresWhileADayWaitsToBeCollected) {
    platform::FrameLoop loop;
    GameObject& root = platform::UiFactory::CreateNode("StarterPackButton").gameObject();
    auto& view = root.AddComponent<StarterPackButtonView>();
    view.labelButton = &Child(root, "LabelBack").AddComponent<platform::Image>();
    view.glareLabelButton = &Child(root, "LabelGlare").AddComponent<platform::Image>();
    view.Init("shop/starter_pack", "shop/starter_pack", "shop/starter_label", platform::Color::White());
    EXPECT_EQ(view.labelButton->sprite(), "shop/starter_label");
    EXPECT_EQ(view.glareLabelButton->sprite(), "shop/starter_label");

    view.SetNotificationsCount(1, true);
    EXPECT_FALSE(view.IsGlaring()) << "not taken yet";
    view.SetPurchasedState();
    view.SetNotificationsCount(1, false);
    ASSERT_TRUE(view.IsGlaring());
    float lowest = 1, highest = 0;
    for (int frame = 0; frame < 90; ++frame) {
        loop.RunFrames(1);
        lowest = std::min(lowest, view.glareLabelButton->color().a);
        highest = std::max(highest, view.glareLabelButton->color().a);
    }
    EXPECT_LT(lowest, 0.2f);
    EXPECT_GT(highest, 0.6f) << "it comes and goes, and comes again";
    view.SetNotificationsCount(0, false);
    EXPECT_FALSE(view.IsGlaring());
    EXPECT_EQ(view.glareLabelButton->color().a, 0);
    GameObject::DestroyImmediate(&root);
}

}  // namespace
}  // namespace hw::shop
