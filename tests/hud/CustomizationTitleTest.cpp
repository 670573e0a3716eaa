/*
 * Checks how the customization popup fills its title from localized tables: placeholder, loaded
 * text, replaced request and failure. Each test picks a locale, calls LoadTitle and runs two
 * frames so that the load can finish, then reads the label. The localization settings are one
 * shared instance, so the fixture resets them before and after each test.
 */
#include <gtest/gtest.h>

#include "core/localization/LocalizedStringExtensions.h"
#include "hud/customization/PersonCustomizationPopup.h"
#include "platform/engine/ContentPaths.h"
#include "platform/engine/GameObject.h"
#include "platform/runtime/FrameLoop.h"
#include "platform/runtime/Log.h"
#include "platform/ui/LocalizationSettings.h"
#include "platform/ui/LocalizedString.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiFactory.h"

using namespace hw;

namespace {

// The clothes popup's title over the test tables (tests/data/localization: en, and ar with part of them).
class CustomizationTitleTest : public ::testing::Test {
  protected:
    // The loop, content root and log capture are members, so they already exist when this body
    // runs and outlive the popup's removal in the destructor. The popup is left inactive:
    // LoadTitle works without opening it.
    CustomizationTitleTest() {
        Settings().Reset();
        platform::GameObject& obj = platform::UiFactory::CreateNode("PersonCustomizationPopup").gameObject();
        obj.SetActive(false);
        popup_ = &obj.AddComponent<hud::PersonCustomizationPopup>();
        popup_->TitleViewLabel = &platform::UiFactory::CreateNode("Title", &obj.transform())
                                      .gameObject()
                                      .AddComponent<platform::Text>();
    }
    ~CustomizationTitleTest() override {
        platform::GameObject::DestroyImmediate(&popup_->gameObject());
        Settings().Reset();
    }
    static platform::LocalizationSettings& Settings() { return platform::LocalizationSettings::Instance(); }
    std::string Title() const { return popup_->TitleViewLabel->text(); }

    platform::FrameLoop loop_;
    platform::ScopedContentRoot root_{HW_SOURCE_DIR "/tests/data"};
    platform::ScopedLogCapture log_;
    hud::PersonCustomizationPopup* popup_ = nullptr;
};

// "..." while the table loads, then the text, put right for a right-to-left language.
TEST_F(CustomizationTitleTest, TheTitleShowsOnceLoadedAndIsRepairedForArabic) {
    Settings().SetSelectedLocale("ar");
    popup_->LoadTitle(platform::LocalizedString("UITable", "free_price"));
    EXPECT_EQ(Title(), "...");
    loop_.RunFrames(2);
    // The raw table text serves as the input for the expected value. The last check makes sure
    // that the repair really changed it, as the equality would also hold if the text passed
    // through untouched.
    const std::string arabic = Settings().GetLocalizedString("UITable", "free_price");
    EXPECT_EQ(Title(), core::LocalizedStringExtensions::FixForLocale("ar", arabic));
    EXPECT_NE(Title(), arabic);  // shaped into its joined forms
}

// A tab switched before its title came drops that title: the newest request is the one shown.
TEST_F(CustomizationTitleTest, ANewerRequestReplacesOneStillLoading) {
    Settings().SetSelectedLocale("en");
    popup_->LoadTitle(platform::LocalizedString("UITable", "free_price"));
    // Both loads are pending before any frame runs, so a late result of the first must not
    // overwrite the second.
    popup_->LoadTitle(platform::LocalizedString("UITable", "only_en"));
    loop_.RunFrames(2);
    EXPECT_EQ(Title(), "English only");
}

TEST_F(CustomizationTitleTest, AFailedLoadIsLoggedAndShowsError) {
    Settings().SetSelectedLocale("en");
    popup_->LoadTitle(platform::LocalizedString("NoSuchTable", "title"));
    loop_.RunFrames(2);
    // A failure replaces the "..." placeholder, so the title does not look as if it were still
    // loading.
    EXPECT_EQ(Title(), "Error");
    EXPECT_TRUE(log_.Contains("Failed to load localized title: "));
    EXPECT_TRUE(log_.Contains("NoSuchTable"));
}

}  // namespace
