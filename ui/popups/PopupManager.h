#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string_view>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/WeakRef.h"
#include "platform/runtime/Disposable.h"
#include "platform/runtime/Inject.h"
#include "platform/runtime/ReactiveProperty.h"
#include "platform/runtime/Task.h"
#include "ui/popups/BasePopup.h"
#include "ui/popups/IPopupService.h"
#include "ui/popups/PopupId.h"

namespace hw::ui {

// Opens the scene popups by class and keeps the stack of those it opened; forwards the classes mapped
// to popup ids to the popup service; HasActivePopup merges both kinds of popups. Popups that show
// themselves with their own Show never enter the stack and never count.
class PopupManager : public platform::Component {
  public:
    using Callback = std::function<void()>;
    using Inject = platform::Deps<ui::IPopupService>;

    ~PopupManager() override;

    // Set when the container injects the manager.
    static PopupManager* Instance() { return instance_; }
    void Construct(std::shared_ptr<ui::IPopupService> popupService);

    // Authored: the scene popups, searched in this order.
    std::vector<BasePopup*> popups;

    platform::ReadOnlyReactiveProperty<bool> HasActivePopup() const { return hasActivePopup_.AsReadOnly(); }
    platform::ReadOnlyReactiveProperty<BasePopup*> TopPopup() const { return topPopup_.AsReadOnly(); }
    BasePopup* CurrentPopup() const { return currentPopup_.Get(); }

    // From now on asking for T forwards to the popup service under `id`.
    template <class T>
    void RegisterTypeMapping(ui::PopupId id) {
        typeToIdMap_[std::type_index(typeid(T))] = id;
    }

    // Shows the popup over the open ones and pushes it on the stack (again, when it is already there).
    void ShowPopup(BasePopup* popup, Callback callback = nullptr);
    // A mapped class goes to the service and gives nullptr at once (the callback runs once it is shown);
    // otherwise the first scene popup that is a T, subclasses included.
    template <class T>
    T* ShowPopup(Callback callback = nullptr) {
        if (auto id = MappedId(typeid(T))) {
            ShowMapped(*id, std::move(callback));
            return nullptr;
        }
        for (BasePopup* popup : popups) {
            if (auto* typed = dynamic_cast<T*>(popup)) {
                ShowPopup(typed, std::move(callback));
                return typed;
            }
        }
        return nullptr;
    }
    // Shows nothing. A mapped class: the service's view for the id; otherwise the first scene popup of
    // exactly type T.
    template <class T>
    T* GetPopup() const {
        if (auto id = MappedId(typeid(T))) {
            T* view = nullptr;
            if (popupService_) popupService_->TryGetView<T>(*id, view);
            return view;
        }
        for (BasePopup* popup : popups)
            if (popup != nullptr && TypeOfView(*popup) == ViewTypeOf<T>()) return static_cast<T*>(popup);
        return nullptr;
    }
    // The first scene popup whose class name (without namespace) is exactly the text.
    BasePopup* ShowPopup(std::string_view popupTypeName, Callback callback);

    // Closes every popup of both kinds at once (house change, scene transition).
    void HideAllPopupsImmediately();

  protected:
    void OnDestroy() override;

  private:
    struct CloseHandler {
        platform::WeakRef<BasePopup> popup;
        BaseView::EventId id = 0;
    };

    std::optional<ui::PopupId> MappedId(std::type_index type) const;
    void ShowMapped(ui::PopupId id, Callback callback);
    platform::Task<> ShowMappedAsync(ui::PopupId id, Callback callback);
    void OnPopupClosed(BasePopup* popup, const std::shared_ptr<CloseHandler>& handler);
    void Synchronise();
    BasePopup* ServiceCurrentPopup() const;

    static inline PopupManager* instance_ = nullptr;

    platform::ReactiveProperty<bool> hasActivePopup_{false};
    platform::ReactiveProperty<BasePopup*> topPopup_{nullptr};
    platform::WeakRef<BasePopup> currentPopup_;
    std::shared_ptr<ui::IPopupService> popupService_;
    std::unordered_map<std::type_index, ui::PopupId> typeToIdMap_;
    std::vector<platform::WeakRef<BasePopup>> popupsQueue_;
    std::vector<std::shared_ptr<CloseHandler>> closeHandlers_;
    platform::Disposable servicePopupSub_;
};

}  // namespace hw::ui
