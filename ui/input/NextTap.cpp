/*
 * Filters the per-frame stream to frames where button 0 goes down and takes the first, so later
 * presses never reach the action.
 */
#include "ui/input/NextTap.h"

#include <cstdint>

#include "platform/engine/Input.h"
#include "platform/runtime/Observables.h"

namespace hw::ui {

platform::Subscription OnNextTap(std::function<void()> action) {
    return platform::Observables::EveryUpdate()
        .Where([](std::int64_t) { return platform::Input::GetMouseButtonDown(0); })
        .First()
        .Subscribe([action = std::move(action)](std::int64_t) {
            if (action) action();
        });
}

}  // namespace hw::ui
