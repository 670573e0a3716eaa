/*
 * Checks localized text from the string tables to the label: the reordering of Hebrew lines,
 * lookup by locale, bindings that follow the language, event texts with people filled in, and the
 * language kept between sessions. The fixture writes small JSON tables under a temporary content
 * root, and a test selects a locale before it reads them. Direct lookups answer at once, while a
 * binding delivers its first text when the frame loop runs, so those tests run frames before they
 * look. Locale settings and preferences are shared by the process and are reset around each test.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "core/localization/HebrewFixer.h"
#include "core/localization/InitializationManager.h"
#include "core/localization/LocalizationUtils.h"
#include "core/localization/LocalizeStaticText.h"
#include "core/localization/LocalizedStringExtensions.h"
#include "core/localization/TableService.h"
#include "core/localization/TextLabelExtensions.h"
#include "events/GraphActivePeopleContainer.h"
#include "events/localization/GraphVariablesGroup.h"
#include "events/localization/TextAreaInfo.h"
#include "people/types/WorkNamesContainer.h"
#include "platform/engine/ContentPaths.h"
#include "platform/engine/GameObject.h"
#include "platform/runtime/FrameLoop.h"
#include "platform/runtime/Log.h"
#include "platform/runtime/Preferences.h"
#include "platform/ui/LocalizationSettings.h"
#include "platform/ui/LocalizedString.h"
#include "platform/ui/Text.h"
#include "platform/ui/TextShaping.h"

namespace hw::core {
namespace {

using platform::LocalizationSettings;
using platform::LocalizedString;
using PersonType = events::GraphActivePeopleContainer::PersonType;

// ---- Hebrew line repair ----

struct FixCase {
    const char* name;
    std::string input;
    std::string expected;
};

class HebrewFixLineTest : public ::testing::TestWithParam<FixCase> {};

TEST_P(HebrewFixLineTest, PutsTheLineInDisplayOrder) {
    EXPECT_EQ(HebrewFixer::FixLine(GetParam().input), GetParam().expected);
}

// The line is cut into units whose order is reversed; Hebrew letters are also reversed, while
// Latin words, numbers, placeholders and tags stay intact inside. This applies without any Hebrew
// too: "ab cd" becomes "cd ab". A matched pair of parentheses is mirrored so that it still
// encloses the word after the swap, but a lone closer just moves.
INSTANTIATE_TEST_SUITE_P(
    Lines, HebrewFixLineTest,
    ::testing::Values(FixCase{"Empty", "", ""}, FixCase{"HebrewReversed", "שלום", "םולש"},
                      FixCase{"LatinWordAndNumberKeepTheirOrder", "שלום Abc 123", "123 Abc םולש"},
                      FixCase{"PlaceholderIsOneUnit", "שלום {0}", "{0} םולש"},
                      FixCase{"TagsAreUnits", "<b>שלום</b>", "</b>םולש<b>"},
                      FixCase{"ParenthesesMirrored", "(שלום)", "(םולש)"},
                      FixCase{"CloserWithoutOpenerIsPunctuation", "שלום}", "}םולש"},
                      FixCase{"SpaceEndsALatinRun", "ab cd", "cd ab"},
                      FixCase{"OtherScriptLettersStayInOrder", "שלום привет", "привет םולש"}),
    [](const auto& info) { return std::string(info.param.name); });

// ---- Localized text over string tables ----

// Tables written for the test: en, he, a regional Hebrew and ar.
class LocalizedTextTest : public ::testing::Test {
  protected:
    // The members are built before this body runs, so the directory and the content root already
    // exist when the tables are written.
    LocalizedTextTest() {
        WriteTable(
            "en",
            R"({"hello":"Hello world","event":"{Partner.name} ({Partner.age}) {ActivePerson.gender:choose(0|1):his|her} {Mom.name}{Partner.height}|{Partner.jobName}","chef":"Chef"})");
        WriteTable("he", R"({"hello":"שלום world"})");
        WriteTable("he-IL", R"({"hello":"שלום world"})");
        WriteTable("ar", R"({"hello":"مرحبا"})");
        Settings().Reset();
        platform::Preferences::SetCurrent(nullptr);
    }
    ~LocalizedTextTest() override {
        Settings().Reset();
        platform::Preferences::SetCurrent(nullptr);
        std::filesystem::remove_all(dir_);
    }

    static LocalizationSettings& Settings() { return LocalizationSettings::Instance(); }

    // The stream is a temporary, so the file is flushed and closed by the end of the statement,
    // before a lookup can read it.
    void WriteTable(const std::string& locale, const std::string& json) {
        std::filesystem::create_directories(dir_ / "localization" / locale);
        std::ofstream(dir_ / "localization" / locale / "UITable.json") << json;
    }
    // The selector answers the startup choice, which the call to SelectedLocale asks for; the
    // explicit set then covers a repeated Select, when a locale has already been chosen.
    void Select(const std::string& code) {
        Settings().SetStartupLocaleSelector([code] { return code; });
        Settings().SelectedLocale();
        Settings().SetSelectedLocale(code);
    }

    // Process id and object address keep test runs in parallel from sharing, and deleting, one
    // directory.
    std::filesystem::path dir_ =
        std::filesystem::temp_directory_path() / ("hw-loctext-" + std::to_string(::getpid()) + "-" +
                                                  std::to_string(reinterpret_cast<std::uintptr_t>(this)));
    // The comma expression creates the directory before its path is handed over. dir_ must stay
    // declared above root_, since members are initialized in that order.
    platform::ScopedContentRoot root_{(std::filesystem::create_directories(dir_), dir_)};
    platform::FrameLoop loop_;
    platform::ScopedLogCapture log_;
};

TEST_F(LocalizedTextTest, RepairFollowsTheExactLocaleCode) {
    struct Case {
        std::string locale;
        std::string expected;
    };
    const std::vector<Case> cases = {
        {"en", "Hello world"},
        {"he", "world םולש"},
        {"he-IL", "שלום world"},  // a regional code gets no repair
        {"ar", platform::TextShaping::Fix("مرحبا")},
    };
    // One reference serves all the locales, so its text has to be looked up anew after each
    // change.
    LocalizedString hello(TableService::Instance().UITable(), "hello");
    for (const Case& c : cases) {
        Select(c.locale);
        EXPECT_EQ(LocalizedStringExtensions::GetFixedLocalizedString(hello), c.expected) << c.locale;
        // The plain lookup by table and entry never repairs.
        EXPECT_EQ(LocalizationUtils::GetLocalizedText("UITable", "hello", "ignored"),
                  hello.GetLocalizedString())
            << c.locale;
    }
}

TEST_F(LocalizedTextTest, BindingFollowsLanguageChangesUntilReleased) {
    Select("en");
    LocalizedString hello("UITable", "hello");
    std::vector<std::string> seen;
    auto handle = TextLabelExtensions::BindTo(hello, [&](const std::string& t) { seen.push_back(t); });
    ASSERT_TRUE(handle);
    loop_.RunFrames(2);
    // No frame runs between this change and the release, so the Hebrew text must reach the handler
    // within the call itself.
    Settings().SetSelectedLocale("he");
    handle->Dispose();
    Settings().SetSelectedLocale("en");
    EXPECT_EQ(seen, (std::vector<std::string>{"Hello world", "world םולש"}));
}

TEST_F(LocalizedTextTest, ReleasingBeforeTheFirstLoadSuppressesTheHandler) {
    Select("en");  // the table itself loads only when first asked for, in the next frame
    int calls = 0;
    auto handle = TextLabelExtensions::BindTo(LocalizedString("UITable", "hello"),
                                              [&](const std::string&) { ++calls; });
    EXPECT_EQ(calls, 0);  // still loading
    handle->Dispose();
    loop_.RunFrames(3);
    EXPECT_EQ(calls, 0);
    EXPECT_TRUE(log_.Entries().empty());
}

// With allowEmpty the handler is called inside BindTo, before any frame, and the returned handle
// is null, so a caller must check it before disposing. A null handler is reported in the log but
// still yields a handle that can be disposed.
TEST_F(LocalizedTextTest, EmptyReferencesAndMissingHandlers) {
    Select("en");
    std::vector<std::string> seen;
    auto record = [&](const std::string& t) { seen.push_back(t); };

    // allowEmpty: one call with "" and nothing bound.
    EXPECT_EQ(TextLabelExtensions::BindTo(LocalizedString(), record, true), nullptr);
    EXPECT_EQ(seen, std::vector<std::string>{""});

    // Without it an empty reference is bound like any other (its text is "").
    seen.clear();
    auto bound = TextLabelExtensions::BindTo(LocalizedString(), record);
    ASSERT_TRUE(bound);
    loop_.RunFrames(1);
    EXPECT_EQ(seen, std::vector<std::string>{""});
    bound->Dispose();

    auto noHandler =
        TextLabelExtensions::BindTo(LocalizedString("UITable", "hello"), TextLabelExtensions::TextHandler());
    ASSERT_TRUE(noHandler);
    noHandler->Dispose();
    EXPECT_TRUE(log_.ContainsExactly("Cannot bind to a null handler."));
}

TEST_F(LocalizedTextTest, StreamBindsEachSubscriberAndReleasesWithTheSubscription) {
    Select("en");
    LocalizedString hello("UITable", "hello");
    std::vector<std::string> seen;
    auto subscription =
        TextLabelExtensions::AsObservable(hello).Subscribe([&](const std::string& t) { seen.push_back(t); });
    loop_.RunFrames(1);
    subscription.Dispose();
    // The change comes after the release, so the stream must stay at the one text it delivered.
    Settings().SetSelectedLocale("he");
    EXPECT_EQ(seen, std::vector<std::string>{"Hello world"});
}

TEST_F(LocalizedTextTest, StaticTextShowsTheReferenceWhileEnabled) {
    Select("he");
    auto& obj = platform::GameObject::Create("Label");
    auto& label = obj.AddComponent<platform::Text>();
    // The object is inactive while the component is added, so its label and reference are set
    // before it is first enabled.
    obj.SetActive(false);
    auto& localize = obj.AddComponent<LocalizeStaticText>();
    localize.tmpText = &label;
    localize.localizedString = LocalizedString("UITable", "hello");
    obj.SetActive(true);
    loop_.RunFrames(2);
    EXPECT_EQ(label.text(), "world םולש");

    obj.SetActive(false);
    Settings().SetSelectedLocale("en");
    EXPECT_EQ(label.text(), "world םולש");  // no longer following
    // Enabling again has to fetch the text in the current language, not bring back the one shown
    // before.
    obj.SetActive(true);
    loop_.RunFrames(2);
    EXPECT_EQ(label.text(), "Hello world");

    // Replacing the reference on an active component must show the new text without disabling it
    // first. The "chef" entry exists in the English table alone, so this step relies on the switch
    // above.
    localize.SetLocalizedString(LocalizedString("UITable", "chef"));
    loop_.RunFrames(2);
    EXPECT_EQ(label.text(), "Chef");
}

// The bar in the table text is literal and marks where the empty fields end: Mom's name and the
// height leave nothing between "her " and "|". The gender picks the second of the two choices for
// a woman, and the name is the first name without the surname.
TEST_F(LocalizedTextTest, EventTextsNamePeopleByRoleAndIgnoreWhatIsNotThere) {
    Select("en");
    auto& names = platform::GameObject::Create("WorkNames").AddComponent<people::WorkNamesContainer>();
    names.typesToNames.push_back({core::WorkType::Chef, "Chef", LocalizedString("UITable", "chef")});
    people::WorkNamesContainer::SetInstance(&names);

    events::GraphActivePeopleContainer people;
    auto partner = std::make_shared<people::AllPersonData>(people::PersonSetupData{});
    *partner->personMainData = {"Dana", "Levi", 31, people::GenderType::Female};
    partner->personWorkData->workType = core::WorkType::Chef;
    auto active = std::make_shared<people::AllPersonData>(people::PersonSetupData{});
    active->personMainData->genderType = people::GenderType::Female;
    people.AddPerson(PersonType::Partner, 2, partner, false);
    people.AddPerson(PersonType::ActivePerson, 1, active, false);

    events::TextAreaInfo info;
    info.localizedString = LocalizedString("UITable", "event");
    // The uncast Mom and the unknown field give nothing; nothing is raised.
    EXPECT_EQ(info.GetText(people), "Dana (31) her |Chef");

    // With no localized reference the plain text is returned as it stands, placeholders included.
    events::TextAreaInfo plain;
    plain.text = "{Partner.name} stays";
    EXPECT_EQ(plain.GetText(people), "{Partner.name} stays");

    // Both the exact name and the number of a role are accepted; a different case or an empty
    // string gives no role.
    EXPECT_EQ(events::GraphVariablesGroup::ParsePersonType("GeneratedPerson6"), PersonType::GeneratedPerson6);
    EXPECT_EQ(events::GraphVariablesGroup::ParsePersonType("3"), PersonType::Dad);
    EXPECT_EQ(events::GraphVariablesGroup::ParsePersonType("partner"), std::nullopt);
    EXPECT_EQ(events::GraphVariablesGroup::ParsePersonType(""), std::nullopt);
    // The instance is shared beyond this test, so it is cleared; the checks above are all EXPECT,
    // which lets a failed one still get here.
    people::WorkNamesContainer::SetInstance(nullptr);
}

// Select is not used, because the startup language has to come from the stored preference through
// the component.
TEST_F(LocalizedTextTest, StartRecordsTheLanguageAndTheNextSessionStartsInIt) {
    platform::Preferences::Current().SetString(InitializationManager::kSelectedLocaleKey, "he");
    platform::GameObject::Create("Init").AddComponent<InitializationManager>();
    loop_.RunFrames(3);
    EXPECT_EQ(Settings().SelectedLocale().Code(), "he");
    EXPECT_EQ(platform::Preferences::Current().GetString(InitializationManager::kSelectedLocaleKey), "he");
    EXPECT_FALSE(platform::Preferences::Current().HasUnsavedChanges());

    // No frame runs after the change, so the new code must be both stored and saved during the
    // call.
    Settings().SetSelectedLocale("ar");  // a choice made in the session is kept
    EXPECT_EQ(platform::Preferences::Current().GetString(InitializationManager::kSelectedLocaleKey), "ar");
    EXPECT_FALSE(platform::Preferences::Current().HasUnsavedChanges());
}

}  // namespace
}  // namespace hw::core
