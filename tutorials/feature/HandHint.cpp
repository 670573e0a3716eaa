/*
 * Points the one shared hand at a target and reports back when the hint ends by itself. Show
 * checks that a button exists and passes it to ShowFound, which tries TryPoint at once and then on
 * each update. A press or a timer leads to Finish, which cleans up through Cancel before calling
 * back. The static Owner is shared by all hints and keeps two of them from holding the hand
 * together.
 */
#include "tutorials/feature/HandHint.h"

#include <utility>

#include "platform/engine/GameObject.h"
#include "platform/runtime/Log.h"
#include "platform/runtime/Observables.h"
#include "platform/runtime/TextFormat.h"
#include "platform/ui/UiQuery.h"
#include "ui/tutorial/TutorialHandView.h"
#include "ui/tutorial/TutorialViewController.h"

namespace hw::tutorials {

HandHint::~HandHint() {
    *alive_ = false;
    // Also clears Owner if it is this hint, so no pointer to a destroyed hint stays behind to
    // block the others.
    Cancel();
}

HandHint*& HandHint::Owner() {
    static HandHint* owner = nullptr;
    return owner;
}

void HandHint::Show(const std::string& who, const std::string& path, Callback done, double seconds) {
    platform::GameObject* node = platform::UiQuery::Find(path);
    // Only existence is tested, so a hidden button goes on to the wait. When this fails, done runs
    // before Show returns.
    if (!node || !node->GetComponent<platform::Button>()) {
        Cancel();
        pressed_ = false;
        platform::Log::Info(
            platform::Format("[{0}] {1} is missing; the step ends without its hint", who, path));
        if (done) done();
        return;
    }
    ShowFound(
        who, path, [path] { return platform::UiQuery::Find(path); }, std::move(done), seconds);
}

void HandHint::ShowFound(const std::string& who, const std::string& what, Finder find, Callback done,
                         double seconds) {
    Cancel();
    pressed_ = false;
    active_ = true;
    done_ = std::move(done);
    find_ = std::move(find);
    if (TryPoint(seconds)) return;
    std::weak_ptr<bool> alive = alive_;
    waitForTarget_ =
        platform::Observables::EveryUpdate().Subscribe([this, alive, seconds](const std::int64_t&) {
            if (auto token = alive.lock(); token && *token && TryPoint(seconds)) waitForTarget_.Dispose();
        });
    // Gives up after 3 + 4 = 7 seconds, whatever `seconds` is.
    timer_ = platform::Observables::Timer(kWaitForTargetSeconds + kShowSeconds)
                 .Subscribe([this, alive, who, what](const platform::Unit&) {
                     if (auto token = alive.lock(); !token || !*token) return;
                     platform::Log::Info(platform::Format(
                         "[{0}] {1} stays hidden; the step ends without its hint", who, what));
                     Finish(false);
                 });
}

bool HandHint::TryPoint(double seconds) {
    platform::GameObject* node = find_ ? find_() : nullptr;
    // The target may show itself a moment late; the hand may still be another hint's (one of ours, or
    // another part of the game pointing at something).
    if (!node || !node->activeInHierarchy()) return false;
    ui::TutorialHandView* hand = ui::TutorialViewController::TutorialHandView();
    if (Owner() && Owner() != this) return false;
    if (hand && hand->gameObject().activeInHierarchy() && hand->Point() &&
        hand->Point() != &node->transform())
        return false;
    // Ends the give-up timer. With seconds <= 0 no other timer replaces it, and it would cut the
    // hint short.
    timer_.Dispose();
    Owner() = this;
    target_ = node;
    std::weak_ptr<bool> alive = alive_;
    if (platform::Button* button = node->GetComponent<platform::Button>()) {
        button_ = button;
        clickListener_ = button->onClick().AddListener([this, alive] {
            if (auto token = alive.lock(); token && *token) Finish(true);
        });
    }
    if (seconds > 0)
        timer_ = platform::Observables::Timer(seconds).Subscribe([this, alive](const platform::Unit&) {
            if (auto token = alive.lock(); token && *token) Finish(false);
        });
    if (hand) hand->Activate(&node->transform(), false);
    return true;
}

void HandHint::ReleaseHand() {
    // A hint that is still waiting must not hide a hand held by another.
    if (Owner() != this) return;
    Owner() = nullptr;
    // Only while the hand is still ours: another part of the game may have taken it since.
    ui::TutorialHandView* hand = ui::TutorialViewController::TutorialHandView();
    platform::GameObject* target = target_.Get();
    if (hand && target && hand->Point() == &target->transform()) hand->Hide(true);
}

// The listener, done_ and active_ stay, so IsShown is still true and a press can still reach
// Finish.
void HandHint::Withdraw() {
    timer_.Dispose();
    waitForTarget_.Dispose();
    ReleaseHand();
}

void HandHint::Cancel() {
    // Comes before target_ is cleared, because ReleaseHand compares the hand's point with it.
    Withdraw();
    platform::Button* button = button_.Get();
    if (button && clickListener_) button->onClick().RemoveListener(clickListener_);
    clickListener_ = 0;
    button_ = nullptr;
    target_ = nullptr;
    find_ = nullptr;
    active_ = false;
    done_ = nullptr;
}

void HandHint::Finish(bool pressed) {
    // Taken out first, since Cancel empties done_. pressed_ is set before the call so that the
    // callback can read WasPressed.
    Callback done = std::exchange(done_, nullptr);
    Cancel();
    pressed_ = pressed;
    if (done) done();
}

}  // namespace hw::tutorials
