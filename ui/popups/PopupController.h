#pragma once

#include <stdexcept>
#include <string>
#include <typeinfo>

#include "ui/popups/BasePopup.h"
#include "ui/popups/IPopupController.h"

namespace hw::ui {

// Base of every popup controller. Controllers are made by the container, so they take their services
// through their constructors; the view arrives with ViewCreated.
template <class TView>
class PopupController : public IPopupController {
    static_assert(std::is_base_of_v<ui::BasePopup, TView>, "a popup controller drives a BasePopup");

  public:
    EventId SubscribeRequestClose(std::function<void()> listener) final {
        return requestClose_.Add(std::move(listener));
    }
    void UnsubscribeRequestClose(EventId id) final { requestClose_.Remove(id); }

    // A view of another type is a programming error.
    void ViewCreated(ui::BasePopup* view) final {
        auto* typed = dynamic_cast<TView*>(view);
        if (view != nullptr && typed == nullptr) throw std::bad_cast();
        View = typed;
        OnViewCreated();
    }
    void OnOpened() override {}
    void OnClosed() override {}
    void Dispose() override {
        requestClose_.Clear();
        View = nullptr;
    }

    // Asks for the popup to close with its hide animation.
    void Close() {
        if (requestClose_.Count() > 0) requestClose_.Invoke();
    }

  protected:
    virtual void OnViewCreated() {}

    TView* View = nullptr;

  private:
    platform::EngineEvent<> requestClose_;
};

}  // namespace hw::ui
