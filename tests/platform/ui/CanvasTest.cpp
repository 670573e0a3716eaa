/*
 * Checks the UI layer from rect layout up to hit testing, node lookup, canvas order and label
 * text. The tests build small trees of canvases and nodes with the UiTest helpers, on a screen of
 * 1000 x 2000 unless they resize it, and compare the results with rects and names worked out by
 * hand. Many follow one pattern: read a value, change something that it depends on, and read it
 * again, so that an answer kept from the first read shows up as stale. Others ask the same
 * question in two ways, such as a snapshot against a raycast or a path lookup against the full
 * listing, and require equal answers.
 */
#include <gtest/gtest.h>

#include <climits>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "UiFixture.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/CanvasRegistry.h"
#include "platform/ui/InputField.h"
#include "platform/ui/RaycastSnapshot.h"
#include "platform/ui/RectMask2D.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiPath.h"
#include "platform/ui/UiQuery.h"
#include "platform/ui/UiRaycaster.h"

namespace hw::platform {
namespace {

using testing::UiTest;

// Compares field by field, so a failure names the coordinate or size that is off, and allows for
// float rounding. The expected rect comes first.
void ExpectRect(const Rect& want, const Rect& got) {
    EXPECT_FLOAT_EQ(want.x, got.x);
    EXPECT_FLOAT_EQ(want.y, got.y);
    EXPECT_FLOAT_EQ(want.width, got.width);
    EXPECT_FLOAT_EQ(want.height, got.height);
}

// Sizes are kept between reads: after each change that reaches a stretched rect from above, or from
// its canvas, the screen or the tree, its size is worked out again.
TEST_F(UiTest, AStretchedRectsSizeFollowsEveryChangeAboveIt) {
    Canvas& canvas = UiFactory::CreateCanvas("Main");
    RectTransform& panel = Node("Panel", &canvas.transform(), {0, 0, 400, 300});
    RectTransform& inner = Full("Inner", &panel);
    RectTransform& leaf = Full("Leaf", &inner);
    RectTransform& other = Node("Other", &canvas.transform(), {0, 0, 50, 60});
    GameObject& loose = GameObject::Create("Loose");
    RectTransform& apart = UiFactory::CreateNode("Apart", &loose.transform());
    apart.SetSizeDelta({70, 80});
    Full("Stretched", &apart);

    // The steps build on each other: every size assumes that all the changes before it were made,
    // so inserting, removing or reordering a step alters the sizes that follow.
    struct Step {
        const char* what;
        std::function<void()> change;
        Vector2 size;
    };
    const std::vector<Step> steps = {
        {"as built", [] {}, {400, 300}},
        {"the panel grows",
         [&] {
             panel.SetSizeDelta({500, 350});
         },
         {500, 350}},
        {"an inset of the middle one",
         [&] {
             // This inset of 10 by 20 stays on the inner rect through the rest of the list. Each
             // later size is therefore the size of the parent rect less 10 and 20, as in 50 x 60
             // giving 40 x 40 after the move.
             inner.SetOffsetMin({10, 20});
         },
         {490, 330}},
        {"the panel's edges move",
         [&] {
             panel.SetOffsetMax({panel.offsetMax().x + 5, panel.offsetMax().y});
         },
         {495, 330}},
        {"moved under another rect", [&] { inner.transform().SetParent(&other, false); }, {40, 40}},
        {"that rect from its parent edge",
         [&] { other.SetInsetAndSizeFromParentEdge(RectTransform::Edge::Left, 0, 90); },
         {80, 40}},
        {"stretched over the whole canvas", [&] { UiFactory::Stretch(other); }, {990, 1980}},
        {"the canvas scales", [&] { canvas.SetScaleFactor(2); }, {490, 980}},
        {"the screen turns", [&] { Screen::SetSize(2000, 1000); }, {990, 480}},
        {"a world canvas", [&] { canvas.SetRenderMode(Canvas::RenderMode::WorldSpace); }, {90, 80}},
        {"back on the screen",
         [&] { canvas.SetRenderMode(Canvas::RenderMode::ScreenSpaceOverlay); },
         {990, 480}},
        {"the canvas goes", [&] { GameObject::DestroyImmediate(&canvas); }, {90, 80}},
        {"copied from a fixed rect", [&] { other.CopyLayoutFrom(apart); }, {60, 60}},
        {"stretched in a rect of its own",
         [&] {
             other.transform().SetParent(&apart, false);
             UiFactory::Stretch(other);
         },
         {60, 60}},
        {"that rect grows",
         [&] {
             apart.SetSizeDelta({170, 180});
         },
         {160, 160}},
    };
    // The canvas steps follow the same sum. At scale 2 the 1000 x 2000 screen is 500 x 1000 units,
    // giving 490 x 980. Turned to 2000 x 1000 it is 1000 x 500 units, giving 990 x 480. In world
    // space, and once the canvas component is destroyed, the canvas rect counts as 100 x 100,
    // giving 90 x 80. No step after the destruction may touch the canvas reference.
    for (const Step& step : steps) {
        (void)leaf.rect();  // worked out once before the change
        // Both the read before this call and the one after it matter: without the first there
        // would be no earlier size to go stale.
        step.change();
        EXPECT_FLOAT_EQ(leaf.rect().width, step.size.x) << step.what;
        EXPECT_FLOAT_EQ(leaf.rect().height, step.size.y) << step.what;
    }
}

// One placement: the inputs are in canvas units and the expected rect is in screen pixels, so the
// two differ by the scale factor.
struct RectCase {
    const char* name;
    Vector2 anchorMin, anchorMax, pivot, anchored, sizeDelta;
    float scaleFactor;
    Rect screen;  // expected on-screen rect on a 1000 x 2000 screen
};

class RectLayout : public UiTest, public ::testing::WithParamInterface<RectCase> {};

TEST_P(RectLayout, PlacesTheRectFromAnchorsPivotAndSize) {
    // For TopRight the anchor is the corner (1000, 2000), and the offset puts the pivot at (990,
    // 1980). The pivot is the rect's own top right corner, so its origin is (990 - 100, 1980 - 50)
    // = (890, 1930).
    const RectCase& c = GetParam();
    Canvas& canvas = UiFactory::CreateCanvas("Main");
    canvas.SetScaleFactor(c.scaleFactor);
    RectTransform& rt = UiFactory::CreateNode("Node", &canvas.transform());
    rt.SetAnchors(c.anchorMin, c.anchorMax);
    rt.SetPivot(c.pivot);
    // Between spread anchors this is added to the anchored span instead of being the size itself:
    // Stretched gives 1000 - 20 = 980 by 2000 - 40 = 1960.
    rt.SetSizeDelta(c.sizeDelta);
    rt.SetAnchoredPosition(c.anchored);
    ExpectRect(c.screen, rt.ScreenRect());
    // The local rect stays in canvas units and is measured from the pivot. For Scaled, 200 pixels
    // at scale 2 are 100 units wide, and with the pivot in the middle x is -50.
    EXPECT_FLOAT_EQ(c.screen.width / c.scaleFactor, rt.rect().width);
    EXPECT_FLOAT_EQ(-c.pivot.x * rt.rect().width, rt.rect().x);
    // The corners run from bottom left to top left to top right, hence the top edge is read from
    // the second and the right edge from the third.
    auto corners = rt.GetWorldCorners();
    EXPECT_FLOAT_EQ(c.screen.x, corners[0].x);
    EXPECT_FLOAT_EQ(c.screen.yMax(), corners[1].y);
    EXPECT_FLOAT_EQ(c.screen.xMax(), corners[2].x);
}

// In Scaled the canvas measures 500 x 1000 units, so the centre plus the offset of 25 is (275,
// 500), or pixel (550, 1000). Half of the 200 x 100 pixel size taken off gives (450, 950).
INSTANTIATE_TEST_SUITE_P(
    Cases, RectLayout,
    ::testing::Values(
        RectCase{"Centred", {.5f, .5f}, {.5f, .5f}, {.5f, .5f}, {0, 0}, {100, 50}, 1, {450, 975, 100, 50}},
        RectCase{"BottomLeft", {0, 0}, {0, 0}, {0, 0}, {10, 20}, {100, 50}, 1, {10, 20, 100, 50}},
        RectCase{"TopRight", {1, 1}, {1, 1}, {1, 1}, {-10, -20}, {100, 50}, 1, {890, 1930, 100, 50}},
        RectCase{"Stretched", {0, 0}, {1, 1}, {.5f, .5f}, {0, 0}, {-20, -40}, 1, {10, 20, 980, 1960}},
        RectCase{"TopBar", {0, 1}, {1, 1}, {.5f, 1}, {0, -5}, {0, 100}, 1, {0, 1895, 1000, 100}},
        RectCase{"Scaled", {.5f, .5f}, {.5f, .5f}, {.5f, .5f}, {25, 0}, {100, 50}, 2, {450, 950, 200, 100}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(UiTest, NestedRectsFollowParentSizeAndDirectPositionWrites) {
    Canvas& canvas = UiFactory::CreateCanvas("Main");
    RectTransform& panel = Node("Panel", &canvas.transform(), {100, 200, 400, 300});
    RectTransform& child = UiFactory::CreateNode("Child", &panel);
    // The child spans the panel's width and its lower half: 400 - 20 = 380 wide and 300 / 2 = 150
    // high, with its corner at (100 + 10, 200 + 5).
    child.SetAnchors({0, 0}, {1, 0.5f});
    child.SetPivot({0, 0});
    child.SetSizeDelta({-20, 0});
    child.SetAnchoredPosition({10, 5});
    ExpectRect({110, 205, 380, 150}, child.ScreenRect());

    int sizeChanges = 0;
    child.onSizeChanged().AddListener([&] { ++sizeChanges; });
    panel.SetSizeDelta({600, 300});
    // No frame is run before this check, so the listener has to be called by the time SetSizeDelta
    // returns or the new size is read.
    EXPECT_EQ(1, sizeChanges);
    ExpectRect({110, 205, 580, 150}, child.ScreenRect());

    // Writing the transform directly moves the anchored position along.
    Vector3 local = child.localPosition();
    child.SetLocalPosition({local.x + 7, local.y, 0});
    EXPECT_FLOAT_EQ(17, child.anchoredPosition().x);

    // The screen size reaches a stretched tree through the canvas.
    RectTransform& bar = Full("Bar", &canvas.transform());
    // It shares the counter with the child's listener. The panel has a fixed size, so the new
    // screen width does not resize the child, and only the bar takes the count from 1 to 2.
    bar.onSizeChanged().AddListener([&] { ++sizeChanges; });
    Screen::SetSize(800, 2000);
    loop_.RunFrames(1);
    EXPECT_EQ(2, sizeChanges);
    ExpectRect({0, 0, 800, 2000}, bar.ScreenRect());
}

// A rect moved from one panel to another, then placed by a write of its transform: the write is measured
// in the new panel, however the move went.
struct ReparentCase {
    const char* name;
    bool worldPositionStays;
    bool syncedBeforeTheWrite;  // something read the rect's place between the move and the write
};

class ReparentedRect : public UiTest, public ::testing::WithParamInterface<ReparentCase> {};

TEST_P(ReparentedRect, APositionWrittenAfterAMoveIsMeasuredInTheNewParent) {
    Canvas& canvas = UiFactory::CreateCanvas("Main");
    RectTransform& from = Node("From", &canvas.transform(), {0, 0, 1000, 2000});
    RectTransform& to = Node("To", &canvas.transform(), {40, 1800, 400, 110});
    // Changing the pivot keeps the anchored position, so the panel now hangs down from (40, 1800)
    // and covers y from 1690 to 1800.
    to.SetPivot({0, 1});
    RectTransform& rect = UiFactory::CreateNode("Rect", &from);
    rect.SetAnchors({0, 1}, {0, 1});
    rect.SetPivot({0, 1});
    rect.SetSizeDelta({400, 110});
    rect.SetAnchoredPosition({40, -60});
    // Measured from the top left of the first panel: the top edge is at 2000 - 60 = 1940 and the
    // bottom edge at 1940 - 110 = 1830.
    ExpectRect({40, 1830, 400, 110}, rect.ScreenRect());

    rect.SetParent(&to, GetParam().worldPositionStays);
    // The read may make the rect settle its place in the new parent before the write. The result
    // has to be the same with or without it.
    if (GetParam().syncedBeforeTheWrite) (void)rect.anchoredPosition();
    // A zero local position puts the rect's pivot on the parent's pivot, (40, 1800). Its anchor is
    // the same top left corner, so the anchored position comes out as zero too, and the height of
    // 110 puts the bottom at 1690.
    rect.SetLocalPosition(Vector3::Zero());
    ExpectRect({40, 1690, 400, 110}, rect.ScreenRect());
    EXPECT_EQ(Vector2::Zero(), rect.anchoredPosition());
}

INSTANTIATE_TEST_SUITE_P(Cases, ReparentedRect,
                         ::testing::Values(ReparentCase{"LocalKept", false, false},
                                           ReparentCase{"WorldKept", true, false},
                                           ReparentCase{"LocalKeptThenRead", false, true}),
                         [](const auto& info) { return std::string(info.param.name); });

// Main (order 0): Panel (full) > A, B > BChild; Ghost (group letting rays through); Hidden (inactive
// parent); Mask (100 x 100 RectMask2D) > Masked (400 x 400); Label (text, not a target).
// Top (order 10): Overlay (full, inactive until shown).
class HitTest : public UiTest {
  protected:
    HitTest() {
        Transform* main = &UiFactory::CreateCanvas("Main").transform();
        Transform* panel = &Full("Panel", main);
        panel->gameObject().AddComponent<Image>();
        ImageNode("A", panel, {400, 900, 200, 200});
        // A covers x from 400 to 600 and B from 450 to 650, so they overlap from 450. B is the
        // later sibling and lies in front.
        Transform* b = &ImageNode("B", panel, {450, 900, 200, 200}).transform();
        // Inside B this covers x from 525 to 575 and y from 975 to 1025, so the point (550, 1000)
        // hits all four nested or overlapping targets, while (460, 1000) misses this one.
        ImageNode("BChild", b, {75, 75, 50, 50});
        RectTransform& ghost = Full("Ghost", main);
        ghost.gameObject().AddComponent<CanvasGroup>().SetBlocksRaycasts(false);
        // The ghost's and the hidden node's images cover the whole screen and come after the
        // panel. If either took rays, it would stand in front of the panel in every expected list.
        ImageNode("GhostImage", &ghost, {0, 0, 1000, 2000});
        RectTransform& hidden = Full("Hidden", main);
        ImageNode("HiddenImage", &hidden, {0, 0, 1000, 2000});
        hidden.gameObject().SetActive(false);
        RectTransform& mask = Node("Mask", main, {0, 0, 100, 100});
        mask.gameObject().AddComponent<RectMask2D>();
        ImageNode("Masked", &mask, {0, 0, 400, 400});
        Node("Label", main, {0, 0, 1000, 2000}).gameObject().AddComponent<Text>().SetText("over everything");
        top_ = &UiFactory::CreateCanvas("Top", 10);
        overlay_ = &Full("Overlay", &top_->transform()).gameObject();
        overlay_->AddComponent<Image>();
        // Switched off only after the image is in place, so a test can bring up the full-screen
        // cover with a single SetActive.
        overlay_->SetActive(false);
    }

    // Keeps the raycaster's order, front first, so a test can compare depth as well as membership.
    static std::vector<std::string> Hits(Vector2 at) {
        std::vector<std::string> names;
        for (const auto& r : UiRaycaster::RaycastAll(at)) names.push_back(UiPath::Of(*r.gameObject));
        return names;
    }

    Canvas* top_ = nullptr;
    GameObject* overlay_ = nullptr;
};

TEST_F(HitTest, OrdersHitsTopFirstAndSkipsWhatCannotBeHit) {
    using V = std::vector<std::string>;
    EXPECT_EQ((V{"Main/Panel/B/BChild", "Main/Panel/B", "Main/Panel/A", "Main/Panel"}), Hits({550, 1000}));
    EXPECT_EQ((V{"Main/Panel/B", "Main/Panel/A", "Main/Panel"}), Hits({460, 1000}));
    // Inside the mask the masked child is hit; outside it, only what lies under.
    EXPECT_EQ((V{"Main/Mask/Masked", "Main/Panel"}), Hits({50, 50}));
    // The masked child is 400 x 400 and contains this point, but the mask ends at 100, so the hit
    // falls through to the panel.
    EXPECT_EQ((V{"Main/Panel"}), Hits({200, 200}));
    EXPECT_TRUE(UiRaycaster::IsPointerOverUI({999, 1999}));
}

TEST_F(HitTest, ACanvasAboveBlocksUntilItsRaycasterIsOff) {
    overlay_->SetActive(true);
    EXPECT_EQ(overlay_, UiRaycaster::RaycastTop({550, 1000}));
    // The overlay comes on top of the four hits below it: blocking concerns who gets the pointer,
    // while the full list still goes all the way down.
    EXPECT_EQ(5u, UiRaycaster::RaycastAll({550, 1000}).size());

    // The overlay stays active, so it is the raycaster component alone that takes the canvas out
    // of the search.
    top_->GetComponent<GraphicRaycaster>()->SetEnabled(false);
    EXPECT_EQ("Main/Panel/B/BChild", UiPath::Of(*UiRaycaster::RaycastTop({550, 1000})));
    // Back on before the next check, so that the main canvas can win there only through its new
    // sorting order of 20 against 10.
    top_->GetComponent<GraphicRaycaster>()->SetEnabled(true);

    // Raising the main canvas puts it on top.
    UiPath::Find("Main")->GetComponent<Canvas>()->SetSortingOrder(20);
    EXPECT_EQ("Main/Panel/B/BChild", UiPath::Of(*UiRaycaster::RaycastTop({550, 1000})));
}

TEST_F(HitTest, ASnapshotAnswersAsTheRaycastDoesEverywhere) {
    auto compare = [](const char* state) {
        RaycastSnapshot snapshot;
        // A new snapshot is collected for each state, so this covers the answers of a fresh one.
        // The next test covers one that is kept.
        snapshot.Collect();
        int checked = 0, differing = 0;
        // Samples the middle of each 20 pixel cell, 50 columns by 100 rows, or 5000 points. No
        // sample lies exactly on an edge of the rects built above, where rounding could decide the
        // answer.
        for (float x = 10; x < 1000; x += 20) {
            for (float y = 10; y < 2000; y += 20) {
                ++checked;
                // The increment runs only when the answers differ. Every difference is counted,
                // but just the first one is reported with its place, which keeps a broken state
                // from printing thousands of lines.
                if (snapshot.Top({x, y}) != UiRaycaster::RaycastTop({x, y}) && differing++ == 0)
                    ADD_FAILURE() << state << ": the first difference is at " << x << "," << y;
            }
        }
        EXPECT_EQ(0, differing) << state << " (of " << checked << " points)";
    };
    compare("as built");
    overlay_->SetActive(true);
    compare("with the overlay");
    top_->GetComponent<GraphicRaycaster>()->SetEnabled(false);
    compare("with the top canvas off");
    // Now the ghost's image covers the panel and everything in it, and with the mask off its child
    // takes rays over its full 400 x 400, in front of the ghost.
    UiPath::Find("Main/Ghost")->GetComponent<CanvasGroup>()->SetBlocksRaycasts(true);
    UiPath::Find("Main/Mask")->GetComponent<RectMask2D>()->SetEnabled(false);
    compare("with the ghost blocking and the mask off");
}

// A finger held over the UI keeps one snapshot from frame to frame: after each change it answers as a
// fresh raycast does, everywhere.
TEST_F(HitTest, AKeptSnapshotAnswersAsTheRaycastAfterEveryChange) {
    // Collect is not called in this test. TopOfCurrentUi has to notice by itself that the UI has
    // changed since the last question.
    RaycastSnapshot kept;
    auto compare = [&kept](const char* state) {
        int differing = 0;
        for (float x = 10; x < 1000; x += 40)
            for (float y = 10; y < 2000; y += 40)
                if (kept.TopOfCurrentUi({x, y}) != UiRaycaster::RaycastTop({x, y}) && differing++ == 0)
                    ADD_FAILURE() << state << ": the first difference is at " << x << "," << y;
    };
    auto& b = *UiPath::Find("Main/Panel/B")->GetComponent<RectTransform>();
    compare("as built");
    // Takes B and its child from (450, 900) to (150, 1100), so a stale snapshot is wrong at both
    // the old place and the new one.
    b.SetAnchoredPosition(b.anchoredPosition() + Vector2{-300, 200});
    compare("a target moved");
    b.SetSizeDelta(b.sizeDelta() * 0.5f);
    compare("a target resized");
    // Written through the transform instead of the anchored position, and on the parent, so the
    // targets below move without being touched themselves.
    UiPath::Find("Main/Panel")->transform().SetLocalPosition({120, -80, 0});
    compare("its parent moved");
    overlay_->SetActive(true);
    compare("a canvas above shown");
    // A new group blocks rays by default, so the answers stay as they were at this step. The group
    // is there for the next one, which switches blocking off.
    auto& group = top_->gameObject().AddComponent<CanvasGroup>();
    compare("a canvas group added above");
    group.SetBlocksRaycasts(false);
    compare("the canvas above letting rays through");
    UiPath::Find("Main/Panel/B/BChild")->GetComponent<Image>()->SetRaycastTarget(false);
    compare("a target taking no rays");
    // The sampled grid still reaches 990 by 1990, so points outside the smaller screen are
    // compared as well.
    Screen::SetSize(800, 1600);
    compare("a smaller screen");
}

TEST_F(HitTest, NothingIsHitWithoutTargets) {
    // Only the target flag is cleared here, while the next change disables a whole Image
    // component. Either one is enough to let rays through.
    UiPath::Find("Main/Panel")->GetComponent<Image>()->SetRaycastTarget(false);
    EXPECT_FALSE(UiRaycaster::IsPointerOverUI({200, 200}));
    UiPath::Find("Main/Panel/A")->GetComponent<Image>()->SetEnabled(false);
    EXPECT_EQ(std::vector<std::string>{"Main/Panel/B"}, Hits({460, 1000}));
}

// The window is 90 high and the label 50. Inside covers 20 to 70, and HalfIn covers 60 to 110,
// with 30 units still showing. Below ends at -50 and Above starts at 200, so neither overlaps the
// window.
struct MaskCase {
    const char* name;
    float labelY;  // in the window's units
    bool listed;
};

class MaskedListing : public UiTest, public ::testing::WithParamInterface<MaskCase> {};

// A label slid out of a masked window (a calendar at rest below it) is not listed, as it is not drawn.
TEST_P(MaskedListing, ListsALabelOnlyWhileItShowsThroughItsMask) {
    const MaskCase& c = GetParam();
    Canvas& canvas = UiFactory::CreateCanvas("Hud");
    RectTransform& window = Node("Window", &canvas.transform(), {100, 100, 300, 90});
    window.gameObject().AddComponent<RectMask2D>();
    // Puts one level between the mask and the label, so the mask has to apply to deeper
    // descendants and not just to its direct children.
    RectTransform& inner = Node("Inner", &window, {0, 0, 300, 90});
    Node("Month", &inner, {0, c.labelY, 120, 50}).gameObject().AddComponent<Text>().SetText("Jan");
    bool listed = false;
    for (const auto& node : UiQuery::VisibleNodes()) listed = listed || node.text == "Jan";
    EXPECT_EQ(c.listed, listed);
}

INSTANTIATE_TEST_SUITE_P(Cases, MaskedListing,
                         ::testing::Values(MaskCase{"Inside", 20, true}, MaskCase{"HalfIn", 60, true},
                                           MaskCase{"Below", -100, false}, MaskCase{"Above", 200, false}),
                         [](const auto& info) { return std::string(info.param.name); });

// ---- One node by path ----

class NodeByPath : public UiTest, public ::testing::WithParamInterface<const char*> {};

// Looking up one node answers as the whole listing does for its path (the first node listed there),
// across hidden, faded, covered, labelling, repeated and slashed names.
TEST_P(NodeByPath, AnswersAsTheListingDoesAtThatPath) {
    Canvas& canvas = UiFactory::CreateCanvas("Main");
    RectTransform& panel = Node("Panel", &canvas.transform(), {0, 0, 1000, 1000});
    Image& go = ImageNode("Go", &panel, {100, 100, 200, 100});
    go.gameObject().AddComponent<Button>();
    Node("Label", go.rectTransform(), {0, 0, 200, 100}).gameObject().AddComponent<Text>().SetText("Go!");
    Node("Title", &panel, {0, 800, 300, 50}).gameObject().AddComponent<Text>().SetText("Day 1");
    Node("Empty", &panel, {0, 700, 300, 50}).gameObject().AddComponent<Text>();
    RectTransform& hidden = Node("Hidden", &canvas.transform(), {0, 0, 100, 100});
    ImageNode("Go", &hidden, {0, 0, 50, 50}).gameObject().AddComponent<Button>();
    hidden.gameObject().SetActive(false);
    RectTransform& faded = Node("Faded", &canvas.transform(), {0, 0, 100, 100});
    faded.gameObject().AddComponent<CanvasGroup>().SetAlpha(0);
    ImageNode("Go", &faded, {0, 0, 50, 50}).gameObject().AddComponent<Button>();
    // The first of the two twins is inactive, so the lookup must go on to the second. Both nodes
    // of the pair below are active, and there the first one must win.
    Image& firstTwin = ImageNode("Twin", &canvas.transform(), {0, 1200, 50, 50});
    firstTwin.gameObject().AddComponent<Button>();
    firstTwin.gameObject().SetActive(false);
    ImageNode("Twin", &canvas.transform(), {100, 1200, 50, 50}).gameObject().AddComponent<Button>();
    ImageNode("Pair", &canvas.transform(), {200, 1200, 50, 50}).gameObject().AddComponent<Button>();
    ImageNode("Pair", &canvas.transform(), {300, 1200, 50, 50}).gameObject().AddComponent<Button>();
    // The slash is part of the name. Splitting the path at each slash would look for a child B
    // under a node A, which does not exist.
    ImageNode("A/B", &canvas.transform(), {400, 1200, 50, 50}).gameObject().AddComponent<Button>();
    ImageNode("Covered", &canvas.transform(), {500, 1200, 50, 50}).gameObject().AddComponent<Button>();
    // A later sibling that spans x from 450 to 650 and y from 1150 to 1350, so it lies over the
    // whole of the node before it.
    ImageNode("Cover", &canvas.transform(), {450, 1150, 200, 200});
    loop_.Tick();

    const std::string path = GetParam();
    // The listing is the reference: the first entry with the path is kept and later repeats are
    // ignored.
    std::optional<UiNodeInfo> listed;
    for (auto& node : UiQuery::VisibleNodes())
        if (!listed && node.path == path) listed = std::move(node);
    std::optional<UiNodeInfo> found = UiQuery::VisibleNode(path);
    ASSERT_EQ(listed.has_value(), found.has_value());
    // For a path that is not listed the test ends here, having checked that the lookup found
    // nothing either.
    if (!listed) return;
    EXPECT_EQ(listed->object, found->object);
    EXPECT_EQ(listed->path, found->path);
    EXPECT_EQ(listed->text, found->text);
    EXPECT_EQ(listed->clickable, found->clickable);
}

// Besides real nodes, the list holds a path to nothing, a bare prefix of the canvas name, a
// trailing slash and the canvas itself, where matching by prefix or by segment could go astray.
INSTANTIATE_TEST_SUITE_P(Paths, NodeByPath,
                         ::testing::Values("Main/Panel/Go", "Main/Panel/Go/Label", "Main/Panel/Title",
                                           "Main/Panel/Empty", "Main/Hidden/Go", "Main/Faded/Go", "Main/Twin",
                                           "Main/Pair", "Main/A/B", "Main/Covered", "Main/Nothing", "Mai",
                                           "Main/Panel/", "Main"));

// ---- Root canvases ----

std::string RootNames() {
    // Joins the names in draw order, so one string shows both which canvases are roots and how
    // they are sorted.
    std::vector<Canvas*> roots;
    Canvas::RootCanvasesInDrawOrder(roots);
    std::string names;
    for (const Canvas* c : roots) names += c->gameObject().name();
    return names;
}

TEST_F(UiTest, RootCanvasesFollowCanvasesAsTheyAppearMoveAndGo) {
    Canvas& a = UiFactory::CreateCanvas("A");
    Canvas& b = UiFactory::CreateCanvas("B");
    Canvas& t = UiFactory::CreateCanvas("T", 5);
    EXPECT_EQ("ABT", RootNames());
    // Equal sorting orders go in hierarchy order, the persistent set after the scene.
    b.transform().SetAsFirstSibling();
    EXPECT_EQ("BAT", RootNames());
    GameObject::DontDestroyOnLoad(&b.gameObject());
    // The persistent set comes after the scene only among equal sorting orders, so T with order 5
    // is still last.
    EXPECT_EQ("ABT", RootNames());
    // Under another canvas it is no root; back at the root it is one again.
    t.transform().SetParent(&a.transform());
    EXPECT_EQ("AB", RootNames());
    t.transform().SetParent(nullptr);
    EXPECT_EQ("ABT", RootNames());
    // Under a plain object it stays a root; a canvas added on that object makes it a nested one.
    Transform& holder = UiFactory::CreateNode("H").transform();
    t.transform().SetParent(&holder);
    EXPECT_EQ("ABT", RootNames());
    // One call changes two things: H becomes a root with order -1, ahead of the others, and T,
    // which sits under it, stops being a root.
    holder.gameObject().AddComponent<Canvas>().SetSortingOrder(-1);
    EXPECT_EQ("HAB", RootNames());
    // Inactive and disabled canvases are not drawn.
    a.gameObject().SetActive(false);
    b.SetEnabled(false);
    EXPECT_EQ("H", RootNames());
    a.gameObject().SetActive(true);
    b.SetEnabled(true);
    // A destroyed canvas goes with its object at the end of the frame.
    GameObject::Destroy(&holder.gameObject());
    // Destroy takes effect when the frame ends, so before the Tick the canvas is still listed.
    // Afterwards T does not return as a root, because it was a child of the destroyed object.
    EXPECT_EQ("HAB", RootNames());
    loop_.Tick();
    EXPECT_EQ("AB", RootNames());
}

TEST_F(UiTest, APathIsResolvedUnderTheFirstRootCanvasOfItsName) {
    Canvas& first = UiFactory::CreateCanvas("Popups");
    Canvas& second = UiFactory::CreateCanvas("Popups", 3);
    // Both canvases have the same name and a card each, so one path fits two objects and the order
    // of the search decides.
    GameObject& firstCard = Node("Card", &first.transform(), {0, 0, 10, 10}).gameObject();
    GameObject& secondCard = Node("Card", &second.transform(), {0, 0, 10, 10}).gameObject();
    GameObject& only = Node("Only", &second.transform(), {0, 0, 10, 10}).gameObject();
    EXPECT_EQ(&firstCard, UiPath::Find("Popups/Card"));
    EXPECT_EQ(&only, UiPath::Find("Popups/Only"));  // not under the first: the next one is searched
    second.transform().SetAsFirstSibling();
    // The second canvas keeps its sorting order of 3 and is found first all the same, so the
    // search follows hierarchy order and not draw order.
    EXPECT_EQ(&secondCard, UiPath::Find("Popups/Card"));
    // Inactive canvases are searched too; a nested canvas only through the canvas above it.
    second.gameObject().SetActive(false);
    EXPECT_EQ(&secondCard, UiPath::Find("Popups/Card"));
    // From here its own name no longer starts a path. The nodes in it are reached through the card
    // that now holds it.
    second.transform().SetParent(&firstCard.transform());
    EXPECT_EQ(nullptr, UiPath::Find("Popups/Only"));
    EXPECT_EQ(&only, UiPath::Find("Popups/Card/Popups/Only"));
    EXPECT_EQ("Popups/Card/Popups/Only", UiPath::Of(only));
    GameObject::Destroy(&first.gameObject());
    loop_.Tick();
    // The second canvas had been moved under the first one's card, so destroying the first removes
    // both, and no other canvas of that name is left to answer.
    EXPECT_EQ(nullptr, UiPath::Find("Popups/Card"));
}

// ---- What the canvases show ----

enum class Moves { Nothing, Shape, Text, Both };

// A change to one part of the panel, and which of the two version counters must differ after it.
struct ShownCase {
    const char* name;
    std::function<void(Text& label, CanvasGroup& group, InputField& field)> change;
    Moves moves;
};

class ShownChanges : public UiTest, public ::testing::WithParamInterface<ShownCase> {};

TEST_P(ShownChanges, CountTheShapeOfWhatIsShownApartFromTheLabelsTexts) {
    Canvas& canvas = UiFactory::CreateCanvas("Main");
    RectTransform& panel = Node("Panel", &canvas.transform(), {0, 0, 500, 500});
    auto& group = panel.gameObject().AddComponent<CanvasGroup>();
    auto& label = Node("Label", &panel, {0, 0, 200, 50}).gameObject().AddComponent<Text>();
    label.SetText("Hello");
    GameObject& fieldNode = Node("Field", &panel, {0, 100, 200, 50}).gameObject();
    auto& field = fieldNode.AddComponent<InputField>();
    // The field gets a text component of its own, apart from the label, so a change to the field
    // can be told from a change to the label.
    field.SetTextComponent(
        &Node("Text", &fieldNode.transform(), {0, 0, 200, 50}).gameObject().AddComponent<Text>());
    // Lets the newly built tree settle, so that work left over from building it is not counted as
    // part of the change.
    loop_.Tick();
    const std::uint64_t shape = CanvasRegistry::ShapeVersion(), texts = CanvasRegistry::TextVersion();
    GetParam().change(label, group, field);
    const Moves moves = GetParam().moves;
    // The counters are tested for being different, not for a step of one, so a change may raise a
    // counter several times. The equality also fails when a counter moves that should have stayed.
    EXPECT_EQ(moves == Moves::Shape || moves == Moves::Both, CanvasRegistry::ShapeVersion() != shape);
    EXPECT_EQ(moves == Moves::Text || moves == Moves::Both, CanvasRegistry::TextVersion() != texts);
}

// Fading counts only when it reaches zero: alpha 0 changes the shape and 0.5 changes nothing.
// Setting a text equal to the old one must not count either. The destroyed label has to count at
// once, as the counters are read before a frame has run.
INSTANTIATE_TEST_SUITE_P(
    Cases, ShownChanges,
    ::testing::Values(
        ShownCase{"NewText", [](Text& l, CanvasGroup&, InputField&) { l.SetText("Bye"); }, Moves::Text},
        ShownCase{"SameText", [](Text& l, CanvasGroup&, InputField&) { l.SetText("Hello"); }, Moves::Nothing},
        ShownCase{"ShownLength", [](Text& l, CanvasGroup&, InputField&) { l.SetMaxVisibleCharacters(2); },
                  Moves::Text},
        ShownCase{"Markup", [](Text& l, CanvasGroup&, InputField&) { l.SetRichText(false); }, Moves::Text},
        ShownCase{"FadedOut", [](Text&, CanvasGroup& g, InputField&) { g.SetAlpha(0); }, Moves::Shape},
        ShownCase{"Fading", [](Text&, CanvasGroup& g, InputField&) { g.SetAlpha(0.5f); }, Moves::Nothing},
        ShownCase{"FieldText", [](Text&, CanvasGroup&, InputField& f) { f.SetText("Sam"); }, Moves::Both},
        ShownCase{"Hidden", [](Text& l, CanvasGroup&, InputField&) { l.gameObject().SetActive(false); },
                  Moves::Shape},
        ShownCase{"Disabled", [](Text& l, CanvasGroup&, InputField&) { l.SetEnabled(false); }, Moves::Shape},
        ShownCase{"Destroyed",
                  [](Text& l, CanvasGroup&, InputField&) { GameObject::Destroy(&l.gameObject()); },
                  Moves::Shape},
        ShownCase{"Moved",
                  [](Text& l, CanvasGroup& g, InputField&) {
                      // Position and interactability change where things are and how they respond,
                      // but not which nodes are shown, so neither counter may move.
                      static_cast<RectTransform&>(l.transform()).SetAnchoredPosition({40, 40});
                      g.SetInteractable(false);
                  },
                  Moves::Nothing},
        ShownCase{"IdleFrames", [](Text&, CanvasGroup&, InputField&) { FrameLoop::Main().RunFrames(3); },
                  Moves::Nothing}),
    [](const auto& info) { return std::string(info.param.name); });

// What a label shows is kept between reads: read once, then changed in its text, its markup or its
// shown length, it reads as a label given the same settings from the start.
TEST_F(UiTest, ALabelReadOnceShowsEachLaterChange) {
    // The settings of one step and what the label must then show. The character count and the
    // width describe the whole text, whatever part of it is shown.
    struct Settings {
        std::string text;
        bool rich;
        int shown;
        std::string visible;
        int characters;
        float width;  // at the font size 10
    };
    // With markup on, the tags do not count, the sprite counts as one character without any text,
    // and the line break counts too, giving 10. Four shown are H, i, the space and the sprite, so
    // the text is "Hi ". The widest line has 6 characters of width 5, or 30. With markup off all
    // 32 characters count, and the first line of 28 is 140 wide.
    const Settings steps[] = {
        {"<b>Hi</b> <sprite index=0>yo\nabc", true, INT_MAX, "Hi yo\nabc", 10, 30},
        {"<b>Hi</b> <sprite index=0>yo\nabc", true, 4, "Hi ", 10, 30},
        {"<b>Hi</b> <sprite index=0>yo\nabc", false, 4, "<b>H", 32, 140},
        {"caf\u00e9 au lait", false, 4, "caf\u00e9", 12, 60},
        {"", true, 0, "", 0, 0},
    };
    Canvas& canvas = UiFactory::CreateCanvas("Main");
    auto labelOf = [&](const char* name) -> Text& {
        Text& label = Node(name, &canvas.transform(), {0, 0, 100, 50}).gameObject().AddComponent<Text>();
        label.SetFontSize(10);
        return label;
    };
    Text& kept = labelOf("Kept");
    for (const Settings& step : steps) {
        SCOPED_TRACE(step.text + " / " + std::to_string(step.shown));
        kept.SetText(step.text);
        kept.SetRichText(step.rich);
        kept.SetMaxVisibleCharacters(step.shown);
        // The new label gets its text last and the kept one gets it first, so the result may not
        // depend on the order of the setters.
        Text& fresh = labelOf("Fresh");
        fresh.SetRichText(step.rich);
        fresh.SetMaxVisibleCharacters(step.shown);
        fresh.SetText(step.text);
        for (const Text* label : {&kept, &fresh}) {
            EXPECT_EQ(step.visible, label->VisibleText());
            EXPECT_EQ(step.characters, label->characterCount());
            EXPECT_FLOAT_EQ(step.width, label->preferredWidth());
        }
        // Starts with text in the string, to show that the call adds to the end and does not
        // overwrite what the caller had.
        std::string appended = ">";
        kept.AppendVisibleText(appended);
        EXPECT_EQ(">" + step.visible, appended);
    }
}

// A rect read once, then one change somewhere up its chain or around it: the next read shows it.
struct ChainChangeCase {
    const char* name;
    // The parameters run from the top of the chain down, and each case touches one of them.
    std::function<void(Canvas&, RectTransform& outer, RectTransform& inner, RectTransform& rect)> change;
    Rect want;
};

class ScreenRectAfterAChange : public UiTest, public ::testing::WithParamInterface<ChainChangeCase> {};

TEST_P(ScreenRectAfterAChange, FollowsEveryChangeAfterARead) {
    Canvas& canvas = UiFactory::CreateCanvas("Main");
    RectTransform& outer = Node("Outer", &canvas.transform(), {100, 200, 400, 300});
    RectTransform& inner = Node("Inner", &outer, {10, 20, 200, 100});
    RectTransform& rect = Node("Rect", &inner, {5, 5, 50, 40});
    // Adds up the chain: 100 + 10 + 5 = 115 and 200 + 20 + 5 = 225. This first read is also what
    // the change must outdate.
    ExpectRect({115, 225, 50, 40}, rect.ScreenRect());
    GetParam().change(canvas, outer, inner, rect);
    ExpectRect(GetParam().want, rect.ScreenRect());
}

// MovedToOuter keeps the local placement of (5, 5), now counted from the outer rect at (100, 200),
// so it lands at (105, 205).
INSTANTIATE_TEST_SUITE_P(
    Cases, ScreenRectAfterAChange,
    ::testing::Values(ChainChangeCase{"OuterMoved",
                                      [](Canvas&, RectTransform& o, RectTransform&, RectTransform&) {
                                          o.SetAnchoredPosition({300, 200});
                                      },
                                      {315, 225, 50, 40}},
                      ChainChangeCase{"InnerScaled",
                                      [](Canvas&, RectTransform&, RectTransform& i, RectTransform&) {
                                          // Scaling works from the inner rect's pivot at (110,
                                          // 220). The offset of 5 becomes 10 and the size doubles,
                                          // giving (120, 230) and 100 x 80.
                                          i.SetLocalScale({2, 2, 1});
                                      },
                                      {120, 230, 100, 80}},
                      ChainChangeCase{"OwnPivot",
                                      [](Canvas&, RectTransform&, RectTransform&, RectTransform& r) {
                                          // The anchored point stays at (115, 225) but is now the
                                          // rect's top right corner, so its origin falls back by
                                          // the size of 50 x 40 to (65, 185).
                                          r.SetPivot({1, 1});
                                      },
                                      {65, 185, 50, 40}},
                      ChainChangeCase{"CanvasScale",
                                      [](Canvas& c, RectTransform&, RectTransform&, RectTransform&) {
                                          c.SetScaleFactor(2);
                                      },
                                      {230, 450, 100, 80}},
                      ChainChangeCase{"MovedToOuter",
                                      [](Canvas&, RectTransform& o, RectTransform&, RectTransform& r) {
                                          r.SetParent(&o, false);
                                      },
                                      {105, 205, 50, 40}}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace hw::platform
