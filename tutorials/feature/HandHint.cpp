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
    Cancel();
}

HandHint*& HandHint::Owner() {
    static HandHint* owner = nullptr;
    return owner;
}

void HandHint::Show(const std::string& who, const std::string& path, Callback done, double seconds) {
    Cancel();
    platform::GameObject* node = platform::UiQuery::Find(path);
    if (!node || !node->GetComponent<platform::Button>()) {
        platform::Log::Info(
            platform::Format("[{0}] {1} is missing; the step ends without its hint", who, path));
        if (done) done();
        return;
    }
    active_ = true;
    done_ = std::move(done);
    if (TryPoint(path, seconds)) return;
    std::weak_ptr<bool> alive = alive_;
    waitForTarget_ =
        platform::Observables::EveryUpdate().Subscribe([this, alive, path, seconds](const std::int64_t&) {
            if (auto token = alive.lock(); token && *token && TryPoint(path, seconds))
                waitForTarget_.Dispose();
        });
    timer_ = platform::Observables::Timer(kWaitForTargetSeconds + kShowSeconds)
                 .Subscribe([this, alive, who, path](const platform::Unit&) {
                     if (auto token = alive.lock(); !token || !*token) return;
                     platform::Log::Info(platform::Format(
                         "[{0}] {1} stays hidden; the step ends without its hint", who, path));
                     Finish();
                 });
}

bool HandHint::TryPoint(const std::string& path, double seconds) {
    platform::GameObject* node = platform::UiQuery::Find(path);
    platform::Button* button = node ? node->GetComponent<platform::Button>() : nullptr;
    // The button may show itself a moment late; the hand may still be another hint's (one of ours, or
    // another part of the game pointing at something).
    if (!button || !node->activeInHierarchy()) return false;
    ui::TutorialHandView* hand = ui::TutorialViewController::TutorialHandView();
    if (Owner() && Owner() != this) return false;
    if (hand && hand->gameObject().activeInHierarchy() && hand->Point() &&
        hand->Point() != &node->transform())
        return false;
    timer_.Dispose();
    Owner() = this;
    button_ = button;
    std::weak_ptr<bool> alive = alive_;
    clickListener_ = button->onClick().AddListener([this, alive] {
        if (auto token = alive.lock(); token && *token) Finish();
    });
    if (seconds > 0)
        timer_ = platform::Observables::Timer(seconds).Subscribe([this, alive](const platform::Unit&) {
            if (auto token = alive.lock(); token && *token) Finish();
        });
    if (hand) hand->Activate(&node->transform(), false);
    return true;
}

void HandHint::Cancel() {
    timer_.Dispose();
    waitForTarget_.Dispose();
    platform::Button* button = button_.Get();
    if (button && clickListener_) button->onClick().RemoveListener(clickListener_);
    if (Owner() == this) {
        Owner() = nullptr;
        // Only while the hand is still ours: another part of the game may have taken it since.
        ui::TutorialHandView* hand = ui::TutorialViewController::TutorialHandView();
        if (hand && button && hand->Point() == &button->transform()) hand->Hide(true);
    }
    clickListener_ = 0;
    button_ = nullptr;
    active_ = false;
    done_ = nullptr;
}

void HandHint::Finish() {
    Callback done = std::exchange(done_, nullptr);
    Cancel();
    if (done) done();
}

}  // namespace hw::tutorials
