#pragma once

#include <memory>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "platform/runtime/CancellationToken.h"
#include "platform/runtime/Inject.h"
#include "platform/runtime/ReactiveProperty.h"
#include "ui/popups/IPopupService.h"
#include "ui/popups/PopupCache.h"
#include "ui/popups/PopupFactory.h"
#include "ui/popups/PopupRegistry.h"

namespace hw::platform {
class Transform;
}

namespace hw::ui {

// The numbered popups: one open popup per id, all open ones in a stack (the newest on top, no queue).
// A closed instance is cached when its config says so (never when it came from a scene container),
// otherwise given back to the asset service together with its controller.
class PopupService final : public IPopupService, public platform::IDisposable {
  public:
    using Inject = platform::Deps<PopupRegistry, PopupFactory, PopupCache,
                                  platform::Named<"popupRoot", platform::Transform>>;
    using Interfaces = platform::Implements<IPopupService>;

    PopupService(std::shared_ptr<PopupRegistry> registry, std::shared_ptr<PopupFactory> factory,
                 std::shared_ptr<PopupCache> cache, std::shared_ptr<platform::Transform> popupRoot);
    ~PopupService() override;
    PopupService(const PopupService&) = delete;
    PopupService& operator=(const PopupService&) = delete;

    platform::ReadOnlyReactiveProperty<bool> HasActivePopup() const override {
        return hasActivePopup_.AsReadOnly();
    }
    ui::BasePopup* CurrentPopup() const override;
    int ActivePopupCount() const override { return static_cast<int>(activeStack_.size()); }
    platform::Task<HandlePtr> ShowAsync(PopupId id, Configure configure = nullptr) override;
    platform::Task<HandlePtr> ShowAsync(PopupId id, platform::IObjectResolver* scopeResolver,
                                        Configure configure) override;
    void Hide(const HandlePtr& handle, bool immediately = false) override;
    void Hide(PopupId id, bool immediately = false) override;
    void HideAllImmediately() override;
    platform::Task<> PreloadAsync(PopupId id, platform::IObjectResolver* scopeResolver = nullptr) override;
    ui::BasePopup* GetOpenView(PopupId id) const override;
    ui::BasePopup* GetCachedPopupView(PopupId id) const override;
    std::shared_ptr<IPopupController> GetActiveController(PopupId id) const override;

    void Dispose() override;

  private:
    struct CloseLink;

    platform::Task<HandlePtr> Show(PopupId id, platform::IObjectResolver* scopeResolver, Configure configure);
    void SubscribeClose(const HandlePtr& handle);
    void OnClosed(const HandlePtr& handle, const std::shared_ptr<CloseLink>& link);
    void GiveBack(ui::BasePopup* view, const std::shared_ptr<IPopupController>& controller);

    std::shared_ptr<PopupRegistry> registry_;
    std::shared_ptr<PopupFactory> factory_;
    std::shared_ptr<PopupCache> cache_;
    platform::Transform* popupRoot_;
    std::vector<HandlePtr> activeStack_;
    std::unordered_map<PopupId, HandlePtr> activeHandles_;
    std::unordered_set<PopupId> loadingSet_;
    std::unordered_set<PopupId> scopedPopups_;
    platform::ReactiveProperty<bool> hasActivePopup_{false};
    platform::CancellationTokenSource disposeCts_;
    bool disposed_ = false;
    // Lets a show that resumes after the service is gone stop quietly.
    std::shared_ptr<int> life_ = std::make_shared<int>(0);
};

}  // namespace hw::ui
