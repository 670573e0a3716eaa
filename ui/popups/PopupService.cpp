/*
 * Runs the open, close and cache cycle of popups looked up by id. A show takes the view and
 * controller from the cache or has the factory create them, records a handle in both the stack and
 * the id map, subscribes to the view's close event and then shows the view. The hide methods only
 * tell the view to hide; the bookkeeping is done in OnClosed, which the close event calls and
 * which unregisters the handle and then caches or destroys the instance. Creation is asynchronous,
 * so code that resumes after it checks a weak reference to life_ before it touches a member.
 */
#include "ui/popups/PopupService.h"

#include <algorithm>

#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/runtime/Log.h"
#include "platform/runtime/TextFormat.h"

namespace hw::ui {

namespace {

// Frees the id for the next show however the show ends, a failure included.
class LoadingGuard {
  public:
    LoadingGuard(std::weak_ptr<int> life, std::unordered_set<PopupId>& set, PopupId id)
        : life_(std::move(life)), set_(&set), id_(id) {}
    ~LoadingGuard() { Release(); }
    LoadingGuard(const LoadingGuard&) = delete;
    LoadingGuard& operator=(const LoadingGuard&) = delete;
    // The set is a member of the service, so it is touched only while life_ still exists. Clearing
    // the pointer makes the destructor's second call do nothing, so it cannot free an id that a
    // later show has taken.
    void Release() {
        if (set_ != nullptr && !life_.expired()) set_->erase(id_);
        set_ = nullptr;
    }

