#include <gtest/gtest.h>

#include <vector>

#include "farm/orders/crops/board/FarmOrdersPopup.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/TweenManager.h"
#include "platform/runtime/FrameLoop.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiFactory.h"

namespace hw::farm {
namespace {

using platform::GameObject;
using platform::RectTransform;
using platform::Vector2;

// Binary fractions, so frame sums land exactly on the times the tests name.
constexpr float kFrame = 1.0f / 64;

// Board slots whose panel rests at (0, y) and starts its entrance at (1000.4, y + 0.3).
class OrderSlotEntranceTest : public ::testing::Test {
  protected:
    OrderSlotView& Slot(float y) {
        RectTransform& node = platform::UiFactory::CreateNode("Slot", &board_.transform());
        auto& slot = node.gameObject().AddComponent<OrderSlotView>();
        slot.visualToAnimate = &platform::UiFactory::CreateNode("Panel", &node.transform());
        slot.visualToAnimate->SetAnchoredPosition({0, y});
        slot.appearPoint = &platform::UiFactory::CreateNode("AppearPoint", &node.transform());
        slot.appearPoint->SetAnchoredPosition({1000.4f, y + 0.3f});
        return slot;
    }
    static Vector2 At(const OrderSlotView& slot) { return slot.visualToAnimate->anchoredPosition(); }
    static bool Resting(const OrderSlotView& slot) { return At(slot).x == 0; }

    platform::FrameLoop loop_;
    GameObject& board_ = platform::UiFactory::CreateNode("Board").gameObject();
};

TEST_F(OrderSlotEntranceTest, APanelMovesInFromItsAppearPointInAThirdOfASecondOnWholeUnits) {
    OrderSlotView& slot = Slot(50);
    slot.PrepareToSpawn();
    EXPECT_EQ(At(slot).x, 1000.4f);
    slot.PlaySpawnAnimation();
    loop_.RunFor(0.125, kFrame);
    const Vector2 midway = At(slot);
    EXPECT_GT(midway.x, 0);
    EXPECT_LT(midway.x, 500) << "out-quadratic: more than half the way after less than half the time";
    EXPECT_EQ(midway.x, static_cast<float>(static_cast<int>(midway.x))) << "snapped to whole units";
    loop_.RunFor(0.1875, kFrame);
    EXPECT_EQ(At(slot), (Vector2{0, 50}));

    // A second entrance starts from the appear point again and ends at the first rest, not where it was.
    slot.visualToAnimate->SetAnchoredPosition({-7, 3});
    slot.ResetPosition();
    EXPECT_EQ(At(slot), (Vector2{0, 50}));
    slot.PrepareToSpawn();
    slot.ResetPosition();
    loop_.RunFor(0.5, kFrame);
    EXPECT_EQ(At(slot), (Vector2{0, 50})) << "the reset stops the entrance where the panel rests";
}

TEST_F(OrderSlotEntranceTest, NewSlotsEnterOneAfterAnotherAndAStoppedRunLeavesThemWaiting) {
    std::vector<OrderSlotView*> slots{&Slot(0), &Slot(-165), &Slot(-330)};
    OrderSlotEntrances entrances;
    for (OrderSlotView* slot : slots) {
        slot->PrepareToSpawn();
        entrances.Schedule(*slot);
    }
    slots[1]->gameObject().SetActive(false);  // returned to the pool before its turn
    auto started = [&slots] {
        std::vector<bool> moving;
        for (const OrderSlotView* slot : slots) moving.push_back(At(*slot).x < 1000);
        return moving;
    };
    loop_.RunFor(kFrame * 2, kFrame);
    EXPECT_EQ(started(), (std::vector<bool>{true, false, false})) << "the first at once";
    loop_.RunFor(0.34375, kFrame);
    EXPECT_EQ(started(), (std::vector<bool>{true, false, false})) << "the third not before 0.4 s";
    loop_.RunFor(0.0625, kFrame);
    EXPECT_EQ(started(), (std::vector<bool>{true, false, true})) << "the third 0.4 s after the first";
    loop_.RunFor(1, kFrame);
    EXPECT_TRUE(Resting(*slots[0]));
    EXPECT_TRUE(Resting(*slots[2]));

    // A slot added once the run has ended enters at once; one added while it runs waits its turn.
    OrderSlotView& late = Slot(-495);
    OrderSlotView& later = Slot(-660);
    late.PrepareToSpawn();
    entrances.Schedule(late);
    later.PrepareToSpawn();
    entrances.Schedule(later);
    loop_.RunFor(kFrame * 2, kFrame);
    EXPECT_LT(At(late).x, 1000);
    EXPECT_EQ(At(later).x, 1000.4f);
    entrances.Stop();
    loop_.RunFor(1, kFrame);
    EXPECT_EQ(At(later).x, 1000.4f) << "clearing the board stops the entrances still to come";
}

}  // namespace
}  // namespace hw::farm
