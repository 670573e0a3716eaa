/*
 * Checks how the language dropdown orders and names its entries, how a flag is looked up by
 * locale, and how a second widget mirrors the chosen option. The ordering, naming and lookup tests
 * call plain functions with no scene. The mirror test builds real UI objects and needs a frame
 * loop, because the mirror first fills itself when it is activated and a frame has run. After that
 * it follows the controller's OnUpdateDuplicates event.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/localization/DropDownDuplicateOption.h"
#include "core/localization/LanguageConfigMapping.h"
#include "core/localization/LanguageDropdownController.h"
#include "platform/engine/GameObject.h"
#include "platform/runtime/FrameLoop.h"
#include "platform/ui/Dropdown.h"
#include "platform/ui/Image.h"
#include "platform/ui/Locale.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiFactory.h"

using namespace hw::core;
using hw::platform::Locale;

namespace {

struct OrderCase {
    const char* name;
    // An empty list makes the test pass a null mapping, not a mapping without entries.
    std::vector<std::string> mapping;  // none when empty
    // Code of the pseudo-localization locale to leave out; an empty string stands for none.
    std::string pseudo;
    std::vector<std::string> order;
};

class LanguageOrderTest : public ::testing::TestWithParam<OrderCase> {};

// The mapping's order first (a locale that is not available is skipped), then the rest by native name
// (Deutsch, English, français), never the pseudo-localization locale.
TEST_P(LanguageOrderTest, MappingFirstThenByNativeName) {
    // The order given here matches none of the expected results, so returning the list untouched
    // would fail in every row.
    const std::vector<Locale> available = {Locale("en"), Locale("fr"), Locale("de")};
    LanguageConfigMapping mapping;
    for (const std::string& code : GetParam().mapping)
        mapping.languageConfigs.push_back({code, "flags/" + code});
    // The null case covers a project without a mapping, where sorting by native name decides the
    // whole order.
    const LanguageConfigMapping* used = GetParam().mapping.empty() ? nullptr : &mapping;
    EXPECT_EQ(LanguageDropdownController::OrderLocales(available, used, GetParam().pseudo), GetParam().order);
}

// For UnavailableSkipped, pt-BR is dropped as it is not among the available locales, en comes from
// the mapping, and the remaining de and fr follow by name. For PseudoNeverOffered, fr goes even
// though the mapping lists it first.
INSTANTIATE_TEST_SUITE_P(Orders, LanguageOrderTest,
                         ::testing::Values(OrderCase{"MappingFirst", {"fr", "en"}, "", {"fr", "en", "de"}},
                                           OrderCase{"NoMapping", {}, "", {"de", "en", "fr"}},
                                           OrderCase{
                                               "UnavailableSkipped", {"pt-BR", "en"}, "", {"en", "de", "fr"}},
                                           OrderCase{"PseudoNeverOffered", {"fr", "en"}, "fr", {"en", "de"}}),
                         [](const auto& info) { return std::string(info.param.name); });

// Capitals after the first letter have to be lowered too, not just the first one raised. The empty
// string checks that no first character is assumed.
TEST(LanguageDropdownTest, NamesComeOutWithOnlyTheirFirstLetterUpperCase) {
    EXPECT_EQ(LanguageDropdownController::ToTitleCase("DEUTSCH"), "Deutsch");
    EXPECT_EQ(LanguageDropdownController::ToTitleCase("english"), "English");
    EXPECT_EQ(LanguageDropdownController::ToTitleCase(""), "");
}

TEST(LanguageDropdownTest, TheMappingFindsAFlagByLocale) {
    LanguageConfigMapping mapping;
    mapping.languageConfigs = {{"en", "flags/en"}, {"de", "flags/de"}};
    // Asserted, not just expected, because the next line reads through the pointer. A locale
    // without an entry gives null, which callers must handle.
    ASSERT_NE(mapping.GetConfig("de"), nullptr);
    EXPECT_EQ(mapping.GetConfig("de")->flagSprite, "flags/de");
    EXPECT_EQ(mapping.GetConfig("fr"), nullptr);
}

}  // namespace

namespace hw::core {
namespace {

// A mirror of a language dropdown whose controller reports its choices.
TEST(DropDownDuplicateOptionTest, TheMirrorShowsTheCurrentOptionAtStartAndAfterEveryChange) {
    platform::FrameLoop loop;
    // The controller's own start is not needed here: the test raises its reports itself.
    platform::GameObject& languages = platform::UiFactory::CreateNode("Languages").gameObject();
    // Inactive before the components are added, so their start-up does not run and cannot replace
    // the two options set by hand.
    languages.SetActive(false);
    auto& dropdown = languages.AddComponent<platform::Dropdown>();
    auto& controller = languages.AddComponent<LanguageDropdownController>();
    dropdown.AddOptions(
        std::vector<platform::Dropdown::OptionData>{{"English", "flags/en"}, {"Deutsch", "flags/de"}});
    // Index 1 is chosen so that a mirror which simply showed the first option would fail.
    dropdown.SetValueWithoutNotify(1);

    platform::GameObject& mirrorObject = platform::UiFactory::CreateNode("Current").gameObject();
    // Kept inactive until its four references are set, since the mirror uses them when it starts.
    mirrorObject.SetActive(false);
    auto& mirror = mirrorObject.AddComponent<DropDownDuplicateOption>();
    mirror.dropdownTmp = &dropdown;
    mirror.dropdown = &controller;
    // The text and the flag are children of the mirror object, so destroying it at the end removes
    // them too.
    mirror.option = &platform::UiFactory::CreateNode("Text", &mirrorObject.transform())
                         .gameObject()
                         .AddComponent<platform::Text>();
    mirror.iconImage = &platform::UiFactory::CreateNode("Flag", &mirrorObject.transform())
                            .gameObject()
                            .AddComponent<platform::Image>();
    mirrorObject.SetActive(true);
    // One frame lets the mirror start and copy the current option without any event.
    loop.RunFrames(1);
    EXPECT_EQ(mirror.option->text(), "Deutsch");
    EXPECT_EQ(mirror.iconImage->sprite(), "flags/de");

    // Changing the value this way raises no notification from the dropdown, so the new text can
    // only come from the controller's event on the next line.
    dropdown.SetValueWithoutNotify(0);
    controller.OnUpdateDuplicates.Invoke(0);
    EXPECT_EQ(mirror.option->text(), "English");
    EXPECT_EQ(mirror.iconImage->sprite(), "flags/en");

    // The controller going first leaves the mirror safe to destroy.
    platform::GameObject::DestroyImmediate(&languages);
    // By now the dropdown and the controller that the mirror points to no longer exist, so its
    // clean-up must not rely on them.
    platform::GameObject::DestroyImmediate(&mirrorObject);
}

}  // namespace
}  // namespace hw::core