  private:
    std::weak_ptr<int> life_;
    std::unordered_set<PopupId>* set_;
    PopupId id_;
};

}  // namespace

// Shared by the close callback and SubscribeClose, because the callback needs closeId but that id
// is known only once the subscription has been made.
struct PopupService::CloseLink {
    ui::BaseView::EventId closeId = 0;
    IPopupController::EventId requestId = 0;
    bool scoped = false;
};

// Only a raw pointer to the root is kept, so the root has to outlive the service.
PopupService::PopupService(std::shared_ptr<PopupRegistry> registry, std::shared_ptr<PopupFactory> factory,
                           std::shared_ptr<PopupCache> cache, std::shared_ptr<platform::Transform> popupRoot)
    : registry_(std::move(registry)),
      factory_(std::move(factory)),
      cache_(std::move(cache)),
      popupRoot_(popupRoot.get()) {
    registry_->Init();
}

PopupService::~PopupService() {
    Dispose();
}

ui::BasePopup* PopupService::CurrentPopup() const {
    return activeStack_.empty() ? nullptr : activeStack_.back()->View();
}

platform::Task<IPopupService::HandlePtr> PopupService::ShowAsync(PopupId id, Configure configure) {
    return Show(id, nullptr, std::move(configure));
}

platform::Task<IPopupService::HandlePtr> PopupService::ShowAsync(PopupId id,
                                                                 platform::IObjectResolver* scopeResolver,
                                                                 Configure configure) {
    return Show(id, scopeResolver, std::move(configure));
}

// Yields null when the id has no config, when the same id is still loading, when creation gives no
// view, or when the service is gone by the time creation ends.
platform::Task<IPopupService::HandlePtr> PopupService::Show(PopupId id,
                                                            platform::IObjectResolver* scopeResolver,
                                                            Configure configure) {
    // An open popup is handed back as it stands: configure is not run and the view is not shown
    // again.
    if (auto open = activeHandles_.find(id); open != activeHandles_.end() && !open->second->IsClosed())
        co_return open->second;

    std::shared_ptr<const PopupConfig> config;
    if (!registry_->TryGetConfig(id, config)) {
        platform::Log::Error(
            platform::Format("[PopupService] No config found for PopupId: {0}", PopupIdName(id)));
        co_return nullptr;
    }
    // Inserted before the first suspension, so a second show of this id during the load stops
    // here. The guard is built only after this test, so a refused show does not free the id held
    // by the first one.
    if (!loadingSet_.insert(id).second) co_return nullptr;
    std::weak_ptr<int> life = life_;
    LoadingGuard loading(life, loadingSet_, id);

    const bool scoped = scopeResolver != nullptr;
    ui::BasePopup* view = nullptr;
    std::shared_ptr<IPopupController> controller;
    // A scoped show skips the cache, since a cached controller was not built from the caller's
    // resolver.
    const bool fromCache = !scoped && cache_->TryGet(id, view, controller);
    if (!fromCache) {
        PopupFactory::Created created =
            co_await factory_->CreateAsync(config, popupRoot_, scopeResolver, disposeCts_.Token());
        // Has to come first after the wait: every member, scopedPopups_ included, is gone if the
        // service is.
        if (life.expired()) co_return nullptr;
        if (created.view == nullptr) co_return nullptr;
        view = created.view;
        controller = std::move(created.controller);
        if (scoped) scopedPopups_.insert(id);
    }

    // Nothing below suspends, so the id is freed now and the handle maps take over from the
    // loading set.
    loading.Release();
    if (configure) configure(*view);
    auto handle = std::make_shared<PopupHandle>(id, view, controller);
    activeStack_.push_back(handle);
    activeHandles_[id] = handle;
    hasActivePopup_.SetValue(!activeStack_.empty());
    // Subscribed before the view is shown, so a close raised during the show still reaches
    // OnClosed.
    SubscribeClose(handle);
    view->Show(false, nullptr);
    if (controller) controller->OnOpened();
    co_return handle;
}

void PopupService::SubscribeClose(const HandlePtr& handle) {
    auto link = std::make_shared<CloseLink>();
    link->scoped = scopedPopups_.contains(handle->Id());
    std::weak_ptr<int> life = life_;
    std::weak_ptr<PopupHandle> weakHandle = handle;
    ui::BasePopup* view = handle->View();
    link->closeId = view->SubscribeOnClose([this, life, weakHandle, link] {
        if (life.expired()) return;
        // The strong handle keeps the popup's record alive while OnClosed removes it from the
        // stack and the map.
        if (HandlePtr h = weakHandle.lock()) OnClosed(h, link);
    });
    if (const auto& controller = handle->Controller()) {
        platform::WeakRef<ui::BasePopup> viewRef(view);
        // A controller's request only hides the view; cleanup then follows the same close event as
        // any other hide.
        link->requestId = controller->SubscribeRequestClose([viewRef] {
            if (ui::BasePopup* v = viewRef.Get()) v->Hide(false, nullptr);
        });
    }
}

void PopupService::OnClosed(const HandlePtr& handle, const std::shared_ptr<CloseLink>& link) {
    ui::BasePopup* view = handle->View();
    const std::shared_ptr<IPopupController>& controller = handle->Controller();
    if (view) view->UnsubscribeOnClose(link->closeId);
    if (controller) controller->UnsubscribeRequestClose(link->requestId);

    // Removes the handle wherever it stands, so popups may close in any order: closing B in A, B,
    // C leaves A, C with C still current.
    std::erase(activeStack_, handle);
    // The entry is erased only if it still belongs to this handle, so a newer popup with the same
    // id keeps its place.
    if (auto it = activeHandles_.find(handle->Id()); it != activeHandles_.end() && it->second == handle)
        activeHandles_.erase(it);
    handle->MarkClosed();
    hasActivePopup_.SetValue(!activeStack_.empty());
    // Called once the service no longer lists the popup, and before the controller can be disposed
    // of or cached.
    if (controller) controller->OnClosed();

    const PopupId id = handle->Id();
    if (link->scoped) {
        scopedPopups_.erase(id);
        GiveBack(view, controller);
        return;
    }
    // Without a config, or with caching off, the instance falls through to GiveBack.
    std::shared_ptr<const PopupConfig> config;
    if (registry_->TryGetConfig(id, config) && config->Cache && view != nullptr) {
        cache_->Store(id, &view->gameObject(), view, controller);
        return;
    }
    GiveBack(view, controller);
}

// The controller is disposed of before its view is destroyed.
void PopupService::GiveBack(ui::BasePopup* view, const std::shared_ptr<IPopupController>& controller) {
    if (controller) controller->Dispose();
    if (view) factory_->Destroy(&view->gameObject());
}

void PopupService::Hide(const HandlePtr& handle, bool immediately) {
    if (!handle || handle->IsClosed()) return;
    if (ui::BasePopup* view = handle->View()) view->Hide(immediately, nullptr);
}

void PopupService::Hide(PopupId id, bool immediately) {
    auto it = activeHandles_.find(id);
    if (it == activeHandles_.end()) return;
    // Copied because closing the popup erases the map entry that the iterator points to.
    HandlePtr handle = it->second;
    Hide(handle, immediately);
}

void PopupService::HideAllImmediately() {
    // Each hide closes its popup and edits the live stack.
    std::vector<HandlePtr> open = activeStack_;
    for (const HandlePtr& handle : open)
        if (ui::BasePopup* view = handle->View()) view->Hide(true, nullptr);
}

// Fills the cache without showing anything; a live cached entry means no second instance is
// created.
platform::Task<> PopupService::PreloadAsync(PopupId id, platform::IObjectResolver* scopeResolver) {
    std::shared_ptr<const PopupConfig> config;
    const bool hasConfig = registry_->TryGetConfig(id, config);
    if (const PopupCache::CachedEntry* entry = cache_->FindLive(id)) {
        if (hasConfig) cache_->Store(id, entry->Instance.Get(), entry->View.Get(), entry->Controller);
        co_return;
    }
    if (!hasConfig) {
        platform::Log::Warning(
            platform::Format("[PopupService] Cannot preload \u2014 no config for {0}", PopupIdName(id)));
        co_return;
    }
    std::weak_ptr<int> life = life_;
    PopupFactory::Created created =
        co_await factory_->CreateAsync(config, popupRoot_, scopeResolver, disposeCts_.Token());
    // The life check comes first because cache_ may be read only while the service exists.
    if (life.expired() || created.view == nullptr) co_return;
    cache_->Store(id, &created.view->gameObject(), created.view, created.controller);
}

ui::BasePopup* PopupService::GetOpenView(PopupId id) const {
    auto it = activeHandles_.find(id);
    if (it == activeHandles_.end() || it->second->IsClosed()) return nullptr;
    return it->second->View();
}

ui::BasePopup* PopupService::GetCachedPopupView(PopupId id) const {
    ui::BasePopup* view = nullptr;
    cache_->TryGetView(id, view);
    return view;
}

std::shared_ptr<IPopupController> PopupService::GetActiveController(PopupId id) const {
    auto it = activeHandles_.find(id);
    if (it == activeHandles_.end() || it->second->IsClosed()) return nullptr;
    return it->second->Controller();
}

// Loads are cancelled first, then open popups are hidden while life_ is still alive so that
// OnClosed runs for them. The cache is cleared last because those closes may have just stored
// instances in it. The flag makes the destructor's call harmless after an explicit one.
void PopupService::Dispose() {
    if (disposed_) return;
    disposed_ = true;
    disposeCts_.Cancel();
    HideAllImmediately();
    cache_->ClearAll([this](platform::GameObject* instance, const std::shared_ptr<IPopupController>&) {
        factory_->Destroy(instance);
    });
}

}  // namespace hw::ui
