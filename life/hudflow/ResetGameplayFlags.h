#pragma once

#include "platform/runtime/Preferences.h"

namespace hw::life {

// The restart and new-house flags of the lose reset, read and cleared through the controller once it
// offers them; until then the restart flag is read from its stored form and no new house is pending.
struct ResetGameplayFlags {
    static constexpr const char* kRestartKey = "IsRestartGameplay";

    template <class Controller>
    static bool IsRestartGameplay(const Controller& controller) {
        if constexpr (requires { controller.IsRestartGameplay(); })
            return controller.IsRestartGameplay();
        else
            return platform::Preferences::Current().GetInt(kRestartKey, 0) == 1;
    }
    template <class Controller>
    static void ClearRestartGameplay(Controller& controller) {
        if constexpr (requires { controller.SetIsRestartGameplay(false); })
            controller.SetIsRestartGameplay(false);
        else
            platform::Preferences::Current().SetInt(kRestartKey, 0);
    }
    template <class Controller>
    static bool IsUnlockNewHouse(const Controller& controller) {
        if constexpr (requires { controller.IsUnlockNewHouse(); })
            return controller.IsUnlockNewHouse();
        else
            return false;
    }
    template <class Controller>
    static void ClearUnlockNewHouse(Controller& controller) {
        if constexpr (requires { controller.SetIsUnlockNewHouse(false); })
            controller.SetIsUnlockNewHouse(false);
    }
};

}  // namespace hw::life
