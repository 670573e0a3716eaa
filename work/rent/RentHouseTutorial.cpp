/*
 * Walks the player through two hints on a rent visit and keeps how far they got in Preferences.
 * TryActivate shows the first hint; a press on one of three watched buttons, or a popup opening,
 * ends it through EndStage1, and all but the exit button lead on to DoStage2. That step waits
 * until no popup is open, shows the hint for the way back and arms Update, which ends the tutorial
 * on the next press. EndStage1 has to run before DoStage2, because both use checkPopupDisposable_
 * and EndStage1 empties it.
 */
#include "work/rent/RentHouseTutorial.h"

#include <limits>

#include "house/ui/BuyFurniturePopup.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Input.h"
#include "platform/engine/TweenManager.h"
#include "platform/runtime/Preferences.h"
#include "platform/ui/Button.h"
#include "ui/popups/PopupManager.h"
#include "ui/tutorial/TutorialHandView.h"
#include "ui/tutorial/TutorialViewController.h"
#include "ui/views/ListenClick.h"
#include "ui/views/UIToolTipView.h"
#include "work/rent/RentHouseView.h"

namespace hw::work {

namespace {

// The largest finite float, handed to ShowToolTip so that a hint does not run out by itself.
constexpr float kUntilHidden = std::numeric_limits<float>::max();

void SaveStage(int stage) {
    platform::Preferences::Current().SetInt(RentHouseTutorial::kStageKey, stage);
}

// Runs `action` once, when no popup is open (at once when none is).
platform::Disposable WhenNoPopup(ui::PopupManager* popups, std::function<void()> action) {
    // No manager counts as no popup, and the empty Disposable returned here leaves the caller
    // nothing to cancel.
    if (!popups || !popups->HasActivePopup().Value()) {
        action();
        return platform::Disposable();
    }
    // The subscription outlives the first call, so this shared flag is what keeps later popup
    // closes from running the action again.
    auto done = std::make_shared<bool>(false);
    return popups->HasActivePopup().Subscribe([done, action = std::move(action)](bool open) {
        if (open || *done) return;
        *done = true;
        action();
    });
}

}  // namespace

// `popups` is kept as a plain pointer and has to outlive this component, while the view and the
// tooltip are held weakly and looked up again at each use.
void RentHouseTutorial::TryActivate(RentHouseView& view, ui::UIToolTipView* tooltip,
                                    ui::PopupManager* popups) {
    // Stage 1 blocks a new start just as 2 does: once the first hint has ended, a later visit
    // shows neither hint.
    if (platform::Preferences::Current().GetInt(kStageKey) != 0) return;
    view_ = platform::WeakRef<RentHouseView>(&view);
    tooltip_ = platform::WeakRef<ui::UIToolTipView>(tooltip);
    popups_ = popups;
    DoStage1();
}

void RentHouseTutorial::DoStage1() {
    RentHouseView* view = view_.Get();
    if (!view) return;
    ShowHint(youCanEditHouseTooltip, view->BuyFurnitureTooltipPoint,
             ui::UIToolTipView::DirectionType::DownRight, view->BuyFurnitureFingerPoint);

    // These click handlers capture `this` directly, which holds because stage1Disposables_ is
    // cleared in OnDestroy.
    stage1Disposables_.Add(ui::ListenClick(view->BuyFurnitureButton, [this] {
        EndStage1();
        // The furniture screens open on this press: the way back is shown once they close.
        auto* furniture = popups_ ? popups_->GetPopup<house::BuyFurniturePopup>() : nullptr;
        if (!furniture) {
            DoStage2();
            return;
        }
        // The id is known only after SubscribeOnClose returns, yet the handler needs it to remove
        // itself, so both share it. Without the removal each later close of the popup would start
        // the second stage again. The handler is in no disposable of this class, hence the weak
        // reference to the tutorial.
        auto closeId = std::make_shared<ui::BaseView::EventId>();
        platform::WeakRef<house::BuyFurniturePopup> popupRef(furniture);
        platform::WeakRef<RentHouseTutorial> self(this);
        *closeId = furniture->SubscribeOnClose([closeId, popupRef, self] {
            if (house::BuyFurniturePopup* closed = popupRef.Get()) closed->UnsubscribeOnClose(*closeId);
            if (RentHouseTutorial* tutorial = self.Get()) tutorial->DoStage2();
        });
    }));
    stage1Disposables_.Add(ui::ListenClick(view->TooltipCollectButton, [this] {
        // The wait tooltip of this press has taken the hint's place: it stays.
        EndStage1(false);
        // The press shows the wait tooltip: the way back follows once it has gone.
        platform::WeakRef<RentHouseTutorial> self(this);
        // Put off by a zero delay, so the check below looks at the tooltip after this handler has
        // returned and not in the middle of the press.
        platform::TweenManager::DelayedCall(0, [self] {
            RentHouseTutorial* tutorial = self.Get();
            if (!tutorial) return;
            ui::UIToolTipView* tooltip = tutorial->tooltip_.Get();
            // With no tooltip showing there is no hide to wait for, so the second stage starts
            // directly.
            if (!tooltip || !tooltip->gameObject().activeSelf()) {
                tutorial->DoStage2();
                return;
            }
            auto id = std::make_shared<platform::EngineEvent<>::Id>();
            platform::WeakRef<ui::UIToolTipView> tooltipRef(tooltip);
            *id = tooltip->OnHideAfterShow().Add([id, tooltipRef, self] {
                if (ui::UIToolTipView* shown = tooltipRef.Get()) shown->OnHideAfterShow().Remove(*id);
                if (RentHouseTutorial* again = self.Get()) again->DoStage2();
            });
        });
    }));
    // EndStage1 writes stage 1, so the 2 has to be saved after it or the lower value would stay.
    stage1Disposables_.Add(ui::ListenClick(view->ExitButton, [this] {
        EndStage1();
        // The visit ends: nothing is left to teach.
        SaveStage(2);
    }));
    // A popup opened in some other way also ends the first stage; DoStage2 then finds it open and
    // waits for it to close.
    if (popups_)
        popups_->HasActivePopup()
            .Subscribe([this](bool open) {
                if (!open || stage1Disposables_.Count() == 0) return;
                EndStage1();
                DoStage2();
            })
            .AddTo(checkPopupDisposable_);
}

// With hideTooltip false only the hand goes, as the tooltip then carries another text. Clearing
// both groups stops the other ways of ending the stage from firing as well.
void RentHouseTutorial::EndStage1(bool hideTooltip) {
    stage1Disposables_.Clear();
    SaveStage(1);
    if (hideTooltip) {
        HideHints();
    } else if (ui::TutorialHandView* hand = ui::TutorialViewController::TutorialHandReversedView()) {
        hand->Hide(true);
    }
    checkPopupDisposable_.Clear();
}

// The wait is stored so that OnDestroy can cancel it, since its action uses `this`.
void RentHouseTutorial::DoStage2() {
    checkPopupDisposable_.Add(WhenNoPopup(popups_, [this] { ShowStage2(); }));
}

void RentHouseTutorial::ShowStage2() {
    RentHouseView* view = view_.Get();
    if (!view) return;
    ShowHint(toGetBackTooltip, view->ExitTooltipPoint, ui::UIToolTipView::DirectionType::Down,
             view->ExitFingerPoint);
    // Set only once the hint is up, so presses made during the first stage or while waiting for a
    // popup do not end the tutorial.
    checkClick_ = true;
}

void RentHouseTutorial::ShowHint(const platform::LocalizedString& text, platform::Transform* tooltipPoint,
                                 ui::UIToolTipView::DirectionType direction,
                                 platform::Transform* fingerPoint) {
    if (ui::UIToolTipView* tooltip = tooltip_.Get())
        tooltip->ShowToolTip(text, tooltipPoint, false, direction, nullptr, kUntilHidden, false);
    if (ui::TutorialHandView* hand = ui::TutorialViewController::TutorialHandReversedView())
        hand->Activate(fingerPoint, false);
}

void RentHouseTutorial::Update() {
    if (!checkClick_ || !platform::Input::GetMouseButtonDown(0)) return;
    // Cleared first, so a single press saves and hides once and later frames return at the check
    // above.
    checkClick_ = false;
    SaveStage(2);
    HideHints();
}

void RentHouseTutorial::HideHints() {
    if (ui::UIToolTipView* tooltip = tooltip_.Get()) tooltip->Hide(true);
    if (ui::TutorialHandView* hand = ui::TutorialViewController::TutorialHandReversedView()) hand->Hide(true);
}

void RentHouseTutorial::OnDestroy() {
    stage1Disposables_.Clear();
    checkPopupDisposable_.Clear();
    checkClick_ = false;
}

}  // namespace hw::work
