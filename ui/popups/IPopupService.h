#pragma once

#include <functional>
#include <memory>

#include "platform/runtime/ReactiveProperty.h"
#include "platform/runtime/Task.h"
#include "ui/popups/IPopupController.h"
#include "ui/popups/PopupHandle.h"
#include "ui/popups/PopupId.h"

namespace hw::platform {
class IObjectResolver;
}

namespace hw::ui {

// Shows popups by number. ShowAsync yields the handle once the popup has been shown, the same handle
// again while that id is open, and nothing when the id has no config or is still loading.
class IPopupService {
  public:
    using Configure = std::function<void(ui::BasePopup&)>;
    using HandlePtr = std::shared_ptr<PopupHandle>;

    virtual ~IPopupService() = default;

    virtual platform::ReadOnlyReactiveProperty<bool> HasActivePopup() const = 0;
    // The view of the newest open popup, or nullptr.
    virtual ui::BasePopup* CurrentPopup() const = 0;
    virtual int ActivePopupCount() const = 0;
    // `configure` runs on the view before it is shown. With a scene container the popup's components
    // and controller come from that container (nullptr: the global one).
    virtual platform::Task<HandlePtr> ShowAsync(PopupId id, Configure configure = nullptr) = 0;
    virtual platform::Task<HandlePtr> ShowAsync(PopupId id, platform::IObjectResolver* scopeResolver,
                                                Configure configure) = 0;
    virtual void Hide(const HandlePtr& handle, bool immediately = false) = 0;
    virtual void Hide(PopupId id, bool immediately = false) = 0;
    virtual void HideAllImmediately() = 0;
    // A cached, hidden instance ready ahead of a show.
    virtual platform::Task<> PreloadAsync(PopupId id, platform::IObjectResolver* scopeResolver = nullptr) = 0;

    // The view of the open (not closed) popup of the id, or nullptr.
    virtual ui::BasePopup* GetOpenView(PopupId id) const = 0;
    // The cached view of the id whose instance still exists, or nullptr. Activates nothing.
    virtual ui::BasePopup* GetCachedPopupView(PopupId id) const = 0;
    virtual std::shared_ptr<IPopupController> GetActiveController(PopupId id) const = 0;

    template <class TView>
    TView* GetCachedView(PopupId id) const {
        return dynamic_cast<TView*>(GetCachedPopupView(id));
    }
    // The open popup's view when it is a TView, else the cached view as GetCachedView gives it.
    template <class TView>
    bool TryGetView(PopupId id, TView*& view) const {
        view = dynamic_cast<TView*>(GetOpenView(id));
        if (view == nullptr) view = GetCachedView<TView>(id);
        return view != nullptr;
    }
    template <class TController>
    bool TryGetActiveController(PopupId id, std::shared_ptr<TController>& controller) const {
        controller = std::dynamic_pointer_cast<TController>(GetActiveController(id));
        return controller != nullptr;
    }
};

}  // namespace hw::ui
