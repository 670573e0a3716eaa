/*
 * Shows a first-time step's hand, focus window or line of text and runs one callback when the
 * player has acted or a wait has ended. The public waits store that callback in then_ and end
 * through Finish, which clears the display before running it; Cancel clears the display and drops
 * the callback. The hand, the focus window, the line's panel and the Current slot are shared
 * between guides, so a guide keeps flags for what it has shown itself. Subscriptions carry a weak
 * pointer to alive_ and do nothing once the guide is gone.
 */
#include "tutorials/ftue/FtueGuide.h"

#include <utility>

#include "core/localization/LocalizationUtils.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/runtime/Log.h"
#include "platform/runtime/Observables.h"
#include "platform/runtime/TextFormat.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiQuery.h"
#include "ui/tutorial/TutorialFocusWindow.h"
#include "ui/tutorial/TutorialHandView.h"
#include "ui/tutorial/TutorialViewController.h"
#include "ui/views/UiBuilders.h"

namespace hw::tutorials {

namespace {

constexpr const char* kTable = "FtueTable";
constexpr const char* kTooltipName = "FtueTooltip";

// The step's line, on the tutorial canvas over the focus window: one panel, made when first needed.
platform::Text* Tooltip(bool create) {
    ui::TutorialViewController* views = ui::TutorialViewController::Instance();
    if (views == nullptr) return nullptr;
    platform::Transform* found = views->transform().Find(kTooltipName);
    if (found == nullptr) {
        if (!create) return nullptr;
        platform::RectTransform& panel = ui::UiBuilders::AnchoredNode(kTooltipName, views->transform(),
                                                                      {0.5f, 0.5f}, {0, -420}, {900, 140});
        ui::UiBuilders::AddImage(panel, "hud/counter_back", false);
        ui::UiBuilders::AddText(ui::UiBuilders::Node("Text", panel, {0, 0}, {860, 120}), 40);
        found = &panel;
    }
    platform::Transform* label = found->Find("Text");
    return label ? label->gameObject().GetComponent<platform::Text>() : nullptr;
}

void HideTooltip() {
    // Passing false keeps a hide from building the panel only to hide it.
    if (platform::Text* text = Tooltip(false)) text->transform().parent()->gameObject().SetActive(false);
}

platform::Button* ShownButton(const std::string& path) {
    platform::GameObject* node = platform::UiQuery::Find(path);
    platform::Button* button = node ? node->GetComponent<platform::Button>() : nullptr;
    return button && node->activeInHierarchy() ? button : nullptr;
}

}  // namespace

// Returning a reference to the pointer lets guides both read and assign the one shared slot.
const FtueGuide*& FtueGuide::Current() {
    static const FtueGuide* current = nullptr;
    return current;
}

FtueGuide::FtueGuide(std::string who) : who_(std::move(who)) {}

// Callbacks still on their way check this flag, and their weak pointer expires with the guide, so
// they do not touch a destroyed object.
FtueGuide::~FtueGuide() {
    *alive_ = false;
    Cancel();
}

// The answer depends on reversedHand_, so the flag must be set before the hand is shown and kept
// until it is hidden.
ui::TutorialHandView* FtueGuide::Hand() const {
    return reversedHand_ ? ui::TutorialViewController::TutorialHandReversedView()
                         : ui::TutorialViewController::TutorialHandView();
}

void FtueGuide::ShowText(const std::string& textKey) {
    if (textKey.empty()) {
        HideTooltip();
        return;
    }
    platform::Text* text = Tooltip(true);
    if (text == nullptr) return;
    text->SetText(core::LocalizationUtils::GetLocalizedText(kTable, textKey));
    text->transform().parent()->gameObject().SetActive(true);
    text->transform().parent()->SetAsLastSibling();
}

void FtueGuide::PointAt(const std::string& path, Pointer pointer, const std::string& textKey, Callback then) {
    // Cancel comes first because it also clears then_; a callback stored before it would be lost.
    Cancel();
    pressed_ = false;
    then_ = std::move(then);
    // A path that finds nothing ends the wait at once, with pressed_ still false. A node that
    // exists but is hidden gets the wait further down.
    if (platform::UiQuery::Find(path) == nullptr) {
        platform::Log::Info(
            platform::Format("[{0}] {1} is missing; the step goes on without it", who_, path));
        Finish();
        return;
    }
    ShowText(textKey);
    if (TryPoint(path, pointer)) return;
    // A button that shows itself a moment late (the HUD fading in) is waited for a little.
    std::weak_ptr<bool> alive = alive_;
    // Each update tries again; the first success ends this watch, while TryPoint itself stops the
    // timer. A button that appears after 2 seconds is pointed at then, and the 5-second limit no
    // longer applies to the press.
    watch_ =
        platform::Observables::EveryUpdate().Subscribe([this, alive, path, pointer](const std::int64_t&) {
            if (auto token = alive.lock(); token && *token && TryPoint(path, pointer)) watch_.Dispose();
        });
    timer_ = platform::Observables::Timer(kWaitForTargetSeconds)
                 .Subscribe([this, alive, path](const platform::Unit&) {
                     if (auto token = alive.lock(); !token || !*token) return;
                     platform::Log::Info(
                         platform::Format("[{0}] {1} stays hidden; the step goes on without it", who_, path));
                     Finish();
                 });
}

bool FtueGuide::TryPoint(const std::string& path, Pointer pointer) {
    platform::Button* button = ShownButton(path);
    if (button == nullptr) return false;
    timer_.Dispose();
    target_ = path;
    Current() = this;
    button_ = button;
    std::weak_ptr<bool> alive = alive_;
    if (pointer == Pointer::Focus) {
        // Without a focus window the code falls through to the click listener and the ordinary
        // hand, so the button can still be pressed.
        if (ui::TutorialFocusWindow* focus = ui::TutorialFocusWindow::Instance()) {
            focusShown_ = true;
            // The button's own handlers run first, then the window closes and the step goes on.
            focus->Activate(nullptr, button, [this, alive] {
                if (auto token = alive.lock(); token && *token) {
                    // Cleared before Finish, so that Cancel does not disable a window that has
                    // already closed.
                    focusShown_ = false;
                    pressed_ = true;
                    Finish();
                }
            });
            return true;
        }
    }
    clickListener_ = button->onClick().AddListener([this, alive] {
        if (auto token = alive.lock(); !token || !*token) return;
        pressed_ = true;
        Finish();
    });
    reversedHand_ = pointer == Pointer::HandBelow;
    if (ui::TutorialHandView* hand = Hand()) {
        hand->Activate(&button->transform(), false);
        handShown_ = true;
    }
    return true;
}

void FtueGuide::PointAtScene(platform::Transform* point, const std::string& textKey,
                             std::function<bool()> pressed, double seconds, Callback then) {
    Cancel();
    if (point == nullptr || !point->gameObject().activeInHierarchy()) {
        then_ = std::move(then);
        platform::Log::Info(
            platform::Format("[{0}] the point in the house is missing; the step goes on", who_));
        Finish();
        return;
    }
    ShowText(textKey);
    if (ui::TutorialHandView* hand = ui::TutorialViewController::TutorialHandView()) {
        hand->Activate(point, true);
        handShown_ = true;
    }
    target_ = point->gameObject().name();
    Current() = this;
    std::function<void()> keep = std::move(then);
    // WaitFor does not call Cancel, so the hand and the line stay up during the wait.
    WaitFor(std::move(pressed), seconds, std::move(keep));
}

void FtueGuide::WaitFor(std::function<bool()> condition, double seconds, Callback then) {
    watch_.Dispose();
    timer_.Dispose();
    then_ = std::move(then);
    // An empty condition counts as met, and one that already holds needs no subscription; in both
    // cases the callback runs before WaitFor returns.
    if (!condition || condition()) {
        Finish();
        return;
    }
    std::weak_ptr<bool> alive = alive_;
    watch_ = platform::Observables::EveryUpdate().Subscribe([this, alive, condition](const std::int64_t&) {
        if (auto token = alive.lock(); token && *token && condition()) Finish();
    });
    timer_ = platform::Observables::Timer(seconds).Subscribe([this, alive, seconds](const platform::Unit&) {
        if (auto token = alive.lock(); !token || !*token) return;
        platform::Log::Info(platform::Format("[{0}] waited {1} s; the step goes on", who_, seconds));
        Finish();
    });
}

// A wait still in progress is replaced and its callback dropped unrun. Anything on screen stays
// until the time is up, when Finish clears it.
void FtueGuide::After(double seconds, Callback then) {
    watch_.Dispose();
    timer_.Dispose();
    then_ = std::move(then);
    std::weak_ptr<bool> alive = alive_;
    timer_ = platform::Observables::Timer(seconds).Subscribe([this, alive](const platform::Unit&) {
        if (auto token = alive.lock(); token && *token) Finish();
    });
}

void FtueGuide::TapToContinue(const std::string& textKey, Callback then) {
    Cancel();
    then_ = std::move(then);
    ui::TutorialFocusWindow* focus = ui::TutorialFocusWindow::Instance();
    if (focus == nullptr) {
        Finish();
        return;
    }
    ShowText(textKey);
    focusShown_ = true;
    target_ = "TutorialFocusWindow/Tap";
    Current() = this;
    std::weak_ptr<bool> alive = alive_;
    focus->Activate(nullptr, nullptr, [this, alive] {
        if (auto token = alive.lock(); token && *token) {
            focusShown_ = false;
            Finish();
        }
    });
}

void FtueGuide::Cancel() {
    watch_.Dispose();
    timer_.Dispose();
    platform::Button* button = button_.Get();
    if (button && clickListener_) button->onClick().RemoveListener(clickListener_);
    clickListener_ = 0;
    if (handShown_) {
        // reversedHand_ is reset only after this, or Hand would return the wrong view and leave
        // the mirrored one showing.
        if (ui::TutorialHandView* hand = Hand()) hand->Hide(true);
        handShown_ = false;
    }
    reversedHand_ = false;
    if (focusShown_) {
        if (ui::TutorialFocusWindow* focus = ui::TutorialFocusWindow::Instance()) focus->Disable();
        focusShown_ = false;
    }
    // The line is shared, so cancelling a guide that was not pointing at anything leaves it for
    // the one that was.
    if (!target_.empty() || button) HideTooltip();
    button_ = nullptr;
    target_.clear();
    if (Current() == this) Current() = nullptr;
    then_ = nullptr;
}

void FtueGuide::Finish() {
    // The callback is taken out first because Cancel clears then_. It runs last, from a local, so
    // it can start the next wait on this guide without that wait being cleared afterwards.
    Callback then = std::exchange(then_, nullptr);
    Cancel();
    HideTooltip();
    if (then) then();
}

}  // namespace hw::tutorials
