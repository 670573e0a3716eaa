/*
 * Checks the names shown for each kind of work, in two ways. The first part loads the shipped
 * content and looks up every work type in English and German. The second writes small JSON files
 * into a temporary content root to see how loading copes with a bad entry or a missing file. Both
 * capture the log, since a problem has to show up there or, for shipped content, must not.
 */
#include "people/types/WorkNamesContainer.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "platform/engine/ContentPaths.h"
#include "platform/engine/GameObject.h"
#include "platform/runtime/Log.h"
#include "platform/ui/LocalizationSettings.h"

namespace hw::people {
namespace {

using core::WorkType;

// The loop below casts every number from 0 up to this one, so the values must have no gaps. A type
// added after Painter is not checked until this constant names it.
constexpr int kLastWorkType = static_cast<int>(WorkType::Painter);

// The selector keeps its own copy of the code, since it outlives the argument. SelectedLocale() is
// called with its result dropped, so the startup choice is asked for before the locale is set
// outright.
void SelectLocale(const std::string& code) {
    platform::LocalizationSettings& settings = platform::LocalizationSettings::Instance();
    settings.SetStartupLocaleSelector([code] { return code; });
    settings.SelectedLocale();
    settings.SetSelectedLocale(code);
}

class ShippedWorkNamesTest : public ::testing::TestWithParam<const char*> {
  protected:
    // The settings are a singleton, so the locale is reset here, which also happens when an ASSERT
    // ends the test early.
    ~ShippedWorkNamesTest() override { platform::LocalizationSettings::Instance().Reset(); }
};

// Every job, and the two states without one, has its name in each locale: none falls back to its key.
TEST_P(ShippedWorkNamesTest, EveryWorkTypeHasANameInTheLocale) {
    // Has to exist before Load, so that messages from loading and from the lookups are both
    // captured.
    platform::ScopedLogCapture log;
    SelectLocale(GetParam());
    auto& names = platform::GameObject::Create("WorkNames").AddComponent<WorkNamesContainer>();
    ASSERT_TRUE(names.Load());
    for (int value = 0; value <= kLastWorkType; ++value) {
        const auto workType = static_cast<WorkType>(value);
        std::optional<platform::LocalizedString> name = names.GetLocalizedWorkName(workType);
        ASSERT_TRUE(name.has_value()) << EnumName(workType);
        const std::string text = name->GetLocalizedString();
        EXPECT_FALSE(text.empty()) << EnumName(workType);
        EXPECT_NE(text, name->TableEntryReference()) << EnumName(workType);
    }
    // The streamed part is evaluated only when the check fails, so front() is not called on an
    // empty list.
    EXPECT_TRUE(log.Entries().empty()) << log.Entries().front().message;
    platform::GameObject::DestroyImmediate(&names.gameObject());
}

INSTANTIATE_TEST_SUITE_P(Locales, ShippedWorkNamesTest, ::testing::Values("en", "de"));

class WorkNamesFileTest : public ::testing::Test {
  protected:
    ~WorkNamesFileTest() override {
        platform::GameObject::DestroyImmediate(&names_.gameObject());
        std::filesystem::remove_all(dir_);
    }

    // The temporary stream closes at the end of its statement, so the text is on disk before Load
    // reads it.
    void Write(const std::string& json) {
        std::filesystem::create_directories(dir_ / "settings");
        std::ofstream(dir_ / "settings" / "WorkNamesContainer.json") << json;
    }

    // Process id and fixture address keep the folders of tests running at the same time apart. It
    // is declared before root_, whose initializer uses it.
    std::filesystem::path dir_ = std::filesystem::temp_directory_path() /
                                 ("hw-worknames-" + std::to_string(::getpid()) + "-" +
                                  std::to_string(reinterpret_cast<std::uintptr_t>(this)));
    // The inner parentheses make this a comma expression: the folder is created first, then dir_
    // is passed on as the root.
    platform::ScopedContentRoot root_{(std::filesystem::create_directories(dir_), dir_)};
    platform::ScopedLogCapture log_;
    WorkNamesContainer& names_ = platform::GameObject::Create("WorkNames").AddComponent<WorkNamesContainer>();
};

// The bad entry comes first, so the test also shows that loading goes on after it and that the
// chef moves up to index 0.
TEST_F(WorkNamesFileTest, AnEntryOfNoWorkTypeIsDroppedAndTheRestKept) {
    Write(R"({"typesToNames":[{"workType":99,"workName":"Astronaut"},
                              {"workType":2,"workName":"Chef","workLocalizedName":{"table":"T","entry":"chef"}}]})");
    ASSERT_TRUE(names_.Load());
    ASSERT_EQ(names_.typesToNames.size(), 1u);
    EXPECT_EQ(names_.typesToNames[0].workType, WorkType::Chef);
    std::optional<platform::LocalizedString> chef = names_.GetLocalizedWorkName(WorkType::Chef);
    ASSERT_TRUE(chef.has_value());
    EXPECT_EQ(chef->TableReference(), "T");
    EXPECT_EQ(chef->TableEntryReference(), "chef");
    EXPECT_TRUE(log_.Contains("no work type 99"));
}

// No file is written here, so Load returns false and must leave the entry added by hand in place.
TEST_F(WorkNamesFileTest, AMissingFileKeepsTheListAndAMissingTypeIsLogged) {
    names_.typesToNames.push_back({WorkType::Artist, "Artist", platform::LocalizedString("T", "artist")});
    EXPECT_FALSE(names_.Load());
    ASSERT_EQ(names_.typesToNames.size(), 1u);
    EXPECT_FALSE(names_.GetLocalizedWorkName(WorkType::Painter).has_value());
    EXPECT_TRUE(log_.ContainsExactly("[ERROR: Cannot find work type for Painter]"));
}

}  // namespace
}  // namespace hw::people
