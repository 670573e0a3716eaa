/*
 * Shows the tutorial hand on the event button and puts everything that can end the hint into one
 * disposable: the action that hides the hand, the timer, and the watches on popups and scripted
 * events. Whichever fires first clears the disposable, which hides the hand and drops the others.
 * The disposable is held by address, so it must outlive the hint.
 */
#include "work/popup/GoButtonHint.h"

#include "core/events/IGraphActivity.h"
#include "platform/engine/Transform.h"
#include "platform/runtime/Observables.h"
#include "ui/popups/PopupManager.h"
#include "ui/screens/GameScreen.h"
#include "ui/screens/ScreenManager.h"
#include "ui/tutorial/TutorialHandView.h"
#include "ui/tutorial/TutorialViewController.h"

namespace hw::work {

void ShowGoButtonHint(ui::ScreenManager* screenManager, double seconds, platform::CompositeDisposable& hint) {
    ui::TutorialHandView* hand = ui::TutorialViewController::TutorialHandView();
    ui::GameScreen* screen = screenManager ? screenManager->GetScreen<ui::GameScreen>() : nullptr;
    platform::Transform* goButton = screen ? screen->transform().Find("EventButton") : nullptr;
    const ui::PopupManager* popups = ui::PopupManager::Instance();
    const bool covered = core::IGraphActivity::IsActive() || (popups && popups->HasActivePopup().Value());
    // Being covered is ruled out before subscribing, so a watch that reports its present value at
    // once cannot end the hint immediately.
    if (hand == nullptr || goButton == nullptr || covered) return;
    hand->Activate(goButton, false);
    // Looks the hand up again when it runs, because the hand may be gone by then.
    hint.Add(platform::Disposable([] {
        if (ui::TutorialHandView* shown = ui::TutorialViewController::TutorialHandView()) shown->Hide();
    }));
    platform::CompositeDisposable* owner = &hint;
    platform::Observables::Timer(seconds).Subscribe([owner](platform::Unit) { owner->Clear(); }).AddTo(hint);
    if (popups)
        popups->HasActivePopup()
            .Where([](bool open) { return open; })
            .Subscribe([owner](bool) { owner->Clear(); })
            .AddTo(hint);
    if (core::IGraphActivity* graphs = core::IGraphActivity::Current())
        graphs->IsGraphActive()
            .Where([](bool active) { return active; })
            .Subscribe([owner](bool) { owner->Clear(); })
            .AddTo(hint);
}

}  // namespace hw::work
