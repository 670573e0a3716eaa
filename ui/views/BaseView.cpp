/*
 * Runs a view's open and close through its showable, or at once without one. Show and Hide pass
 * the showable a handler that ends in Opened or Closed, which run the caller's callback and then
 * the event.
 */
#include "ui/views/BaseView.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/WeakRef.h"
#include "ui/views/Showable.h"

namespace hw::ui {

void BaseView::Show(bool immediately, Callback callback) {
    gameObject().SetActive(true);
    if (showable == nullptr) {
        Opened(callback);
        return;
    }
    platform::WeakRef<BaseView> self(this);
    showable->Show(immediately, [self, callback = std::move(callback)] {
        if (BaseView* view = self.Get()) view->Opened(callback);
    });
}

void BaseView::Hide(bool immediately, Callback callback) {
    if (showable == nullptr) {
        gameObject().SetActive(false);
        Closed(callback);
        return;
    }
    platform::WeakRef<BaseView> self(this);
    showable->Hide(immediately, [self, callback = std::move(callback)] {
        BaseView* view = self.Get();
        // If the view is destroyed during the animation, neither the callback nor the close event
        // runs.
        if (view == nullptr) return;
        view->gameObject().SetActive(false);
        view->Closed(callback);
    });
}

void BaseView::Opened(const Callback& callback) {
    // The caller's callback comes first, so listeners see whatever state it has set.
    if (callback) callback();
    onOpen_.Invoke();
}

void BaseView::Closed(const Callback& callback) {
    if (callback) callback();
    onClose_.Invoke();
}

}  // namespace hw::ui
