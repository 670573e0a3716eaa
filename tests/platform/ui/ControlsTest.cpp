/*
 * Builds small canvases in code and checks the positions, sizes and notifications that layout
 * groups, input fields, dropdowns, toggles and sliders produce. The tests place rects under a
 * shared canvas, change something, then either force a rebuild or step the fixture's frame loop,
 * because a changed layout is otherwise applied at the end of a frame. Screen y grows upwards, so
 * rows stacked downwards have falling y values. Expected text widths rest on 10 units a glyph at
 * font size 20. Simulated typing and clicks go through UiQuery, which finds its target by a path
 * that starts at the canvas name.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "UiFixture.h"
#include "platform/ui/ContentSizeFitter.h"
#include "platform/ui/Dropdown.h"
#include "platform/ui/HorizontalLayoutGroup.h"
#include "platform/ui/InputField.h"
#include "platform/ui/LayoutElement.h"
#include "platform/ui/LayoutRebuilder.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "platform/ui/Toggle.h"
#include "platform/ui/UiQuery.h"
#include "platform/ui/VerticalLayoutGroup.h"

namespace hw::platform {
namespace {

using testing::UiTest;

class ControlsTest : public UiTest {
  protected:
    // The base fixture is constructed before this initialiser runs, so the canvas is created on
    // top of whatever UiTest has set up. Its name is the first part of the paths given to UiQuery.
    Transform* main_ = &UiFactory::CreateCanvas("Main").transform();
};

TEST_F(ControlsTest, VerticalLayoutStacksActiveChildrenInsideThePadding) {
    RectTransform& list = Node("List", main_, {100, 100, 300, 1000});
    auto& group = list.gameObject().AddComponent<VerticalLayoutGroup>();
    // The order is left, right, top, bottom. A row therefore starts at x = 100 + 10 = 110 and is
    // 300 - 10 - 20 = 270 wide.
    group.SetPadding({10, 20, 30, 40});
    group.SetSpacing(5);
    group.SetChildControlWidth(true);
    group.SetChildForceExpandWidth(true);
    group.SetChildForceExpandHeight(false);
    std::vector<RectTransform*> rows;
    // The width of 50 is replaced by the group, which controls and expands widths. The heights
    // stay as given, and they differ so that a wrongly counted row shows up in the total.
    for (float h : {20.0f, 30.0f, 40.0f, 50.0f}) rows.push_back(&Node("Row", &list, {0, 0, 50, h}));
    // Two ways for a child to drop out of the layout: row 1 is inactive, row 3 is active but
    // ignored. Neither may add its height or a spacing.
    rows[1]->gameObject().SetActive(false);
    rows[3]->gameObject().AddComponent<LayoutElement>().SetIgnoreLayout(true);
    auto& fitter = list.gameObject().AddComponent<ContentSizeFitter>();
    fitter.SetVerticalFit(ContentSizeFitter::FitMode::PreferredSize);

    // Rebuilds at once, without a frame, so the rects can be read on the next lines.
    LayoutRebuilder::ForceRebuildLayoutImmediate(list);
    // 30 top + 20 + 5 + 40 + 40 bottom; the list keeps its bottom edge (pivot bottom-left).
    EXPECT_FLOAT_EQ(135, list.rect().height);
    // The list's top edge is at 100 + 135 = 235. Row 0 ends 30 below it and starts at 185; row 2
    // starts at 185 - 5 - 40 = 140, which is exactly the bottom padding of 40 above the list's
    // bottom edge.
    Rect first = rows[0]->ScreenRect(), third = rows[2]->ScreenRect();
    EXPECT_FLOAT_EQ(110, first.x);
    EXPECT_FLOAT_EQ(270, first.width);
    EXPECT_FLOAT_EQ(100 + 135 - 30 - 20, first.y);
    EXPECT_FLOAT_EQ(first.y - 5 - 40, third.y);
    EXPECT_FLOAT_EQ(40, third.height);

    // Showing a row lays out again at the end of the frame; the list grows by its height and spacing.
    rows[1]->gameObject().SetActive(true);
    // Row 1 adds 30 + 5, so 135 becomes 170. It takes its place by child order, between rows 0 and
    // 2, not at the end.
    loop_.RunFrames(1);
    EXPECT_FLOAT_EQ(170, list.rect().height);
    EXPECT_FLOAT_EQ(100 + 170 - 30 - 20 - 5 - 30, rows[1]->ScreenRect().y);
}

// At rest a group sets nothing on its frames (the rects' layout stays where it is); a child's text, a
// setting or a new child lays it out again at the end of the frame.
TEST_F(ControlsTest, AGroupAtRestIsLaidOutAgainOnlyWhenWhatItHangsOnChanges) {
    RectTransform& bar = Node("Bar", main_, {0, 0, 500, 100});
    auto& group = bar.gameObject().AddComponent<HorizontalLayoutGroup>();
    group.SetChildControlWidth(true);
    group.SetChildForceExpandWidth(false);
    auto& label = Node("Label", &bar, {0, 0, 1, 40}).gameObject().AddComponent<Text>();
    label.SetFontSize(20);
    label.SetText("Hi");
    RectTransform& icon = Node("Icon", &bar, {0, 0, 30, 40});
    // Lets the first layout settle before the version is read; otherwise its own changes would
    // count as activity at rest.
    loop_.RunFrames(2);
    EXPECT_FLOAT_EQ(20, icon.ScreenRect().x);
    // The version is shared by the rects, not kept per group, so nothing else in the scene may
    // move during the three frames that follow.
    const std::uint64_t rested = RectTransform::LayoutVersion();
    loop_.RunFrames(3);
    EXPECT_EQ(rested, RectTransform::LayoutVersion()) << "a group at rest set its children again";

    label.SetText("Hello");
    loop_.RunFrames(1);
    EXPECT_FLOAT_EQ(50, icon.ScreenRect().x) << "a longer label";
    group.SetSpacing(10);
    loop_.RunFrames(1);
    EXPECT_FLOAT_EQ(60, icon.ScreenRect().x) << "a new spacing";
    // The new child lands at 50 + 10 + 30 + 10 = 100: label, spacing, icon, spacing. The icon has
    // no layout element and keeps its own width of 30 although the group controls widths.
    RectTransform& last = Node("Last", &bar, {0, 0, 25, 40});
    loop_.RunFrames(1);
    EXPECT_FLOAT_EQ(100, last.ScreenRect().x) << "a new child";
}

// A layout reads the texts of the labels under it: a label elsewhere, or one under it revealing more of
// itself, leaves it at rest; a new text or markup under it, or more changes than the registry recalls,
// has it look again.
TEST_F(ControlsTest, ALayoutLooksAgainOnlyWhenALabelUnderItChangesItsText) {
    RectTransform& bar = Node("Bar", main_, {0, 0, 500, 100});
    // The label sits two levels below the bar, so the lookup has to cover the whole subtree and
    // not just direct children.
    auto& label =
        Node("Label", &Node("Row", &bar, {0, 0, 100, 40}), {0, 0, 1, 40}).gameObject().AddComponent<Text>();
    label.SetText("Hi");
    auto& elsewhere = Node("Elsewhere", main_, {0, 0, 1, 40}).gameObject().AddComponent<Text>();
    // A hundred labels outside the bar, enough to overflow what the registry recalls. They are
    // created before the first reading, so their creation does not count as a change.
    std::vector<Text*> many;
    for (int i = 0; i < 100; ++i)
        many.push_back(&Node("Many", main_, {0, 0, 1, 40}).gameObject().AddComponent<Text>());
    struct Case {
        const char* what;
        std::function<void()> change;
        bool looksAgain;
    };
    // The cases run in this order on the same labels, and each is compared with the reading left
    // by the one before. The "nothing" case shows that asking does not itself move the value. The
    // last two change no label under the bar: once the list of recalled changes overflows, the
    // lookup can't tell that, and it has to answer "changed".
    const Case cases[] = {
        {"a label elsewhere", [&] { elsewhere.SetText("1,250"); }, false},
        {"the label typing itself out", [&] { label.SetMaxVisibleCharacters(1); }, false},
        {"nothing", [] {}, false},
        {"the label's text", [&] { label.SetText("Hello"); }, true},
        {"the label's markup", [&] { label.SetRichText(!label.richText()); }, true},
        {"more labels elsewhere than are recalled",
         [&] {
             for (std::size_t i = 0; i < many.size(); ++i) many[i]->SetText(std::to_string(i));
         },
         true},
        {"more labels elsewhere revealing themselves than are recalled",
         [&] {
             for (Text* t : many) t->SetMaxVisibleCharacters(1);
         },
         true},
    };
    SubtreeTexts texts;
    // The returned number is compared for equality only; its size has no meaning here.
    std::uint64_t last = texts.Latest(bar.gameObject());
    for (const Case& c : cases) {
        c.change();
        const std::uint64_t now = texts.Latest(bar.gameObject());
        EXPECT_EQ(c.looksAgain, now != last) << c.what;
        last = now;
    }
}

TEST_F(ControlsTest, HorizontalLayoutAlignsAndSizesFromPreferredSizes) {
    RectTransform& bar = Node("Bar", main_, {0, 0, 500, 100});
    auto& group = bar.gameObject().AddComponent<HorizontalLayoutGroup>();
    group.SetSpacing(10);
    group.SetChildAlignment(TextAnchor::MiddleCenter);
    group.SetChildControlWidth(true);
    group.SetChildControlHeight(false);
    group.SetChildForceExpandWidth(false);
    auto& label = Node("Label", &bar, {0, 0, 1, 40}).gameObject().AddComponent<Text>();
    label.SetFontSize(20);
    // The markup tags take no width: the five letters of "Hello" give 50.
    label.SetText("<color=#ff0000>Hello</color>");  // 5 glyphs x 10
    // The preferred width of 40 wins over the rect's width of 1, because the group controls
    // widths. The height of 60 is kept, because it doesn't control heights.
    Node("Icon", &bar, {0, 0, 1, 60}).gameObject().AddComponent<LayoutElement>().SetPreferredWidth(40);
    LayoutRebuilder::ForceRebuildLayoutImmediate(bar);
    // 50 + 10 + 40 = 100 wide, centred in 500.
    Rect l = label.rectTransform()->ScreenRect();
    EXPECT_FLOAT_EQ(200, l.x);
    EXPECT_FLOAT_EQ(50, l.width);
    EXPECT_FLOAT_EQ(30, l.y);
    Rect icon = UiQuery::Find("Main/Bar/Icon")->GetComponent<RectTransform>()->ScreenRect();
    EXPECT_FLOAT_EQ(260, icon.x);
    EXPECT_FLOAT_EQ(20, icon.y);
}

TEST_F(ControlsTest, InputFieldTypesThroughValidatorAndLimit) {
    Image& image = ImageNode("Name", main_, {0, 0, 400, 80});
    auto& field = image.gameObject().AddComponent<InputField>();
    auto& shown = Node("Text", &image.transform(), {0, 0, 400, 80}).gameObject().AddComponent<Text>();
    field.SetTextComponent(&shown);
    field.SetCharacterLimit(5);
    // Letters become upper case; digits are refused.
    field.SetValidator([](const std::string&, int, char32_t ch) -> char32_t {
        if (ch >= '0' && ch <= '9') return 0;
        return ch >= 'a' && ch <= 'z' ? ch - 32 : ch;
    });
    std::vector<std::string> changes, ends;
    field.onValueChanged().AddListener([&](const std::string& t) { changes.push_back(t); });
    field.onEndEdit().AddListener([&](const std::string& t) { ends.push_back(t); });
    field.SetTextWithoutNotify("old");
    EXPECT_TRUE(changes.empty());

    // Typing replaces the old text, so the first change is "A" and not "oldA". The 1 is refused
    // and uses up no room; f and g come after the limit is reached. The limit counts characters
    // and not bytes: "ABCDé" is five characters but six bytes in UTF-8. Refused characters raise
    // no change event, and the edit ends once, with the final text.
    TapResult typed = UiQuery::Type("Main/Name", "ab1cdéfg");
    ASSERT_TRUE(typed.reached) << typed.reason;
    EXPECT_EQ("ABCDé", field.text());
    EXPECT_EQ("ABCDé", shown.text());
    EXPECT_EQ((std::vector<std::string>{"A", "AB", "ABC", "ABCD", "ABCDé"}), changes);
    EXPECT_EQ(std::vector<std::string>{"ABCDé"}, ends);
    EXPECT_FALSE(field.isFocused());
    EXPECT_FALSE(field.ProcessCharacter('x'));  // not focused any more

    field.SetInteractable(false);
    EXPECT_EQ("not interactable", UiQuery::Type("Main/Name", "z").reason);
    EXPECT_EQ("ABCDé", field.text());
}

TEST_F(ControlsTest, DropdownToggleAndSliderNotifyOnlyWhenAsked) {
    auto& dropdown = ImageNode("Lang", main_, {0, 0, 100, 100}).gameObject().AddComponent<Dropdown>();
    auto& caption = Node("Caption", main_, {0, 0, 1, 1}).gameObject().AddComponent<Text>();
    dropdown.SetCaptionText(&caption);
    dropdown.AddOptions(std::vector<std::string>{"English", "Deutsch", "Français"});
    std::vector<int> picked;
    dropdown.onValueChanged().AddListener([&](int v) { picked.push_back(v); });
    // The caption follows the value even when listeners aren't told.
    dropdown.SetValueWithoutNotify(2);
    EXPECT_EQ("Français", caption.text());
    // With three options 7 becomes 2, the value already set, so no listener runs.
    dropdown.SetValue(7);  // clamped to the last option: no change
    dropdown.SetValue(1);
    EXPECT_EQ(std::vector<int>{1}, picked);
    EXPECT_EQ("Deutsch", caption.text());

    auto& toggle = ImageNode("Sound", main_, {200, 0, 100, 100}).gameObject().AddComponent<Toggle>();
    Image& check = ImageNode("Check", &toggle.transform(), {0, 0, 10, 10});
    toggle.SetGraphic(&check);
    std::vector<bool> flips;
    toggle.onValueChanged().AddListener([&](bool on) { flips.push_back(on); });
    // The check mark is switched along with the state, again without an event; the click below
    // then turns both off and is the one flip recorded.
    toggle.SetIsOnWithoutNotify(true);
    EXPECT_TRUE(check.enabled());
    ASSERT_TRUE(UiQuery::Click("Main/Sound").reached);
    EXPECT_FALSE(toggle.isOn());
    EXPECT_FALSE(check.enabled());
    EXPECT_EQ(std::vector<bool>{false}, flips);

    auto& slider = ImageNode("Volume", main_, {400, 0, 200, 50}).gameObject().AddComponent<Slider>();
    std::vector<float> values;
    slider.onValueChanged().AddListener([&](float v) { values.push_back(v); });
    slider.SetValueWithoutNotify(0.25f);
    // 3 is clamped to the slider's upper end, 1, and listeners get the clamped value. The silent
    // 0.25 is missing from the recorded values.
    slider.SetValue(3);
    EXPECT_FLOAT_EQ(1, slider.value());
    ASSERT_TRUE(UiQuery::Click("Main/Volume").reached);  // the middle of the bar
    EXPECT_EQ((std::vector<float>{1, 0.5f}), values);
}

TEST_F(ControlsTest, ABottomToTopSliderFillsUpwardsAndCarriesItsHandle) {
    auto& slider = ImageNode("Track", main_, {100, 100, 40, 600}).gameObject().AddComponent<Slider>();
    RectTransform& fill = Node("Fill", &slider.transform(), {0, 0, 0, 0});
    // Stretched over the whole track with no size of its own, the fill takes its size entirely
    // from its anchors, which the slider then moves.
    fill.SetAnchors({0, 0}, {1, 1});
    RectTransform& handle = Node("Handle", &slider.transform(), {0, 0, 60, 60});
    // With the pivot in its middle, the handle is centred on its anchor point. At 0.25 that is 100
    // + 0.25 * 600 = 250.
    handle.SetPivot({0.5f, 0.5f});
    slider.SetDirection(Slider::Direction::BottomToTop);
    slider.SetFillRect(&fill);
    slider.SetHandleRect(&handle);
    slider.SetValue(0.25f);
    EXPECT_EQ((Vector2{0, 0}), fill.anchorMin());
    // Only the vertical anchor follows the value: 0.25 of the 600 high track gives a fill 150
    // high.
    EXPECT_EQ((Vector2{1, 0.25f}), fill.anchorMax()) << "the width stays stretched";
    EXPECT_FLOAT_EQ(150, fill.ScreenRect().height);
    EXPECT_FLOAT_EQ(0.25f, handle.anchorMin().y);
    EXPECT_FLOAT_EQ(0.25f, handle.anchorMax().y);
    EXPECT_FLOAT_EQ(250, handle.ScreenRect().center().y);
    ASSERT_TRUE(UiQuery::Click("Main/Track").reached);  // the middle, upwards
    EXPECT_FLOAT_EQ(0.5f, slider.value());
}

}  // namespace
}  // namespace hw::platform
