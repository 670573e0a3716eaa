/*
 * Plays sequences of button taps against the activator and checks whether the cheats menu ends up
 * open. Each case is a string of letters, turned one by one into clicks on the first, second or
 * clear button. The menu opens when the first button has passed its threshold and the second then
 * passes its own.
 */
#include "debug/CheatsActivator.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/engine/GameObject.h"
#include "platform/runtime/FrameLoop.h"
#include "platform/ui/Button.h"

using namespace hw;
using platform::GameObject;

namespace {

struct TapCase {
    const char* name;
    const char* taps;  // f: first, s: second, c: clear
    bool opens;
};

class CheatsActivatorOpens : public ::testing::TestWithParam<TapCase> {
  protected:
    platform::FrameLoop loop;
};

platform::Button& MakeButton(const char* name, GameObject& parent) {
    return GameObject::Create(name, &parent.transform()).AddComponent<platform::Button>();
}

}  // namespace

TEST_P(CheatsActivatorOpens, OnlyPastBothThresholds) {
    // Wired before it wakes, as scene data is: three taps on the first, two on the second.
    GameObject& root = GameObject::Create("Opener");
    root.SetActive(false);
    GameObject& menu = GameObject::Create("Menu", &root.transform());
    // Hidden at the start, so an active menu at the end means that the taps opened it.
    menu.SetActive(false);
    auto& activator = root.AddComponent<debug::CheatsActivator>();
    activator.firstTap = &MakeButton("First", root);
    activator.secondTap = &MakeButton("Second", root);
    activator.clearTaps = &MakeButton("Clear", root);
    // Thresholds must be exceeded, not met: 3 here takes a fourth tap, and 2 below takes a third.
    activator.maxTapsOnFirst = 3;
    activator.maxTapsOnSecond = 2;
    activator.cheatsMenu = &menu;
    root.SetActive(true);

    // Any letter other than f and s presses clear.
    for (const char* t = GetParam().taps; *t; ++t) {
        platform::Button* button = *t == 'f'   ? activator.firstTap
                                   : *t == 's' ? activator.secondTap
                                               : activator.clearTaps;
        button->onClick().Invoke();
    }
    EXPECT_EQ(menu.activeSelf(), GetParam().opens) << GetParam().taps;
    // The menu is a child of the root, so its state has to be read before this.
    GameObject::DestroyImmediate(&root);
}

// In "ffffssfss" the fifth f sets the second count back to 0, and the two taps after it reach 2,
// which is not past 2. One more s makes 3 and opens the menu.
INSTANTIATE_TEST_SUITE_P(Sequences, CheatsActivatorOpens,
                         ::testing::Values(TapCase{"FourThenThree", "ffffsss", true},
                                           TapCase{"ThreeOnTheFirstNeverOpens", "fffsssssss", false},
                                           TapCase{"TwoOnTheSecondIsTooFew", "ffffss", false},
                                           TapCase{"AFirstTapRestartsTheSecondCount", "ffffssfss", false},
                                           TapCase{"ThenThreeMoreOpen", "ffffssfsss", true},
                                           TapCase{"ClearRestartsBoth", "ffffsscsss", false},
                                           TapCase{"SecondTapsBeforeTheFirstDoNotCount", "sssffff", false}),
                         [](const ::testing::TestParamInfo<TapCase>& info) {
                             return std::string(info.param.name);
                         });
