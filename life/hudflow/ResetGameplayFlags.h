#pragma once

#include "platform/runtime/Preferences.h"

namespace hw::life {

// The restart flag of the lose reset, read and cleared through the controller once it offers it; until
// then it is read from its stored form.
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
};

}  // namespace hw::life
