/*
 * Runs the clothes shop page against working stores to check what a held-back item may do: it is
 * shown, but cannot be bought or marked seen, and trying it on opens the trophy road. The fixture
 * puts a balance and a two-item catalogue into process-wide stores, then wires purchase,
 * availability and notification objects into the page. Tests call Show, then Activate with a
 * group's items, and press buttons on the resulting tiles. Tiles come from a pool, so one tile
 * object can serve different items in turn.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "core/economy/HardCurrencyController.h"
#include "core/economy/MoneyController.h"
#include "core/progression/ITrophyRoadPopupOpener.h"
#include "core/progression/TrophyRoadRewardPayloads.h"
#include "hud/customization/ClothSlotView.h"
#include "hud/customization/ClothSlotViewMicroPool.h"
#include "hud/customization/PersonCustomizeBuyClothView.h"
#include "people/clothes/AvailableClothContainer.h"
#include "people/clothes/ClothNotificationController.h"
#include "people/clothes/ClothPurchase.h"
#include "people/clothes/ClothSettings.h"
#include "platform/engine/GameObject.h"
#include "platform/runtime/FrameLoop.h"
#include "platform/runtime/Preferences.h"
#include "platform/ui/Button.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiFactory.h"
#include "services/ads/AdsSkipTicketsController.h"
#include "services/analytics/AnalyticsController.h"

using namespace hw;
using people::SlotBuyType;
using platform::Preferences;

namespace {

people::SlotData Item(const char* name, SlotBuyType kind, std::int32_t money = 0) {
    people::SlotData slot;
    slot.clothName = name;
    slot.slotBuyType = kind;
    slot.moneyCost = money;
    slot.rewardVideosCost = 2;
    return slot;
}

// Buying and trying on are separate buttons on separate child nodes, so a test can press one
// without the other.
hud::ClothSlotView& NewTile(platform::Transform& parent) {
    platform::RectTransform& root = platform::UiFactory::CreateNode("ClothSlot", &parent);
    auto& tile = root.gameObject().AddComponent<hud::ClothSlotView>();
    tile.Button =
        &platform::UiFactory::CreateNode("Buy", &root).gameObject().AddComponent<platform::Button>();
    tile.PreviewButton =
        &platform::UiFactory::CreateNode("Icon", &root).gameObject().AddComponent<platform::Button>();
    tile.costLabel =
        &platform::UiFactory::CreateNode("Cost", &root).gameObject().AddComponent<platform::Text>();
    return tile;
}

// The shop page over the real stores: a money jacket held back by the second trophy-road reward, not
// collected, and a free-to-try cap bought by videos.
class ClothShopPageTest : public ::testing::Test {
  protected:
    ClothShopPageTest() {
        Preferences::SetCurrent(Preferences::CreateInMemory());
        // Stored before money_->Setup() below, so the balance starts at 1000. That covers the
        // jacket's 300, so a refused purchase cannot be put down to a lack of money.
        Preferences::Current().SetInt("MoneyCount", 1000);
        auto settings = std::make_shared<people::ClothSettings>();
        people::ClothGroupContainer tops;
        tops.GroupType = people::GroupType::Tops;
        tops.SlotsData = {Item("Cap", SlotBuyType::Rv), Item("Jacket", SlotBuyType::Money, 300)};
        settings->groupsContainers = {tops};
        settings->Initialize();
        people::ClothSettings::SetInstanceForTests(settings);

        money_ = std::make_unique<core::MoneyController>(std::make_shared<services::AnalyticsController>());
        money_->Setup();
        core::TrophyRoadRewardItem reward;
        auto payload = std::make_shared<core::ClothesRewardPayload>();
        payload->clothNames = {"Jacket"};
        reward.freeTier.payload = core::TrophyRoadRewardPayloadRef(payload);
        available_ = std::make_shared<people::AvailableClothContainer>();
        // The road has two rewards, an empty one at index 0 and the jacket's at index 1, and the
        // second function reports every step as not collected. The jacket therefore stays held
        // back, while the cap, which is in no reward, does not. The lambda copies reward because
        // the local variable ends with this constructor.
        available_->SetTrophyRoad({[reward] {
                                       return std::vector<core::TrophyRoadRewardItem>{{}, reward};
                                   },
                                   [](std::int32_t) { return false; }});
        available_->Setup();
        seen_ = std::make_unique<people::ClothNotificationController>(available_);
        seen_->Setup();
        // Takes plain pointers, so purchase_ must not outlive these stores. Its place after them
        // in the member list makes it go first.
        purchase_ = std::make_unique<people::ClothPurchase>(money_.get(), &hardCurrency_, nullptr, &tickets_,
                                                            available_.get());

        platform::RectTransform& root = platform::UiFactory::CreateNode("ShopPage");
        root_ = &root.gameObject();
        page_ = &root_->AddComponent<hud::PersonCustomizeBuyClothView>();
        page_->slotViewsRoot = &platform::UiFactory::CreateNode("Slots", &root);
        platform::RectTransform& poolNode = platform::UiFactory::CreateNode("Pool", &root);
        pool_ = &poolNode.gameObject().AddComponent<hud::ClothSlotViewMicroPool>();
        pool_->createSlotView = [](platform::Transform& parent) -> hud::ClothSlotView& {
            return NewTile(parent);
        };
        pool_->Initialize();
        page_->Initialize(nullptr, nullptr, pool_, nullptr);
        page_->SetServices({purchase_.get(), available_.get(), seen_.get(), nullptr, &tickets_});
    }
    // The page goes first, while the services it was given still exist. The process-wide settings
    // and preferences are then cleared, so the next test does not start with them.
    ~ClothShopPageTest() override {
        platform::GameObject::DestroyImmediate(root_);
        people::ClothSettings::ResetForTests();
        Preferences::SetCurrent(nullptr);
    }

    // Dereferences the lookup result directly, so the name has to be one of the two in the
    // catalogue, Cap or Jacket.
    const people::SlotData& Find(const char* name) {
        return *people::ClothSettings::Instance().FindSlotData(name);
    }

    platform::FrameLoop loop_;
    std::unique_ptr<core::MoneyController> money_;
    core::HardCurrencyController hardCurrency_;
    services::AdsSkipTicketsController tickets_;
    std::shared_ptr<people::AvailableClothContainer> available_;
    std::unique_ptr<people::ClothNotificationController> seen_;
    std::unique_ptr<people::ClothPurchase> purchase_;
    platform::GameObject* root_ = nullptr;
    hud::PersonCustomizeBuyClothView* page_ = nullptr;
    hud::ClothSlotViewMicroPool* pool_ = nullptr;
};

// The tile that offered the cap for videos comes back from the pool for the held-back jacket: its button
// takes no money and grants nothing.
TEST_F(ClothShopPageTest, ATileReusedForABlockedItemBuysNothing) {
    page_->Show(true);
    page_->Activate({Find("Cap")});
    ASSERT_EQ(page_->Views().size(), 1u);
    // Kept to compare with the tile shown after the second Activate, which must return this one to
    // the pool before taking one for the jacket.
    hud::ClothSlotView* tile = page_->Views()[0];
    EXPECT_EQ(tile->SlotBuyType(), SlotBuyType::Rv);

    page_->Activate({Find("Jacket")});
    ASSERT_EQ(page_->Views().size(), 1u);
    EXPECT_EQ(page_->Views()[0], tile);  // the same tile, from the pool
    EXPECT_EQ(tile->SlotBuyType(), SlotBuyType::None);
    tile->Button->onClick().Invoke();
    EXPECT_EQ(money_->Money().Value(), 1000);
    EXPECT_FALSE(available_->IsClothBought("Jacket"));
    // Held back, it is not marked seen either: only the cap was.
    EXPECT_EQ(Preferences::Current().GetString(people::ClothNotificationController::kCheckedClothesKey, ""),
              R"(["Cap"])");
}

TEST_F(ClothShopPageTest, OpeningAGroupMarksItsUnblockedItemsSeen) {
    page_->Show(true);
    EXPECT_TRUE(seen_->HasClothNotification(Find("Cap")));
    // Both items get a tile: being held back affects the seen mark, not whether the item is
    // displayed.
    page_->Activate({Find("Cap"), Find("Jacket")});
    EXPECT_FALSE(seen_->HasClothNotification(Find("Cap")));
    EXPECT_EQ(page_->Views().size(), 2u);
    page_->Hide(true);
    EXPECT_TRUE(page_->Views().empty());
    // Hiding the page hands both tiles back to the pool for the next group.
    EXPECT_EQ(pool_->IdleCount(), 2u);
}

// Stands for the house visit's trophy road: records the points it is asked to open at.
class RecordingTrophyRoadOpener final : public core::ITrophyRoadPopupOpener {
  public:
    // Publishing here and withdrawing in the destructor ties the registration to scope: a local
    // object in a test can be reached by the page until the test body ends.
    RecordingTrophyRoadOpener() { Publish(this); }
    ~RecordingTrophyRoadOpener() override { Withdraw(this); }
    void OpenAtStep(std::int32_t stepIndex) override { steps.push_back(stepIndex); }
    void OpenForCrop(core::GrowObjectType) override {}
    std::vector<std::int32_t> steps;
};

TEST_F(ClothShopPageTest, TryingOnAHeldBackItemOpensTheRoadAtThePointThatFreesIt) {
    RecordingTrophyRoadOpener road;
    page_->Show(true);
    page_->Activate({Find("Cap"), Find("Jacket")});
    ASSERT_EQ(page_->Views().size(), 2u);
    // Views follow the order of the items given to Activate, so 0 is the cap and 1 the jacket.
    page_->Views()[0]->PreviewButton->onClick().Invoke();
    EXPECT_TRUE(road.steps.empty()) << "the cap is for sale: it only tries on";
    page_->Views()[1]->PreviewButton->onClick().Invoke();
    // The step is the reward's index in the road: the empty reward is 0, the jacket's is 1.
    EXPECT_EQ(road.steps, (std::vector<std::int32_t>{1}));
}

}  // namespace
