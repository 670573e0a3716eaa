#include "minigames/cooking/C_Item.h"
#include "minigames/cooking/SimonSays.h"
#include "tests/minigames/MiniGameSceneFixture.h"

namespace hw::minigames::testing {
namespace {

constexpr int kCooking = 0;
using T = ItemType;

class CookingTest : public MiniGameSceneTest {
  protected:
    // One level of one stage: by default Carrot then Tomato, with an onion set out besides.
    void OpenLevel(int seconds, std::vector<ItemType> sequence = {T::Carrot, T::Tomato},
                   std::vector<ItemType> items = {T::Tomato, T::Carrot, T::Onion}) {
        Open(kCooking, [&] {
            CookingLevelData level;
            level._levelTime = seconds;
            level._levelStages.push_back({false, sequence, items});
            Game<SimonSays>()._levels = {level};
        });
    }
    SimonSays& Cooking() { return Game<SimonSays>(); }
    C_Item& Item(ItemType type) {
        for (C_Item* item : Cooking().CurrentStageItems())
            if (item->_type == type) return *item;
        ADD_FAILURE() << "no " << NameOf(type);
        return *Cooking().CurrentStageItems().front();
    }
    void Press(ItemType type) {
        Item(type).OnWorldPress();
        loop_.RunFrames(1);
    }
    // Until the ingredients have come in and shown their sequence.
    void WaitForTheSequence() {
        RunFor(0.3 + 0.5 + 1.0 * static_cast<double>(Cooking().CurrentSequence().size()));
    }
};

struct LayoutCase {
    const char* name;
    int items;
    std::vector<std::pair<float, float>> points;  // x and z in item spacings
};

class CookingLayoutTest : public CookingTest, public ::testing::WithParamInterface<LayoutCase> {};

// Up to four ingredients stand in one row; from five on, four stand in a back row and the rest in front.
TEST_P(CookingLayoutTest, SetsTheIngredientsOutInOneOrTwoRows) {
    std::vector<ItemType> items;
    for (int i = 0; i < GetParam().items; ++i) items.push_back(static_cast<ItemType>(i));
    OpenLevel(60, {items.front()}, items);
    const float s = Cooking()._itemSpacing;
    for (std::size_t i = 0; i < GetParam().points.size(); ++i) {
        platform::Vector3 at = Cooking()._itemPoints[i]->transform().localPosition();
        EXPECT_NEAR(at.x, GetParam().points[i].first * s, 1e-4f) << i;
        EXPECT_NEAR(at.z, GetParam().points[i].second * s, 1e-4f) << i;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Rows, CookingLayoutTest,
    ::testing::Values(
        LayoutCase{"Four", 4, {{-1.35f, 0}, {-0.35f, 0}, {0.65f, 0}, {1.65f, 0}}},
        LayoutCase{
            "Six",
            6,
            {{-1.5f, 0.5f}, {-0.5f, 0.5f}, {0.5f, 0.5f}, {1.5f, 0.5f}, {-0.5f, -0.65f}, {0.5f, -0.65f}}}),
    [](const auto& info) { return std::string(info.param.name); });

// The sequence tapped in order wins the level and raises it by one; a stored level past the last plays
// the last one and stores the one after it again.
TEST_F(CookingTest, TheRightSequenceWinsAndRaisesTheLevel) {
    platform::Preferences::Current().SetInt(SimonSays::kLevelKey, 4);
    OpenLevel(60);
    EXPECT_EQ(Cooking().Level(), 0);
    WaitForTheSequence();
    Press(T::Carrot);
    RunFor(1);
    Press(T::Tomato);
    RunFor(1);
    EXPECT_TRUE(WinShown());
    EXPECT_EQ(Stored(SimonSays::kLevelKey), 1);
}

// A wrong tap sends the stage back to its first piece and the bar back to the stage's start.
TEST_F(CookingTest, AWrongTapStartsTheStageOver) {
    OpenLevel(60);
    WaitForTheSequence();
    Press(T::Carrot);
    RunFor(1);
    EXPECT_EQ(Cooking().PiecesInSoup(), 1);
    Press(T::Onion);
    EXPECT_EQ(Cooking().SequenceIndex(), 0);
    EXPECT_EQ(Cooking().PiecesInSoup(), 0);
    EXPECT_TRUE(Manager()._wrongPopup->activeSelf());
    RunFor(3);
    EXPECT_FALSE(WinShown());
    Press(T::Tomato);  // the sequence starts with the carrot again
    EXPECT_EQ(Cooking().SequenceIndex(), 0);
}

// Tapping while every piece of the sequence is already on its way changes nothing.
TEST_F(CookingTest, ATapAfterTheWholeSequenceChangesNothing) {
    OpenLevel(60, {T::Carrot});
    WaitForTheSequence();
    Press(T::Carrot);
    Press(T::Onion);
    EXPECT_EQ(Cooking().SequenceIndex(), 1);
    RunFor(1);
    EXPECT_TRUE(WinShown());
}

// The countdown's end loses the level and stores nothing, and the piece that lands after it wins
// nothing.
TEST_F(CookingTest, TheCountdownsEndLosesAndALateLandingWinsNothing) {
    OpenLevel(4);
    WaitForTheSequence();  // 2.8 s
    Press(T::Carrot);
    RunFor(1.0);
    Press(T::Tomato);  // lands after the time is up
    RunFor(2);
    EXPECT_TRUE(LoseShown());
    EXPECT_FALSE(WinShown());
    EXPECT_FALSE(platform::Preferences::Current().HasKey(SimonSays::kLevelKey));
}

}  // namespace
}  // namespace hw::minigames::testing
