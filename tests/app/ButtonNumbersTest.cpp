#include "app/ButtonNumbers.h"

#include "platform/engine/GameObject.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace hw::app {
namespace {

std::vector<UiLine> Lines(const std::vector<std::string>& paths) {
    std::vector<UiLine> lines;
    for (const std::string& path : paths) {
        UiLine line;
        line.path = path;
        lines.push_back(line);
    }
    return lines;
}

// The HUD, a popup over it (the HUD still listed but covered), and the HUD again once it has closed.
TEST(ButtonNumbers, AButtonKeepsItsNumberWhileItStaysListed) {
    ButtonNumbers numbers;
    const auto hud =
        Lines({"GameScreen/Money/Shop", "GameScreen/TrophyRoadButton", "GameScreen/EventButton"});
    EXPECT_EQ(numbers.Number(hud, {true, true, true}), (std::vector<int>{1, 2, 3}));

    auto covered = hud;
    for (const auto& line : Lines({"Popups/TrophyRoadPopup/Close", "Popups/TrophyRoadPopup/Card"}))
        covered.push_back(line);
    EXPECT_EQ(numbers.Number(covered, {false, false, false, true, true}), (std::vector<int>{0, 0, 0, 4, 5}));

    EXPECT_EQ(numbers.Number(hud, {true, true, true}), (std::vector<int>{1, 2, 3}));
}

// A node hidden under a popup keeps its number for its return; a new one takes a number of its own.
TEST(ButtonNumbers, ANodeThatLeftTheScreenKeepsItsNumberWhileItExists) {
    ButtonNumbers numbers;
    auto& money = platform::GameObject::Create("Shop");
    auto& card = platform::GameObject::Create("Card");
    auto lines = Lines({"GameScreen/Money/Shop", "GameScreen/EventButton"});
    lines[0].node = &money;
    EXPECT_EQ(numbers.Number(lines, {true, true}), (std::vector<int>{1, 2}));
    auto road = Lines({"Popups/Road/Card"});
    road[0].node = &card;
    EXPECT_EQ(numbers.Number(road, {true}), (std::vector<int>{2}));  // the event button held only by path
    EXPECT_EQ(numbers.Number(lines, {true, true}), (std::vector<int>{1, 3}));
    platform::GameObject::DestroyImmediate(&money);
    EXPECT_EQ(numbers.Number(Lines({"GameScreen/Money/Shop"}), {true}), (std::vector<int>{1}));
    platform::GameObject::DestroyImmediate(&card);
}

TEST(ButtonNumbers, ANewButtonTakesTheLowestNumberNoListedNodeHolds) {
    ButtonNumbers numbers;
    EXPECT_EQ(numbers.Number(Lines({"A", "B", "C"}), {true, true, true}), (std::vector<int>{1, 2, 3}));
    // B went away: its number is free for the next newcomer, and C keeps 3 even listed before A.
    EXPECT_EQ(numbers.Number(Lines({"C", "A", "D", "E"}), {true, true, true, true}),
              (std::vector<int>{3, 1, 2, 4}));
    // A label that is not a button takes no number and holds none.
    EXPECT_EQ(numbers.Number(Lines({"Label", "F"}), {false, true}), (std::vector<int>{0, 1}));
}

TEST(ButtonNumbers, APathListedTwiceTakesTwoNumbers) {
    ButtonNumbers numbers;
    EXPECT_EQ(numbers.Number(Lines({"List/Card", "List/Card"}), {true, true}), (std::vector<int>{1, 2}));
    EXPECT_EQ(numbers.Number(Lines({"List/Card", "List/Card"}), {true, true}), (std::vector<int>{1, 2}));
}

}  // namespace
}  // namespace hw::app
