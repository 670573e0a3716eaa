#pragma once

#include <cstddef>
#include <functional>
#include <utility>

#include "platform/engine/EngineEvent.h"

namespace hw::platform {

// A UI control's listener list (onClick, onValueChanged, ...). AddListener returns an id for
// RemoveListener; listeners run in the order added, and changing the list from a listener is safe.
template <class... Args>
class UiEvent {
  public:
    using ListenerId = typename EngineEvent<Args...>::Id;

    ListenerId AddListener(std::function<void(Args...)> listener) { return event_.Add(std::move(listener)); }
    void RemoveListener(ListenerId id) { event_.Remove(id); }
    void RemoveAllListeners() { event_.Clear(); }
    std::size_t ListenerCount() const { return event_.Count(); }
    void Invoke(Args... args) { event_.Invoke(args...); }

  private:
    EngineEvent<Args...> event_;
};

}  // namespace hw::platform
