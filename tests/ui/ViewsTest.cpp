/*
 * Drives views and their showables through a hand-stepped frame loop and checks when callbacks and
 * open or close events arrive. A view hands the show or hide to its showable, if it has one, then
 * runs the caller's callback and after it its own event. Nearly every view test records these in a
 * journal, so one comparison covers both their order and the absence of stray calls. The cases
 * cover immediate and animated changes, interruption, deactivation midway, the staggered popup and
 * the typewriter text.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/runtime/FrameLoop.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiFactory.h"
#include "ui/views/AnimationShowable.h"
#include "ui/views/BaseView.h"
#include "ui/views/CanvasGroupShowable.h"
#include "ui/views/PopupShowable.h"
#include "ui/views/ScaleShowable.h"
#include "ui/views/TextShowable.h"

namespace hw::ui {
namespace {

using platform::GameObject;
using platform::RectTransform;
using platform::Vector2;
using platform::Vector3;

// A power of two is exact in binary, so whole frames add up without drift: 0.25 s is exactly 16
// frames and 0.125 s is 8. Tests that check a value right at a step boundary depend on this.
constexpr float kFrame = 1.0f / 64;

// What happened, in order: callbacks and view events.
struct Journal {
    std::vector<std::string> entries;
    // The returned function copies the text but keeps a pointer to this journal, so the journal
    // must stay in place for as long as the callback can run.
    std::function<void()> Note(std::string what) {
        return [this, what] { entries.push_back(what); };
    }
    // Subscribes for the life of the test, so later shows and hides keep adding entries; tests
    // clear the list after their setup steps.
    void Watch(BaseView& view) {
        view.SubscribeOnOpen(Note("OnOpen"));
        view.SubscribeOnClose(Note("OnClose"));
    }
};

class ViewsTest : public ::testing::Test {
  protected:
    // Each view made here reports to the shared journal from the start, so even an immediate setup
    // call leaves an entry.
    BaseView& MakeView(const std::string& name = "View") {
        auto& view = platform::UiFactory::CreateNode(name).gameObject().AddComponent<BaseView>();
        journal_.Watch(view);
        return view;
    }

    platform::FrameLoop loop_;
    Journal journal_;
};

TEST_F(ViewsTest, ViewWithoutShowableOpensAndClosesBeforeReturning) {
    BaseView& view = MakeView();
    // Starts inactive, so the check after Show proves that the view switches its object on.
    view.gameObject().SetActive(false);
    // Starts as true, so a false at the end proves that the callback ran and saw an inactive
    // object.
    bool activeInCallback = true;

    view.Show(false, journal_.Note("shown"));
    EXPECT_TRUE(view.gameObject().activeSelf());
    view.Hide(false, [&] {
        activeInCallback = view.gameObject().activeSelf();
        journal_.entries.push_back("hidden");
    });

    // No frame has been run, so all four entries were made inside Show and Hide themselves.
    EXPECT_EQ(journal_.entries, (std::vector<std::string>{"shown", "OnOpen", "hidden", "OnClose"}));
    EXPECT_FALSE(activeInCallback);  // deactivated before the callback
}

TEST_F(ViewsTest, AnimationShowableCallsBackAtTheClipEndWhileItsObjectIsStillActive) {
    BaseView& view = MakeView();
    // The showable sits on a child, so its active state can be told apart from that of the view.
    auto& child = platform::UiFactory::CreateNode("Animator", &view.transform()).gameObject();
    auto& showable = child.AddComponent<AnimationShowable>();
    showable.player = &child.AddComponent<platform::ClipPlayer>();
    showable.showClip = platform::AnimationClip{"show", 0.5f, false};
    showable.hideClip = platform::AnimationClip{"hide", 0.5f, false};
    view.showable = &showable;

    view.Show(false, journal_.Note("shown"));
    // The clip lasts 0.5 s. At 0.4 s nothing may have been reported, and at 0.6 s both the
    // callback and the event must have been.
    loop_.RunFor(0.4, kFrame);
    EXPECT_TRUE(journal_.entries.empty());
    loop_.RunFor(0.2, kFrame);
    EXPECT_EQ(journal_.entries, (std::vector<std::string>{"shown", "OnOpen"}));

    bool showableActiveAtClose = false;
    // Samples the child at the moment of closing. It must still be active then, and both child and
    // view are inactive once the hide has run through.
    view.SubscribeOnClose([&] { showableActiveAtClose = child.activeSelf(); });
    view.Hide(false, nullptr);
    loop_.RunFor(0.6, kFrame);
    EXPECT_EQ(journal_.entries.back(), "OnClose");
    EXPECT_TRUE(showableActiveAtClose);
    EXPECT_FALSE(child.activeSelf());
    EXPECT_FALSE(view.gameObject().activeSelf());
}

// Every tween-driven showable: a new show or hide stops the running one without completing it.
struct ShowableCase {
    const char* name;
    // Adds the showable to the given object, configures it and returns it by reference; the test
    // then stores its address in the view.
    std::function<Showable&(GameObject&)> make;
};

// The test library finds this by argument lookup, so it has to stay in the namespace of the
// struct. It makes failure messages show the case name.
void PrintTo(const ShowableCase& c, std::ostream* os) {
    *os << c.name;
}

// ViewsTest already derives from the library's test class, so only the parameter interface is
// added. TestWithParam would bring in a second test base.
class InterruptTest : public ViewsTest, public ::testing::WithParamInterface<ShowableCase> {};

TEST_P(InterruptTest, ShowDuringHideDropsTheHideAndItsClose) {
    BaseView& view = MakeView();
    view.showable = &GetParam().make(view.gameObject());
    // An immediate show sets the starting state. Its OnOpen entry is then cleared, so the journal
    // holds just what follows.
    view.Show(true, nullptr);
    journal_.entries.clear();

    view.Hide(false, journal_.Note("hidden"));
    // Stops 0.1 s into a 0.5 s hide, so the new show meets a running tween.
    loop_.RunFor(0.1, kFrame);
    view.Show(false, journal_.Note("shown"));
    // Two seconds outlast both durations, so a late callback from the dropped hide would appear in
    // the journal.
    loop_.RunFor(2.0, kFrame);

    EXPECT_EQ(journal_.entries, (std::vector<std::string>{"shown", "OnOpen"}));
    EXPECT_TRUE(view.gameObject().activeSelf());
}

TEST_P(InterruptTest, HideDuringShowDropsTheShowAndItsOpen) {
    BaseView& view = MakeView();
    view.showable = &GetParam().make(view.gameObject());
    view.Hide(true, nullptr);
    journal_.entries.clear();

    view.Show(false, journal_.Note("shown"));
    loop_.RunFor(0.1, kFrame);
    // The mirror case: the show is cut short, so neither its callback nor OnOpen may arrive, and
    // the view must end inactive.
    view.Hide(false, journal_.Note("hidden"));
    loop_.RunFor(2.0, kFrame);

    EXPECT_EQ(journal_.entries, (std::vector<std::string>{"hidden", "OnClose"}));
    EXPECT_FALSE(view.gameObject().activeSelf());
}

// Each factory states its return type as a reference; without it the lambda would return a copy of
// the component. The last lambda turns the case name into the test name suffix, so names must be
// unique and free of spaces.
INSTANTIATE_TEST_SUITE_P(
    Showables, InterruptTest,
    ::testing::Values(ShowableCase{"CanvasGroup",
                                   [](GameObject& obj) -> Showable& {
                                       auto& s = obj.AddComponent<CanvasGroupShowable>();
                                       s.canvasGroup = &obj.AddComponent<platform::CanvasGroup>();
                                       // Long enough that an interruption after 0.1 s falls in the
                                       // middle of either direction.
                                       s.showDuration = s.hideDuration = 0.5f;
                                       return s;
                                   }},
                      ShowableCase{"Scale",
                                   [](GameObject& obj) -> Showable& {
                                       auto& s = obj.AddComponent<ScaleShowable>();
                                       s.scaleDuration = 0.5f;
                                       return s;
                                   }},
                      ShowableCase{"Popup",
                                   [](GameObject& obj) -> Showable& {
                                       auto& s = obj.AddComponent<PopupShowable>();
                                       s.canvasGroup = &obj.AddComponent<platform::CanvasGroup>();
                                       // No root, items or close icon are assigned here, so this
                                       // case also runs the popup with those parts absent.
                                       auto settings = std::make_shared<PopupSettings>();
                                       settings->ShowDuration = settings->HideDuration = 0.5f;
                                       s.popupSetting = settings;
                                       return s;
                                   }}),
    [](const ::testing::TestParamInfo<ShowableCase>& info) { return std::string(info.param.name); });

TEST_F(ViewsTest, DeactivatingAViewMidFadeFinishesTheFade) {
    BaseView& view = MakeView();
    auto& showable = view.gameObject().AddComponent<CanvasGroupShowable>();
    auto& group = view.gameObject().AddComponent<platform::CanvasGroup>();
    showable.canvasGroup = &group;
    view.showable = &showable;
    view.Hide(true, nullptr);
    journal_.entries.clear();

    view.Show(false, journal_.Note("shown"));
    loop_.RunFor(0.1, kFrame);
    // Stops the test if the fade has already ended, because the checks below would then prove
    // nothing about deactivation.
    ASSERT_LT(group.alpha(), 1.0f);
    // Unlike a new show or hide, which drops the running tween, deactivation completes it. No
    // frame runs afterwards, so the final alpha, the callback and OnOpen must all come from within
    // this call.
    view.gameObject().SetActive(false);

    EXPECT_EQ(group.alpha(), 1.0f);
    EXPECT_EQ(journal_.entries, (std::vector<std::string>{"shown", "OnOpen"}));
}

// --- popup animator ---------------------------------------------------------------------------------

class PopupShowableTest : public ViewsTest {
  protected:
    // The base fixture is complete by now, so MakeView can be used in the initializer. The
    // settings object is also ready before the body runs, since member initializers come first.
    PopupShowableTest() : view_(MakeView("Popup")) {
        GameObject& obj = view_.gameObject();
        showable_ = &obj.AddComponent<PopupShowable>();
        showable_->canvasGroup = &obj.AddComponent<platform::CanvasGroup>();
        showable_->viewRoot = &platform::UiFactory::CreateNode("Canvas", &obj.transform());
        for (int i = 0; i < 3; ++i)
            showable_->showableObjects.push_back(
                &platform::UiFactory::CreateNode("Item", showable_->viewRoot));
        auto& icon = platform::UiFactory::CreateNode("CloseIcon", &obj.transform());
        showable_->closeButtonIcon = &icon.gameObject().AddComponent<platform::Image>();
        // With these values the fade takes 0 to 0.25 s. Items start at 0.5, 0.75 and 1.0 s and
        // grow for 0.125 s each, so one has finished before the next begins.
        settings_->ShowDuration = 0.25f;
        settings_->ShowableObjectsDelay = 0.25f;
        settings_->ShowableObjectsStepDelay = 0.25f;
        settings_->ShowableObjectsDuration = 0.125f;
        settings_->ShowableObjectsEase = platform::Ease::Linear;
        settings_->CloseButtonDelay = 0.5f;
        settings_->CloseButtonDuration = 0.125f;
        settings_->StartOffset = {0, -200};
        // The settings are shared with the showable, so a test can still change a timing through
        // settings_ before it calls Show.
        showable_->popupSetting = settings_;
        view_.showable = showable_;
    }
    // Reads the x scale alone, which stands for the whole item here.
    float ItemScale(int i) const {
        return showable_->showableObjects[static_cast<std::size_t>(i)]->localScale().x;
    }
    float IconScale() const { return showable_->closeButtonIcon->transform().localScale().x; }

    BaseView& view_;
    PopupShowable* showable_ = nullptr;
    std::shared_ptr<PopupSettings> settings_ = std::make_shared<PopupSettings>();
};

TEST_F(PopupShowableTest, OpensWhenTheFadeEndsWhileItemsPopInOneAfterAnother) {
    view_.Show(false, nullptr);
    loop_.RunFor(0.2, kFrame);
    EXPECT_TRUE(journal_.entries.empty());
    loop_.RunFor(0.1, kFrame);  // 0.3: fade done
    EXPECT_EQ(journal_.entries, (std::vector<std::string>{"OnOpen"}));
    EXPECT_EQ(showable_->canvasGroup->alpha(), 1.0f);
    // The root was set to start 200 below its place, so zero shows that the slide ended together
    // with the fade.
    EXPECT_EQ(showable_->viewRoot->anchoredPosition().y, 0.0f);
    EXPECT_EQ(ItemScale(0), 0.0f);  // items start at 0.25 + 0.25 + 0.25 i

    // Item 0 started at 0.5 and is 0.05 s into its 0.125 s growth, while item 1 waits until 0.75.
    loop_.RunFor(0.25, kFrame);  // 0.55
    EXPECT_GT(ItemScale(0), 0.0f);
    EXPECT_EQ(ItemScale(1), 0.0f);
    // Item 0 ended at 0.625, item 1 is partway through since 0.75, and item 2 waits until 1.0.
    loop_.RunFor(0.25, kFrame);  // 0.8
    EXPECT_EQ(ItemScale(0), 1.0f);
    EXPECT_GT(ItemScale(1), 0.0f);
    EXPECT_EQ(ItemScale(2), 0.0f);
    // At 1.3 s the last item, due to end at 1.125, and the close icon are both at full size.
    loop_.RunFor(0.5, kFrame);
    EXPECT_EQ(ItemScale(2), 1.0f);
    EXPECT_EQ(IconScale(), 1.0f);
}

TEST_F(PopupShowableTest, WithoutAFadeOpensAtTheStartAndKeepsTheItemTimings) {
    // With no fade, a lead of 0.01 s takes the place of the fade time, so items start at 0.26,
    // 0.51 and 0.76 s.
    settings_->ShowDuration = 0;
    view_.Show(false, nullptr);
    loop_.Tick(kFrame);
    EXPECT_EQ(journal_.entries, (std::vector<std::string>{"OnOpen"}));
    EXPECT_EQ(showable_->canvasGroup->alpha(), 1.0f);

    // With the first frame this makes about 0.22 s, just short of item 0. The next run reaches
    // about 0.32 s, past item 0 but well before item 1.
    loop_.RunFor(0.2, kFrame);
    EXPECT_EQ(ItemScale(0), 0.0f);
    loop_.RunFor(0.1, kFrame);  // past 0.25 + 0.01
    EXPECT_GT(ItemScale(0), 0.0f);
    EXPECT_EQ(ItemScale(1), 0.0f);
}

TEST_F(PopupShowableTest, ManuallyShownCloseIconStaysHiddenUntilSwitchedBackOn) {
    // Switched off before the show, so the opening sequence must leave the icon out although its
    // own delay passes.
    showable_->SetCloseButtonActivity(false);
    view_.Show(false, nullptr);
    loop_.RunFor(2.0, kFrame);
    EXPECT_EQ(IconScale(), 0.0f);
    EXPECT_EQ(showable_->closeButtonIcon->color().a, 0.0f);

    // A second round shows that the switch outlives a hide and a new show.
    view_.Hide(true, nullptr);
    view_.Show(false, nullptr);
    loop_.RunFor(2.0, kFrame);
    EXPECT_EQ(IconScale(), 0.0f);

    // Switching on brings the icon in without another Show. One second is enough for its delay of
    // 0.5 s and growth of 0.125 s.
    showable_->SetCloseButtonActivity(true);
    loop_.RunFor(1.0, kFrame);
    EXPECT_EQ(IconScale(), 1.0f);
    EXPECT_EQ(showable_->closeButtonIcon->color().a, 1.0f);
}

TEST_F(PopupShowableTest, ImmediateShowResetsNothingButTheAlpha) {
    // These values differ from what an animated show would leave, such as y = 20 against 0 and
    // item scale 0.5 against 1, so a reset of any of them would be noticed.
    showable_->viewRoot->SetAnchoredPosition({10, 20});
    showable_->viewRoot->SetLocalScale({2, 2, 2});
    showable_->showableObjects[0]->SetLocalScale({0.5f, 0.5f, 0.5f});
    showable_->closeButtonIcon->transform().SetLocalScale({0, 0, 0});
    showable_->canvasGroup->SetAlpha(0);

    view_.Show(true, nullptr);
    // Gives any wrongly started item or icon tween time to show itself; item 0 would be done after
    // 0.625 s.
    loop_.RunFor(1.0, kFrame);

    EXPECT_EQ(journal_.entries, (std::vector<std::string>{"OnOpen"}));
    EXPECT_EQ(showable_->canvasGroup->alpha(), 1.0f);
    EXPECT_EQ(showable_->viewRoot->anchoredPosition(), (Vector2{10, 20}));
    EXPECT_EQ(showable_->viewRoot->localScale().x, 2.0f);
    EXPECT_EQ(ItemScale(0), 0.5f);
    EXPECT_EQ(IconScale(), 0.0f);
}

// --- typewriter -------------------------------------------------------------------------------------

class TextShowableTest : public ViewsTest {
  protected:
    TextShowableTest() {
        GameObject& obj = platform::UiFactory::CreateNode("Label").gameObject();
        label_ = &obj.AddComponent<platform::Text>();
        showable_ = &obj.AddComponent<TextShowable>();
        showable_->text = label_;
    }
    platform::Text* label_ = nullptr;
    TextShowable* showable_ = nullptr;
    int calls_ = 0;
};

TEST_F(TextShowableTest, RevealsOneCharacterPerIntervalThenCallsBack) {
    std::vector<int> visible;
    showable_->ShowText("abcd", [&] { ++calls_; });
    // Taken before any frame runs: the text starts fully hidden.
    visible.push_back(label_->maxVisibleCharacters());
    for (int step = 0; step < 4; ++step) {
        // One interval is exactly 16 frames, so the count must rise by one per pass with no
        // rounding slack.
        loop_.RunFor(0.25, kFrame);
        visible.push_back(label_->maxVisibleCharacters());
    }
    EXPECT_EQ(visible, (std::vector<int>{0, 1, 2, 3, 4}));
    // The fourth character appears at 1.0 s, but the callback waits one more interval. The extra
    // frame below carries time safely past 1.25 s.
    EXPECT_EQ(calls_, 0);
    loop_.RunFor(0.25 + kFrame, kFrame);  // 1.25 s in all
    EXPECT_EQ(calls_, 1);
    EXPECT_EQ(label_->text(), "abcd");

    showable_->QuickShowing();  // after the end: the same callback again
    // The callback is kept after it has run, so callers must cope with a second call.
    EXPECT_EQ(calls_, 2);
}

TEST_F(TextShowableTest, EmptyTextCallsBackAtOnce) {
    showable_->ShowText("", [&] { ++calls_; });
    // No frame has run, so the call came from within ShowText.
    EXPECT_EQ(calls_, 1);
    EXPECT_EQ(label_->maxVisibleCharacters(), 0);
}

TEST_F(TextShowableTest, DeactivationStopsTheRevealWithoutCallingBack) {
    showable_->ShowText("abcd", [&] { ++calls_; });
    // One character is showing and the reveal is still under way when the object is switched off.
    loop_.RunFor(0.3, kFrame);
    showable_->gameObject().SetActive(false);
    // Runs well past the 1.25 s a full reveal would need, so a callback that was merely delayed
    // would be counted.
    loop_.RunFor(2.0, kFrame);
    EXPECT_EQ(calls_, 0);
    EXPECT_FALSE(showable_->IsRevealing());
}

}  // namespace
}  // namespace hw::ui
