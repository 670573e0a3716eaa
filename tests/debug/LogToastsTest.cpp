/*
 * Checks the toasts that pop up for log messages: which messages show one, how repeats are
 * counted, and when it hides again. The fixture wires an error toast and a warning toast under an
 * inactive root and activates it last. Tests then write to the global log and move time forward
 * through the frame loop, reading the result from the toast objects and their counters.
 */
#include "debug/LogMessageNotification.h"

#include <gtest/gtest.h>

#include "platform/engine/GameObject.h"
#include "platform/runtime/FrameLoop.h"
#include "platform/runtime/Log.h"
#include "platform/ui/Text.h"

using namespace hw;
using platform::GameObject;
using platform::Log;
using platform::LogLevel;

namespace {

// Toasts for errors and warnings; plain messages have none.
class LogToastsTest : public ::testing::Test {
  protected:
    LogToastsTest() {
        root_ = &GameObject::Create("Toasts");
        root_->SetActive(false);
        toasts_ = &root_->AddComponent<debug::LogMessageNotification>();
        // The order matters: Errors() reads entry 0 and Warnings() entry 1.
        for (LogLevel level : {LogLevel::Error, LogLevel::Warning}) {
            GameObject& toast = GameObject::Create("Toast", &root_->transform());
            debug::LogMessageNotification::NotificationData data;
            data.logType = level;
            data.toastObject = &toast;
            data.label = &GameObject::Create("Label", &toast.transform()).AddComponent<platform::Text>();
            data.counterLabel =
                &GameObject::Create("Count", &toast.transform()).AddComponent<platform::Text>();
            toasts_->notificationsData.push_back(data);
        }
        // Waking comes last, with both toasts in the list; it also hides them, as the first test
        // checks.
        root_->SetActive(true);
    }
    ~LogToastsTest() override { GameObject::DestroyImmediate(root_); }

    const debug::LogMessageNotification::NotificationData& Errors() const {
        return toasts_->notificationsData[0];
    }
    const debug::LogMessageNotification::NotificationData& Warnings() const {
        return toasts_->notificationsData[1];
    }

    platform::FrameLoop loop_;
    platform::ScopedLogCapture quiet_;
    GameObject* root_ = nullptr;
    debug::LogMessageNotification* toasts_ = nullptr;
};

}  // namespace

TEST_F(LogToastsTest, AnErrorShowsItsToastForThreeSeconds) {
    EXPECT_FALSE(Errors().toastObject->activeSelf()) << "hidden at start";
    Log::Error("boom");
    EXPECT_TRUE(Errors().toastObject->activeSelf());
    EXPECT_EQ(Errors().counterLabel->text(), "1");
    EXPECT_EQ(Errors().label->text(), "boom");
    loop_.RunFor(2.9);
    EXPECT_TRUE(Errors().toastObject->activeSelf());
    // Brings the total to 3.1 seconds, just past the three the toast stays.
    loop_.RunFor(0.2);
    EXPECT_FALSE(Errors().toastObject->activeSelf());
    EXPECT_EQ(Errors().counter, 0);
}

TEST_F(LogToastsTest, MessagesCloseTogetherCountUpAndFadeThreeSecondsAfterTheLast) {
    Log::Error("first");
    loop_.RunFor(1);
    Log::Error("second");
    EXPECT_EQ(Errors().counterLabel->text(), "2");
    EXPECT_EQ(Errors().label->text(), "second");
    // The second message came at 1 second, so the toast is due to go at 4. This stops at 3.5, and
    // the next run ends at 4.1.
    loop_.RunFor(2.5);
    EXPECT_TRUE(Errors().toastObject->activeSelf()) << "the first message's three seconds are over";
    loop_.RunFor(0.6);
    EXPECT_FALSE(Errors().toastObject->activeSelf());
}

TEST_F(LogToastsTest, OnlyTheTweenCodesWarningsAndKindsWithAToastShow) {
    Log::Warning("a plain warning");
    Log::Info("a plain message");
    EXPECT_FALSE(Warnings().toastObject->activeSelf());
    // A warning gets its toast by the tween code's tag in the text; the plain one above has none.
    Log::Warning("[Sequence] A sequence cannot change once it plays");
    EXPECT_TRUE(Warnings().toastObject->activeSelf());
    EXPECT_FALSE(Errors().toastObject->activeSelf());
}

TEST_F(LogToastsTest, TurnedOffTheToastsClearAndStayHidden) {
    Log::Error("boom");
    // Switching off hides the toast at once and clears its count, without waiting for the timer.
    toasts_->ChangeActivity(false);
    EXPECT_FALSE(Errors().toastObject->activeSelf());
    EXPECT_EQ(Errors().counter, 0);
    Log::Error("again");
    EXPECT_FALSE(Errors().toastObject->activeSelf());
    toasts_->ChangeActivity(true);
    Log::Error("back");
    // Counting starts over: neither "boom" nor the muted "again" is included.
    EXPECT_EQ(Errors().counterLabel->text(), "1");
}

TEST_F(LogToastsTest, ATimerDoesNotOutliveTheToasts) {
    Log::Error("boom");
    GameObject::DestroyImmediate(root_);
    // Gives the fixture's destructor a live object to destroy, since the old root is gone.
    root_ = &GameObject::Create("Other");
    loop_.RunFor(3.5);  // the fade would touch the destroyed toast
    // The log outlives the toasts, so a message now must not reach the destroyed component.
    Log::Error("after");
    // Getting here without a crash is the result being tested.
    SUCCEED();
}
