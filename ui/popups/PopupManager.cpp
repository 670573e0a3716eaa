/*
 * Tracks open popups from two sources: a stack of scene popups shown here, and the popup service
 * for classes mapped to ids. Each show, close or change in the service ends in Synchronise, which
 * recomputes the current popup and the published values from both. Close subscriptions capture the
 * manager, so they are kept in a list and removed when it goes.
 */
#include "ui/popups/PopupManager.h"

#include <cxxabi.h>

#include <algorithm>
#include <cstdlib>
#include <string>

#include "platform/engine/Transform.h"
#include "platform/runtime/Log.h"

namespace hw::ui {

namespace {

// The class name as written in code, without its namespace.
std::string ShortClassName(const std::type_info& type) {
    int status = 0;
    char* demangled = abi::__cxa_demangle(type.name(), nullptr, nullptr, &status);
    // Falls back to the raw type name when demangling fails. The demangled buffer comes from
    // malloc, hence the free; freeing null does nothing.
    std::string name = status == 0 && demangled != nullptr ? demangled : type.name();
    std::free(demangled);
    // "hw::ui::BasePopup" becomes "BasePopup".
    if (auto colon = name.rfind("::"); colon != std::string::npos) name.erase(0, colon + 2);
    return name;
}

}  // namespace

PopupManager::~PopupManager() {
    // Another manager may have been constructed since and taken the static pointer; it must keep
    // it.
    if (instance_ == this) instance_ = nullptr;
    OnDestroy();
}

void PopupManager::Construct(std::shared_ptr<ui::IPopupService> popupService) {
    instance_ = this;
    popupService_ = std::move(popupService);
    // Dropping the earlier subscription keeps a repeated Construct from leaving two.
    servicePopupSub_.Dispose();
    if (popupService_)
        servicePopupSub_ = popupService_->HasActivePopup().Subscribe([this](bool) { Synchronise(); });
}

void PopupManager::ShowPopup(BasePopup* popup, Callback callback) {
    if (popup == nullptr) return;
    // The newest popup is drawn, and takes taps, over the open ones, whichever was built first: the refill
    // over the skip that asked for it, an event's card over a purchase waiting for its room.
    popup->transform().SetAsLastSibling();
    currentPopup_ = popup;
    popup->Show(false, std::move(callback));
    popupsQueue_.emplace_back(popup);
    Synchronise();

    // The close callback needs its own subscription id, known only after subscribing, so both
    // share this object and the id is filled in afterwards.
    auto handler = std::make_shared<CloseHandler>();
    handler->popup = popup;
    handler->id = popup->SubscribeOnClose([this, popup, handler] { OnPopupClosed(popup, handler); });
    closeHandlers_.push_back(handler);
}

void PopupManager::OnPopupClosed(BasePopup* popup, const std::shared_ptr<CloseHandler>& handler) {
    popup->UnsubscribeOnClose(handler->id);
    std::erase(closeHandlers_, handler);
    // Removes one entry, wherever it stands: with A under B, closing A leaves B on top. A popup
    // pushed twice has two entries and two handlers.
    auto entry =
        std::find_if(popupsQueue_.begin(), popupsQueue_.end(),
                     [popup](const platform::WeakRef<BasePopup>& ref) { return ref.Get() == popup; });
    if (entry != popupsQueue_.end()) popupsQueue_.erase(entry);
    currentPopup_ = popupsQueue_.empty() ? ServiceCurrentPopup() : popupsQueue_.back().Get();
    Synchronise();
}

BasePopup* PopupManager::ShowPopup(std::string_view popupTypeName, Callback callback) {
    for (BasePopup* popup : popups) {
        // Compares the object's exact class, so a subclass does not answer to its base's name.
        if (popup != nullptr && ShortClassName(typeid(*popup)) == popupTypeName) {
            ShowPopup(popup, std::move(callback));
            return popup;
        }
    }
    platform::Log::Warning("[DeepLink] Popup not found by type name: " + std::string(popupTypeName));
    return nullptr;
}

void PopupManager::HideAllPopupsImmediately() {
    if (popupService_) popupService_->HideAllImmediately();
    // Close handlers edit the stack while this runs.
    const std::vector<platform::WeakRef<BasePopup>> open = popupsQueue_;
    std::vector<BasePopup*> hidden;
    for (const auto& ref : open) {
        BasePopup* popup = ref.Get();
        // A popup can be on the stack twice but is hidden once; destroyed ones are skipped.
        if (popup == nullptr || std::find(hidden.begin(), hidden.end(), popup) != hidden.end()) continue;
        hidden.push_back(popup);
        popup->Hide(true, nullptr);
    }
    popupsQueue_.clear();
    currentPopup_.Reset();
    // Notifies subscribers even if the value was already false.
    hasActivePopup_.SetValueAndForceNotify(false);
}

void PopupManager::OnDestroy() {
    servicePopupSub_.Dispose();
    // Popups may outlive the manager, and their callbacks would then call into a destroyed object.
    for (const auto& handler : closeHandlers_)
        if (BasePopup* popup = handler->popup.Get()) popup->UnsubscribeOnClose(handler->id);
    closeHandlers_.clear();
}

std::optional<ui::PopupId> PopupManager::MappedId(std::type_index type) const {
    auto it = typeToIdMap_.find(type);
    if (it == typeToIdMap_.end()) return std::nullopt;
    return it->second;
}

void PopupManager::ShowMapped(ui::PopupId id, Callback callback) {
    // Without a service the request is dropped and the callback never runs.
    if (!popupService_) return;
    ShowMappedAsync(id, std::move(callback)).Forget();
}

platform::Task<> PopupManager::ShowMappedAsync(ui::PopupId id, Callback callback) {
    // The manager may be destroyed during the wait, so after it members are reached only through
    // this reference. The local service pointer keeps the service alive meanwhile.
    platform::WeakRef<PopupManager> self(this);
    std::shared_ptr<ui::IPopupService> service = popupService_;
    ui::IPopupService::HandlePtr handle = co_await service->ShowAsync(id, nullptr);
    PopupManager* manager = self.Get();
    if (manager == nullptr || handle == nullptr || handle->View() == nullptr) co_return;
    manager->currentPopup_ = handle->View();
    manager->Synchronise();
    if (callback) callback();
}

BasePopup* PopupManager::ServiceCurrentPopup() const {
    return popupService_ ? popupService_->CurrentPopup() : nullptr;
}

void PopupManager::Synchronise() {
    const bool serviceActive = popupService_ && popupService_->ActivePopupCount() > 0;
    // Scene popups outrank the service's: with A on the stack and S shown by the service, A is on
    // top, and S takes over once A closes.
    hasActivePopup_.SetValue(!popupsQueue_.empty() || serviceActive);
    // The service's popup is read through a live reference, so a destroyed one counts as none.
    BasePopup* top = !popupsQueue_.empty() ? popupsQueue_.back().Get() : ServiceCurrentPopup();
    currentPopup_ = top;
    topPopup_.SetValue(top);
}

}  // namespace hw::ui
