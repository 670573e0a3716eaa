/*
 * Drives simulated touches and mouse presses through the event system and checks which objects
 * receive which pointer events, in what order. Input is queued first and takes effect when the
 * fixture's loop runs a frame, so the tests step frames between press, move and release. Recorder
 * components write what they receive into one shared log, which the tests compare as a whole, so
 * an extra or misplaced event fails too. Button::Click is tested against a table of obstacles, and
 * a last test checks that idle frames allocate no memory.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "UiFixture.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/PointerDispatch.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/UiPath.h"
#include "platform/ui/VerticalLayoutGroup.h"
#include "tests/support/AllocationCounter.h"

namespace hw::platform {
namespace {

using testing::UiTest;

// Records every pointer event it gets as "<object>.<event>".
class Recorder : public Component,
                 public IPointerDownHandler,
                 public IPointerUpHandler,
                 public IPointerClickHandler,
                 public IBeginDragHandler,
                 public IDragHandler,
                 public IEndDragHandler {
  public:
    // The log belongs to the fixture; the recorder keeps a plain pointer to it.
    explicit Recorder(std::vector<std::string>* log) : log_(log) {}
    void OnPointerDown(PointerEventData&) override { Note("down"); }
    void OnPointerUp(PointerEventData&) override { Note("up"); }
    void OnPointerClick(PointerEventData&) override { Note("click"); }
    void OnBeginDrag(PointerEventData&) override { Note("begin"); }
    // Adds the horizontal movement, cut to a whole number, so a test can see how far one drag step
    // went. A step of 25 is logged as "drag25".
    void OnDrag(PointerEventData& e) override { Note("drag" + std::to_string(static_cast<int>(e.delta.x))); }
    void OnEndDrag(PointerEventData&) override { Note("end"); }

  private:
    void Note(const std::string& what) { log_->push_back(name() + "." + what); }
    std::vector<std::string>* log_;
};

class PointerTest : public UiTest {
  protected:
    PointerTest() {
        GameObject::Create("EventSystem").AddComponent<EventSystem>();
        main_ = &UiFactory::CreateCanvas("Main").transform();
    }
    // The image makes the object a target for pointer hits; the recorder on the same object then
    // receives the events.
    Recorder& RecorderAt(const std::string& name, Rect r) {
        Image& image = ImageNode(name, main_, r);
        return image.gameObject().AddComponent<Recorder>(&log_);
    }

    Transform* main_ = nullptr;
    std::vector<std::string> log_;
};

TEST_F(PointerTest, ATapGoesDownUpAndClicksOnTheTopTarget) {
    RecorderAt("Under", {0, 0, 500, 500});
    // Created later, so it is drawn above "Under" and wins where they overlap. "Under" gets
    // nothing from the tap, not even the press.
    RecorderAt("Over", {100, 100, 100, 100});
    Input::Tap({150, 150});
    // One frame delivers the press alone; the release and the click come in the frames after it.
    loop_.RunFrames(1);
    EXPECT_EQ(std::vector<std::string>{"Over.down"}, log_);
    loop_.RunFrames(2);
    EXPECT_EQ((std::vector<std::string>{"Over.down", "Over.up", "Over.click"}), log_);

    // The primary mouse button taps the same way when no finger is down.
    log_.clear();
    // This point lies outside "Over", which covers 100 to 200, so the same tap reaches the object
    // beneath.
    Input::SetMousePosition({300, 300});
    Input::PressMouseButton(0);
    loop_.RunFrames(1);
    Input::ReleaseMouseButton(0);
    loop_.RunFrames(1);
    EXPECT_EQ((std::vector<std::string>{"Under.down", "Under.up", "Under.click"}), log_);
}

TEST_F(PointerTest, ADragPastTheThresholdDoesNotClick) {
    RecorderAt("Item", {0, 0, 500, 500});
    Input::BeginTouch(0, {100, 100});
    loop_.RunFrames(1);
    Input::MoveTouch(0, {105, 100});  // under the 10 px threshold
    loop_.RunFrames(1);
    // Now 30 px from the start, so the drag begins. Its first step reports 130 - 105 = 25, the
    // movement since the frame before and not since the press. On release "up" comes before "end",
    // and there is no click.
    Input::MoveTouch(0, {130, 100});
    loop_.RunFrames(1);
    Input::EndTouch(0);
    loop_.RunFrames(2);
    EXPECT_EQ((std::vector<std::string>{"Item.down", "Item.begin", "Item.drag25", "Item.up", "Item.end"}),
              log_);
}

TEST_F(PointerTest, ReleasingOverAnotherTargetDoesNotClick) {
    RecorderAt("Left", {0, 0, 100, 100});
    RecorderAt("Right", {300, 0, 100, 100});
    // The 300 px move would otherwise count as a drag, which suppresses the click by itself. With
    // the threshold out of reach, the only thing that can prevent the click is the different
    // target under the finger.
    EventSystem::current()->SetPixelDragThreshold(1000);
    Input::BeginTouch(0, {50, 50});
    loop_.RunFrames(1);
    Input::MoveTouch(0, {350, 50});
    loop_.RunFrames(1);
    Input::EndTouch(0);
    loop_.RunFrames(2);
    EXPECT_EQ((std::vector<std::string>{"Left.down", "Left.up"}), log_);
}

TEST_F(PointerTest, ADragHandlerInsideAScrollViewKeepsTheDragToItself) {
    RectTransform& view = Node("Scroll", main_, {0, 0, 500, 500});
    view.gameObject().AddComponent<Image>();
    auto& scroll = view.gameObject().AddComponent<ScrollRect>();
    // The content is 1000 high in a view of 500, so it can travel 500. At y = -500 its top edge
    // meets the top of the view, which is normalized position 1.
    RectTransform& content = Node("Content", &view, {0, -500, 500, 1000});
    scroll.SetContent(&content);
    scroll.SetHorizontal(false);
    scroll.SetMovementType(ScrollRect::MovementType::Clamped);
    Image& slider = ImageNode("Knob", &content, {0, 900, 100, 100});  // on screen at (0..100, 400..500)
    slider.gameObject().AddComponent<Recorder>(&log_);
    float before = scroll.verticalNormalizedPosition();
    std::vector<Vector2> changes;
    scroll.onValueChanged().AddListener([&](Vector2 v) { changes.push_back(v); });

    // Gives press, move and release a frame of their own, so the event system sees three separate
    // states and not just the last one.
    auto drag = [&](Vector2 from, Vector2 to) {
        Input::BeginTouch(0, from);
        loop_.RunFrames(1);
        Input::MoveTouch(0, to);
        loop_.RunFrames(1);
        Input::EndTouch(0);
        loop_.RunFrames(2);
    };
    // Starts on the knob, which handles drags itself, so the scroll view around it must not move
    // or notify.
    drag({50, 450}, {50, 350});
    EXPECT_FLOAT_EQ(before, scroll.verticalNormalizedPosition());
    EXPECT_TRUE(changes.empty());
    drag({300, 100}, {300, 300});  // the background drags the content up by 200
    EXPECT_FLOAT_EQ(-300, content.anchoredPosition().y);
    // 200 of the 500 units of travel are used up: 1 - 200 / 500 = 0.6. The full 200 counts; the
    // drag threshold isn't taken off.
    EXPECT_FLOAT_EQ(0.6f, scroll.verticalNormalizedPosition());
    EXPECT_FALSE(changes.empty());
    scroll.SetVerticalNormalizedPosition(1);
    EXPECT_FLOAT_EQ(-500, content.anchoredPosition().y);
}

// Button::Click against the ways a tap can miss: a table of situations.
struct ClickCase {
    const char* name;
    std::function<void(GameObject& button, GameObject& panel, GameObject& overlay)> setup;
    const char* reason;  // empty: the click goes through
};

// PointerTest is already a gtest fixture, so the parameter comes in through WithParamInterface and
// not through a second Test base.
class ButtonClick : public PointerTest, public ::testing::WithParamInterface<ClickCase> {};

TEST_P(ButtonClick, RunsOnlyWhatATapWouldReach) {
    RectTransform& panel = Node("Panel", main_, {0, 0, 1000, 1000});
    panel.gameObject().AddComponent<CanvasGroup>();
    Image& image = ImageNode("Play", &panel, {400, 400, 200, 100});
    auto& button = image.gameObject().AddComponent<Button>();
    auto& recorder = image.gameObject().AddComponent<Recorder>(&log_);
    (void)recorder;
    int clicks = 0;
    button.onClick().AddListener([&] { ++clicks; });
    // Sorting order 5 puts this canvas above "Main", so its overlay covers the button once it is
    // shown.
    Transform* top = &UiFactory::CreateCanvas("Popup", 5).transform();
    GameObject& overlay = Full("Overlay", top).gameObject();
    // Fully transparent, yet it still blocks: what takes a tap is the raycast target, not the
    // visible colour.
    overlay.AddComponent<Image>().SetColor(Color::Clear());
    // Hidden at first, so that it is in the way just in the case that switches it on.
    overlay.SetActive(false);

    const ClickCase& c = GetParam();
    // The hit targets are kept from before the change: the tap answers for the UI as it stands after it.
    PointerDispatch::CurrentHits();
    c.setup(image.gameObject(), panel.gameObject(), overlay);
    TapResult result = button.Click();
    // On success the click has to send the full down, up, click sequence through the button's
    // object. On refusal not even a "down" may arrive, and the reason must match word for word.
    if (std::string(c.reason).empty()) {
        EXPECT_TRUE(result.reached) << result.reason;
        EXPECT_EQ(1, clicks);
        EXPECT_EQ((std::vector<std::string>{"Play.down", "Play.up", "Play.click"}), log_);
    } else {
        EXPECT_FALSE(result.reached);
        EXPECT_EQ(c.reason, result.reason);
        EXPECT_EQ(0, clicks);
        EXPECT_TRUE(log_.empty());
    }
}

// The case names become part of the test names, so they must be unique and hold only letters and
// digits. Reasons name the object in the way by its path, which ties them to the names "Panel",
// "Popup" and "Overlay" used in the test body.
INSTANTIATE_TEST_SUITE_P(
    Cases, ButtonClick,
    ::testing::Values(
        ClickCase{"Reachable", [](GameObject&, GameObject&, GameObject&) {}, ""},
        ClickCase{"CoveredByOverlay", [](GameObject&, GameObject&, GameObject& o) { o.SetActive(true); },
                  "covered by Popup/Overlay"},
        ClickCase{
            "NotInteractable",
            [](GameObject& b, GameObject&, GameObject&) { b.GetComponent<Button>()->SetInteractable(false); },
            "not interactable"},
        ClickCase{"GroupNotInteractable",
                  [](GameObject&, GameObject& p, GameObject&) {
                      p.GetComponent<CanvasGroup>()->SetInteractable(false);
                  },
                  "not interactable (canvas group on 'Main/Panel')"},
        ClickCase{"GroupLetsTapsThrough",
                  [](GameObject&, GameObject& p, GameObject&) {
                      p.GetComponent<CanvasGroup>()->SetBlocksRaycasts(false);
                  },
                  "does not take taps (canvas group on 'Main/Panel' lets them through)"},
        ClickCase{"InactiveParent", [](GameObject&, GameObject& p, GameObject&) { p.SetActive(false); },
                  "inactive ('Main/Panel' is hidden)"},
        ClickCase{"Inactive", [](GameObject& b, GameObject&, GameObject&) { b.SetActive(false); },
                  "inactive"},
        ClickCase{
            "NoTarget",
            [](GameObject& b, GameObject&, GameObject&) { b.GetComponent<Image>()->SetRaycastTarget(false); },
            "nothing at its centre takes taps (no raycast target, or masked)"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(PointerTest, ARealTapOnANonInteractableButtonRunsNoListener) {
    Image& image = ImageNode("Play", main_, {0, 0, 100, 100});
    auto& button = image.gameObject().AddComponent<Button>();
    int clicks = 0;
    button.onClick().AddListener([&] { ++clicks; });
    // Had the removal failed, the tap would give 11 and not 1.
    auto id = button.onClick().AddListener([&] { clicks += 10; });
    button.onClick().RemoveListener(id);
    Input::Tap({50, 50});
    loop_.RunFrames(3);
    EXPECT_EQ(1, clicks);
    // A tap also selects the button it lands on, and the selection stays until it is cleared.
    EXPECT_EQ(&image.gameObject(), EventSystem::current()->currentSelectedGameObject());
    EventSystem::current()->SetSelectedGameObject(nullptr);
    EXPECT_EQ(nullptr, EventSystem::current()->currentSelectedGameObject());

    button.SetInteractable(false);
    // The tap still lands on the button, but the count stays at 1.
    Input::Tap({50, 50});
    loop_.RunFrames(3);
    EXPECT_EQ(1, clicks);
}

TEST_F(PointerTest, IdleFramesAllocateNothing) {
    RectTransform& list = Node("List", main_, {0, 0, 500, 500});
    auto& group = list.gameObject().AddComponent<VerticalLayoutGroup>();
    for (int i = 0; i < 5; ++i) ImageNode("Row", &list, {0, 0, 100, 40}).gameObject().AddComponent<Button>();
    EventSystem& events = *EventSystem::current();
    // One round before counting, so that buffers and caches filled on first use aren't charged to
    // the idle frames.
    group.Arrange();
    events.Process();
    long allocations = 0;
    {
        // Counting covers this block alone. The result is copied out inside it and checked
        // afterwards, so memory used by the check itself can't disturb the count.
        hw::testing::AllocationCounter::Scope counting;
        for (int i = 0; i < 10; ++i) {
            events.Process();
            group.Arrange();
        }
        allocations = hw::testing::AllocationCounter::count;
    }
    EXPECT_EQ(0, allocations);
}

}  // namespace
}  // namespace hw::platform
