#pragma once

#include <functional>
#include <typeindex>
#include <typeinfo>

#include "platform/engine/Component.h"
#include "platform/engine/EngineEvent.h"

namespace hw::ui {

class Showable;

// Anything in the UI that opens and closes. The object stays active for the whole hide animation and is
// deactivated only when the showable reports the end; OnOpen fires when a show has finished, OnClose
// when a hide has finished (at once when nothing animates).
class BaseView : public platform::Component {
  public:
    using Callback = std::function<void()>;
    using EventId = platform::EngineEvent<>::Id;

    // Authored; may be empty.
    Showable* showable = nullptr;

    EventId SubscribeOnOpen(Callback listener) { return onOpen_.Add(std::move(listener)); }
    void UnsubscribeOnOpen(EventId id) { onOpen_.Remove(id); }
    EventId SubscribeOnClose(Callback listener) { return onClose_.Add(std::move(listener)); }
    void UnsubscribeOnClose(EventId id) { onClose_.Remove(id); }

    virtual void Show(bool immediately = false, Callback callback = nullptr);
    virtual void Hide(bool immediately = false, Callback callback = nullptr);

  private:
    void Opened(const Callback& callback);
    void Closed(const Callback& callback);

    platform::EngineEvent<> onOpen_;
    platform::EngineEvent<> onClose_;
};

// A view's type is its exact concrete class: lookups and filters by type never match a subclass.
using ViewType = std::type_index;

inline ViewType TypeOfView(const platform::Component& view) {
    return ViewType(typeid(view));
}

template <class T>
ViewType ViewTypeOf() {
    return ViewType(typeid(T));
}

}  // namespace hw::ui
