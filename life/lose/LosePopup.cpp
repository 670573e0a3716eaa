#include "life/lose/LosePopup.h"

#include "core/feedback/UIButtonManager.h"
#include "platform/engine/WeakRef.h"
#include "platform/ui/Button.h"

namespace hw::life {

void LosePopup::Awake() {
    BasePopup::Awake();
    if (!startNewGameButton) return;
    platform::WeakRef<LosePopup> self(this);
    startNewGameButton->onClick().AddListener([self] {
        LosePopup* popup = self.Get();
        if (!popup) return;
        auto close = [self] {
            if (LosePopup* shown = self.Get()) shown->Hide();
        };
        if (auto* feedback = core::UIButtonManager::Instance())
            feedback->OnClick(*popup->startNewGameButton, close);
        else
            close();
    });
}

}  // namespace hw::life
