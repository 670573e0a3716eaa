#include "ui/popups/PopupManager.h"

#include <cxxabi.h>

#include <algorithm>
#include <cstdlib>
#include <string>

#include "platform/runtime/Log.h"

namespace hw::ui {

namespace {

// The class name as written in code, without its namespace.
std::string ShortClassName(const std::type_info& type) {
    int status = 0;
    char* demangled = abi::__cxa_demangle(type.name(), nullptr, nullptr, &status);
    std::string name = status == 0 && demangled != nullptr ? demangled : type.name();
    std::free(demangled);
    if (auto colon = name.rfind("::"); colon != std::string::npos) name.erase(0, colon + 2);
    return name;
}

}  // namespace

PopupManager::~PopupManager() {
    if (instance_ == this) instance_ = nullptr;
    OnDestroy();
}

void PopupManager::Construct(std::shared_ptr<ui::IPopupService> popupService) {
    instance_ = this;
    _popupService = std::move(popupService);
    _servicePopupSub.Dispose();
    if (_popupService)
        _servicePopupSub = _popupService->HasActivePopup().Subscribe([this](bool) { Synchronise(); });
}

void PopupManager::ShowPopup(BasePopup* popup, Callback callback) {
    if (popup == nullptr) return;
    currentPopup_ = popup;
    popup->Show(false, std::move(callback));
    _popupsQueue.emplace_back(popup);
    Synchronise();

    auto handler = std::make_shared<CloseHandler>();
    handler->popup = popup;
    handler->id = popup->SubscribeOnClose([this, popup, handler] { OnPopupClosed(popup, handler); });
    closeHandlers_.push_back(handler);
}

void PopupManager::OnPopupClosed(BasePopup* popup, const std::shared_ptr<CloseHandler>& handler) {
    popup->UnsubscribeOnClose(handler->id);
    std::erase(closeHandlers_, handler);
    auto entry =
        std::find_if(_popupsQueue.begin(), _popupsQueue.end(),
                     [popup](const platform::WeakRef<BasePopup>& ref) { return ref.Get() == popup; });
    if (entry != _popupsQueue.end()) _popupsQueue.erase(entry);
    currentPopup_ = _popupsQueue.empty() ? ServiceCurrentPopup() : _popupsQueue.back().Get();
    Synchronise();
}

BasePopup* PopupManager::ShowPopup(std::string_view popupTypeName, Callback callback) {
    for (BasePopup* popup : popups) {
        if (popup != nullptr && ShortClassName(typeid(*popup)) == popupTypeName) {
            ShowPopup(popup, std::move(callback));
            return popup;
        }
    }
    platform::Log::Warning("[DeepLink] Popup not found by type name: " + std::string(popupTypeName));
    return nullptr;
}

void PopupManager::HideAllPopupsImmediately() {
    if (_popupService) _popupService->HideAllImmediately();
    // Close handlers edit the stack while this runs.
    const std::vector<platform::WeakRef<BasePopup>> open = _popupsQueue;
    std::vector<BasePopup*> hidden;
    for (const auto& ref : open) {
        BasePopup* popup = ref.Get();
        if (popup == nullptr || std::find(hidden.begin(), hidden.end(), popup) != hidden.end()) continue;
        hidden.push_back(popup);
        popup->Hide(true, nullptr);
    }
    _popupsQueue.clear();
    currentPopup_.Reset();
    hasActivePopup_.SetValueAndForceNotify(false);
}

void PopupManager::OnDestroy() {
    _servicePopupSub.Dispose();
    for (const auto& handler : closeHandlers_)
        if (BasePopup* popup = handler->popup.Get()) popup->UnsubscribeOnClose(handler->id);
    closeHandlers_.clear();
}

std::optional<ui::PopupId> PopupManager::MappedId(std::type_index type) const {
    auto it = _typeToIdMap.find(type);
    if (it == _typeToIdMap.end()) return std::nullopt;
    return it->second;
}

void PopupManager::ShowMapped(ui::PopupId id, Callback callback) {
    if (!_popupService) return;
    ShowMappedAsync(id, std::move(callback)).Forget();
}

platform::Task<> PopupManager::ShowMappedAsync(ui::PopupId id, Callback callback) {
    platform::WeakRef<PopupManager> self(this);
    std::shared_ptr<ui::IPopupService> service = _popupService;
    ui::IPopupService::HandlePtr handle = co_await service->ShowAsync(id, nullptr);
    PopupManager* manager = self.Get();
    if (manager == nullptr || handle == nullptr || handle->View() == nullptr) co_return;
    manager->currentPopup_ = handle->View();
    manager->Synchronise();
    if (callback) callback();
}

BasePopup* PopupManager::ServiceCurrentPopup() const {
    return _popupService ? _popupService->CurrentPopup() : nullptr;
}

void PopupManager::Synchronise() {
    const bool serviceActive = _popupService && _popupService->ActivePopupCount() > 0;
    hasActivePopup_.SetValue(!_popupsQueue.empty() || serviceActive);
    // The service's popup is read through a live reference, so a destroyed one counts as none.
    BasePopup* top = !_popupsQueue.empty() ? _popupsQueue.back().Get() : ServiceCurrentPopup();
    currentPopup_ = top;
    topPopup_.SetValue(top);
}

}  // namespace hw::ui
