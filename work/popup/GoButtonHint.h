#pragma once

#include "platform/runtime/Disposable.h"

namespace hw::ui {
class ScreenManager;
}

namespace hw::work {

// Points the tutorial hand at the game screen's event (GO) button, where jobs are found, for `seconds`, or
// until a popup opens or a scripted event plays; nothing while one is up already. The hint lives in `hint`:
// clearing it hides the hand.
void ShowGoButtonHint(ui::ScreenManager* screenManager, double seconds, platform::CompositeDisposable& hint);

}  // namespace hw::work
