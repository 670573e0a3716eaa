/*
 * Adds a click listener and returns its undo, which holds the button weakly and so may outlive it;
 * a null button gives an empty disposable.
 */
#include "ui/views/ListenClick.h"

#include "platform/engine/WeakRef.h"
#include "platform/ui/Button.h"

namespace hw::ui {

platform::Disposable ListenClick(platform::Button* button, std::function<void()> action) {
    if (button == nullptr) return {};
    const auto id = button->onClick().AddListener(std::move(action));
    return platform::Disposable([ref = platform::WeakRef<platform::Button>(button), id] {
        if (platform::Button* b = ref.Get()) b->onClick().RemoveListener(id);
    });
}

}  // namespace hw::ui
