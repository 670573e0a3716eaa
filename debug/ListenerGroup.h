#pragma once

#include <functional>
#include <type_traits>

#include "platform/runtime/Disposable.h"
#include "platform/ui/UiEvent.h"

namespace hw::debug {

// Adds a listener to a control's event, to be removed when the group is disposed. A null control is
// skipped: the panel's optional controls may be absent.
template <class Control, class... Args>
void Listen(platform::CompositeDisposable& group, Control* control,
            platform::UiEvent<Args...>& (Control::*event)(),
            std::type_identity_t<std::function<void(Args...)>> listener) {
    if (!control) return;
    auto id = (control->*event)().AddListener(std::move(listener));
    group.Add(platform::Disposable([control, event, id] { (control->*event)().RemoveListener(id); }));
}

}  // namespace hw::debug
