/*
 * Checks a single shop tile without the page or a pool. A tile that showed an item for sale must
 * drop that state when it is shown again for an owned or blocked item, and video progress appears
 * only when more than one video is needed. The reuse test runs once per ReuseCase and calls
 * TakeToPool directly between the two items.
 */
#include <gtest/gtest.h>

#include <string>

#include "hud/customization/ClothSlotView.h"
#include "people/clothes/SlotData.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiFactory.h"

using namespace hw;
using hw::people::SlotBuyType;

namespace {

// Both prices are set whatever the kind, so what a tile offers follows from the kind and the
// flags, not from a missing price.
people::SlotData Item(const char* name, SlotBuyType kind) {
    people::SlotData slot;
    slot.clothName = name;
    slot.slotBuyType = kind;
    slot.moneyCost = 120;
    slot.rewardVideosCost = 3;
    return slot;
}

class ClothSlotViewTest : public ::testing::Test {
  protected:
    ClothSlotViewTest() {
        platform::RectTransform& root = platform::UiFactory::CreateNode("ClothSlot");
        object_ = &root.gameObject();
        tile_ = &object_->AddComponent<hud::ClothSlotView>();
        tile_->Button =
            &platform::UiFactory::CreateNode("Buy", &root).gameObject().AddComponent<platform::Button>();
        tile_->PreviewButton =
            &platform::UiFactory::CreateNode("Icon", &root).gameObject().AddComponent<platform::Button>();
        tile_->costLabel =
            &platform::UiFactory::CreateNode("Cost", &root).gameObject().AddComponent<platform::Text>();
    }
    ~ClothSlotViewTest() override { platform::GameObject::DestroyImmediate(object_); }

    platform::GameObject* object_ = nullptr;
    hud::ClothSlotView* tile_ = nullptr;
};

// A tile from the pool that showed an item for sale, shown again for an owned or a blocked item, keeps
// nothing of the old kind: nothing can be bought through it.
struct ReuseCase {
    const char* name;
    bool blocked;
    bool bought;
    const char* cost;
};

// Adds parameters to the plain fixture, so the TEST_F and TEST_P tests share one tile setup.
class ClothSlotReuseTest : public ClothSlotViewTest, public ::testing::WithParamInterface<ReuseCase> {};

TEST_P(ClothSlotReuseTest, AReusedTileNeverKeepsTheBuyKindOfItsPreviousItem) {
    // Gives the tile a sale state to lose. On a fresh tile the checks for None below could pass
    // without any reset.
    tile_->Initialize(Item("Cap", SlotBuyType::Rv), false, false, false);
    EXPECT_EQ(tile_->SlotBuyType(), SlotBuyType::Rv);
    EXPECT_TRUE(tile_->IsForSale());
    tile_->TakeToPool();

    const ReuseCase& c = GetParam();
    // The jacket's own kind is Money, yet the tile must report None: being owned or blocked
    // overrides the item's kind. c.blocked fills two flags, the second argument and the last.
    tile_->Initialize(Item("Jacket", SlotBuyType::Money), c.blocked, c.bought, c.blocked);
    EXPECT_EQ(tile_->SlotBuyType(), SlotBuyType::None);
    EXPECT_FALSE(tile_->IsForSale());
    EXPECT_EQ(tile_->costLabel->text(), c.cost);
    EXPECT_EQ(tile_->ClothName(), "Jacket");
    // The shop's video looks pick tiles by their kind: this one is no longer among them.
    tile_->SetAvailableRvView(true, false);
    EXPECT_EQ(tile_->costLabel->text(), c.cost);
}

INSTANTIATE_TEST_SUITE_P(Cases, ClothSlotReuseTest,
                         ::testing::Values(ReuseCase{"Owned", false, true, "Wear"},
                                           ReuseCase{"BlockedByTrophyRoad", true, false, "Trophy road"}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(ClothSlotViewTest, AVideoItemShowsItsProgressOnlyWhenItNeedsMoreThanOneVideo) {
    tile_->videoRewardText = &platform::UiFactory::CreateNode("Videos", &object_->transform())
                                  .gameObject()
                                  .AddComponent<platform::Text>();
    tile_->Initialize(Item("Cap", SlotBuyType::Rv), false, false, false);
    tile_->SetRvProgress(2, 3);
    EXPECT_EQ(tile_->videoRewardText->text(), "2/3");
    EXPECT_TRUE(tile_->videoRewardText->gameObject().activeSelf());
    // The second number decides: with 3 needed the text is shown, with 1 its object is switched
    // off.
    tile_->SetRvProgress(0, 1);
    EXPECT_FALSE(tile_->videoRewardText->gameObject().activeSelf());
}

}  // namespace
