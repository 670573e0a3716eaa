#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/localization/LanguageConfigMapping.h"
#include "core/localization/LanguageDropdownController.h"
#include "platform/ui/Locale.h"

using namespace hw::core;
using hw::platform::Locale;

namespace {

struct OrderCase {
    const char* name;
    std::vector<std::string> mapping;  // none when empty
    std::string pseudo;
    std::vector<std::string> order;
};

class LanguageOrderTest : public ::testing::TestWithParam<OrderCase> {};

// The mapping's order first (a locale that is not available is skipped), then the rest by native name
// (Deutsch, English, français), never the pseudo-localization locale.
TEST_P(LanguageOrderTest, MappingFirstThenByNativeName) {
    const std::vector<Locale> available = {Locale("en"), Locale("fr"), Locale("de")};
    LanguageConfigMapping mapping;
    for (const std::string& code : GetParam().mapping) mapping.languageConfigs.push_back({code, "flags/" + code});
    const LanguageConfigMapping* used = GetParam().mapping.empty() ? nullptr : &mapping;
    EXPECT_EQ(LanguageDropdownController::OrderLocales(available, used, GetParam().pseudo), GetParam().order);
}

INSTANTIATE_TEST_SUITE_P(
    Orders, LanguageOrderTest,
    ::testing::Values(OrderCase{"MappingFirst", {"fr", "en"}, "", {"fr", "en", "de"}},
                      OrderCase{"NoMapping", {}, "", {"de", "en", "fr"}},
                      OrderCase{"UnavailableSkipped", {"pt-BR", "en"}, "", {"en", "de", "fr"}},
                      OrderCase{"PseudoNeverOffered", {"fr", "en"}, "fr", {"en", "de"}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(LanguageDropdownTest, NamesComeOutWithOnlyTheirFirstLetterUpperCase) {
    EXPECT_EQ(LanguageDropdownController::ToTitleCase("DEUTSCH"), "Deutsch");
    EXPECT_EQ(LanguageDropdownController::ToTitleCase("english"), "English");
    EXPECT_EQ(LanguageDropdownController::ToTitleCase(""), "");
}

TEST(LanguageDropdownTest, TheMappingFindsAFlagByLocale) {
    LanguageConfigMapping mapping;
    mapping.languageConfigs = {{"en", "flags/en"}, {"de", "flags/de"}};
    ASSERT_NE(mapping.GetConfig("de"), nullptr);
    EXPECT_EQ(mapping.GetConfig("de")->flagSprite, "flags/de");
    EXPECT_EQ(mapping.GetConfig("fr"), nullptr);
}

}  // namespace
