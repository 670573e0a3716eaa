/*
 * Routes a tap's action through the click feedback service; the cast gives the null target a type,
 * so that the call picks the Transform overload.
 */
#include "progression/goals/ClickFeedback.h"

#include "core/feedback/UIButtonManager.h"
#include "platform/engine/Transform.h"
#include "platform/ui/Button.h"

namespace hw::progression {

void RunAfterClickFeedback(platform::Button* button, std::function<void()> action) {
    core::UIButtonManager* feedback = core::UIButtonManager::Instance();
    if (!feedback) {
        if (action) action();
    } else if (button) {
        feedback->OnClick(*button, std::move(action));
    } else {
        feedback->OnClick(static_cast<platform::Transform*>(nullptr), std::move(action));
    }
}

}  // namespace hw::progression
