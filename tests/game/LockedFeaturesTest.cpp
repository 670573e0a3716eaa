#include <gtest/gtest.h>

#include "tests/game/GameFixture.h"

#include <string>

#include "platform/ui/Button.h"
#include "platform/ui/LocalizedString.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiQuery.h"
#include "ui/screens/GameScreen.h"
#include "ui/screens/ScreenManager.h"
#include "ui/views/UIToolTipView.h"

using namespace hw;

namespace {

struct LockedCase {
    const char* name;
    const char* button;  // the locked overlay of a HUD button
    const char* entry;   // UITable: what opens the feature
    int houseNumber;     // its argument, for a house
};

class LockedFeaturesTest : public test::GameFixture, public ::testing::WithParamInterface<LockedCase> {};

// A fresh game's HUD buttons whose features are still closed say, at a tap, what opens them: a step of the
// trophy road for a feature on this house's road, else the house whose reaching opens it.
TEST_P(LockedFeaturesTest, ATapOnALockedHudButtonSaysWhatOpensIt) {
    const LockedCase& c = GetParam();
    ASSERT_NE(BootToHud(), nullptr);
    ASSERT_TRUE(ClickWhenClickable(c.button)) << c.button;
    ui::UIToolTipView* tooltip = ui::ScreenManager::Instance()->GetScreen<ui::GameScreen>()->ToolTipView();
    ASSERT_NE(tooltip, nullptr);
    platform::LocalizedString text("UITable", c.entry);
    const std::string expected =
        c.houseNumber > 0 ? text.GetLocalizedString({c.houseNumber}) : text.GetLocalizedString();
    ASSERT_FALSE(expected.empty());
    EXPECT_TRUE(tooltip->gameObject().activeInHierarchy());
    EXPECT_EQ(tooltip->textTooltip->text(), ui::UIToolTipView::WrapText(expected, tooltip->lineLength));
}

INSTANTIATE_TEST_SUITE_P(
    HudButtons, LockedFeaturesTest,
    ::testing::Values(
        LockedCase{"Furniture", "GameScreen/FurnitureButton/LockedButton", "locked_reach_house", 2},
        LockedCase{"Customise", "GameScreen/Customize/LockedButton", "locked_reach_house", 2},
        LockedCase{"Work", "GameScreen/WorkButton/LockedButton", "locked_trophy_road", 0},
        LockedCase{"MoneyShop", "GameScreen/Money/Shop/LockedButton", "locked_trophy_road", 0},
        LockedCase{"HardCurrencyShop", "GameScreen/HardCurrency/Shop/LockedButton", "locked_trophy_road", 0}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
