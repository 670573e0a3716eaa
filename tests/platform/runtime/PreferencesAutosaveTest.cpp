/*
 * Checks when changed preferences are written without an explicit save. RunFor moves simulated
 * time on, the autosave watches the store from the frame loop, and a spy around an in-memory
 * backend counts the writes that arrive. The delay runs from the first unsaved change, and
 * failures stretch it.
 */
#include "platform/runtime/PreferencesAutosave.h"

#include <gtest/gtest.h>

#include <memory>

#include "platform/runtime/FrameLoop.h"
#include "platform/runtime/MemoryPreferencesBackend.h"
#include "platform/runtime/Preferences.h"
#include "tests/platform/runtime/PreferencesTestSupport.h"

namespace hw::platform {
namespace {

class PreferencesAutosaveTest : public ::testing::Test {
  protected:
    PreferencesAutosaveTest()
        : spy_(std::make_shared<store_test::SpyBackend>(std::make_shared<MemoryPreferencesBackend>())),
          store_(std::make_shared<Preferences>(spy_)),
          autosave_(loop_, store_) {}

    // Members are built in this order and destroyed in reverse, so the loop and the store exist
    // before autosave_ takes them and outlive it.
    FrameLoop loop_;
    std::shared_ptr<store_test::SpyBackend> spy_;
    std::shared_ptr<Preferences> store_;
    PreferencesAutosave autosave_;
};

TEST_F(PreferencesAutosaveTest, ChangesOfOneSecondGoOutTogetherOneSecondAfterTheFirst) {
    loop_.RunFor(5);
    EXPECT_EQ(spy_->writes, 0) << "nothing changed, nothing written";

    store_->SetInt("MoneyCount", 10);  // between frames, as a command does
    loop_.RunFor(0.5);
    store_->SetInt("MoneyCount", 20);
    store_->SetString("DayTimeData", "{}");
    // Now 0.95 s after the first change. A timer restarted by the later changes would also miss
    // the write expected 0.05 s on.
    loop_.RunFor(0.45);
    EXPECT_EQ(spy_->writes, 0);
    loop_.RunFor(0.05);
    EXPECT_EQ(spy_->writes, 1) << "one second after the first change";
    // MoneyCount changed twice but counts once, with its last value; DayTimeData is the second
    // change.
    EXPECT_EQ(spy_->lastChangeCount, 2u);
    EXPECT_FALSE(store_->HasUnsavedChanges());

    // The next change starts its own second.
    loop_.RunFor(3);
    store_->DeleteKey("DayTimeData");
    loop_.RunFor(0.95);
    EXPECT_EQ(spy_->writes, 1);
    loop_.RunFor(0.05);
    EXPECT_EQ(spy_->writes, 2);
}

TEST_F(PreferencesAutosaveTest, ASecondOfPausedGameTimeStillSaves) {
    // Game time stands still at scale 0, so the delay must run on unscaled time.
    loop_.SetTimeScale(0);
    store_->SetInt("EnergyCount", 3);
    loop_.RunFor(1.01);
    EXPECT_EQ(spy_->writes, 1);
}

TEST_F(PreferencesAutosaveTest, ASaveElsewhereLeavesNothingForTheTimer) {
    store_->SetInt("MoneyCount", 1);
    ASSERT_TRUE(store_->Save());  // an event's end saves at once
    loop_.RunFor(2);
    EXPECT_EQ(spy_->writes, 1);
}

TEST_F(PreferencesAutosaveTest, FailedSavesAreRetriedLessAndLessOftenUntilOneWorks) {
    spy_->failWrites = true;
    store_->SetInt("MoneyCount", 1);
    loop_.RunFor(1.01);
    // The spy counts failed attempts too.
    EXPECT_EQ(spy_->writes, 1);
    loop_.RunFor(2);  // retried after 2 s
    EXPECT_EQ(spy_->writes, 2);
    loop_.RunFor(3.9);  // then after 4 s
    EXPECT_EQ(spy_->writes, 2);
    loop_.RunFor(0.2);
    EXPECT_EQ(spy_->writes, 3);
    // The fourth attempt, made at once and reported as failed; the changes stay pending for the
    // retry.
    EXPECT_FALSE(autosave_.Flush());
    EXPECT_TRUE(store_->HasUnsavedChanges());

    spy_->failWrites = false;
    loop_.RunFor(8.1);
    EXPECT_EQ(spy_->writes, 5) << "the retry after 8 s writes";
    EXPECT_FALSE(store_->HasUnsavedChanges());
    store_->SetInt("MoneyCount", 2);
    loop_.RunFor(1.01);
    EXPECT_EQ(spy_->writes, 6) << "back to one second once a save worked";
}

TEST_F(PreferencesAutosaveTest, FlushWritesAtOnce) {
    store_->SetInt("MoneyCount", 1);
    EXPECT_TRUE(autosave_.Flush());
    EXPECT_EQ(spy_->writes, 1);
    loop_.RunFor(2);
    EXPECT_EQ(spy_->writes, 1);
}

}  // namespace
}  // namespace hw::platform
