#include "hud/customization/NewPersonSetupPopup.h"

#include <utility>

#include "hud/customization/PersonCustomizeSetupView.h"
#include "platform/engine/WeakRef.h"
#include "ui/popups/PopupManager.h"

namespace hw::hud {

void NewPersonSetupPopup::OnDestroy() {
    Withdraw(this);
    // Whoever waits is not left waiting on a popup that is gone.
    FinishCurrent();
}

bool NewPersonSetupPopup::FinishCurrent() {
    std::function<void(const std::string&)> onClosed = std::exchange(onClosed_, nullptr);
    if (!onClosed) return false;
    onClosed(setupView ? setupView->GetPersonName() : std::string());
    return true;
}

void NewPersonSetupPopup::Open(int personId, std::function<void(const std::string& name)> onClosed) {
    FinishCurrent();
    onClosed_ = std::move(onClosed);
    platform::WeakRef<NewPersonSetupPopup> self(this);
    // The name goes back at the press: a set-up opened while this one fades out is a new one.
    if (setupView)
        setupView->Initialize(personId, [self] {
            NewPersonSetupPopup* popup = self.Get();
            if (!popup || !popup->FinishCurrent()) return;
            if (!popup->IsOpen()) popup->Hide();
        });
    if (gameObject().activeSelf() && !hiding_) return;  // on the screen already
    if (ui::PopupManager* popups = ui::PopupManager::Instance())
        popups->ShowPopup(this);
    else
        Show();
}

void NewPersonSetupPopup::Show(bool immediately, Callback callback) {
    hiding_ = false;
    BasePopup::Show(immediately, std::move(callback));
}

void NewPersonSetupPopup::Hide(bool immediately, Callback callback) {
    hiding_ = true;
    platform::WeakRef<NewPersonSetupPopup> self(this);
    BasePopup::Hide(immediately, [self, callback = std::move(callback)] {
        if (NewPersonSetupPopup* popup = self.Get()) popup->hiding_ = false;
        if (callback) callback();
    });
}

}  // namespace hw::hud
