#pragma once

#include "core/hud/IOfferColumnEntry.h"
#include "core/model/PromoId.h"
#include "hud/collapsible/IListItemData.h"
#include "hud/collapsible/IListItemView.h"
#include "platform/engine/Component.h"
#include "platform/engine/EngineEvent.h"
#include "platform/engine/WeakRef.h"
#include "platform/runtime/Disposable.h"
#include "platform/runtime/ReactiveProperty.h"
#include "platform/ui/UiEvent.h"

namespace hw::platform {
class Button;
class GameObject;
}  // namespace hw::platform
namespace hw::ui {
class BaseView;
class NotificationCounter;
}  // namespace hw::ui

namespace hw::hud {

class ICollapsibleList;

// On an offer button: puts the button into its collapsible list while the button's view is open, and
// carries the entry's news (a new mark until the player has seen it, the button's notification count).
class CollapsibleListItemTracker : public platform::Component,
                                   public IListItemData,
                                   public IListItemView,
                                   public core::IOfferColumnEntry {
  public:
    CollapsibleListItemTracker() = default;
    ~CollapsibleListItemTracker() override;

    // Authored.
    core::PromoId promoId = core::PromoId::None;
    int saveIndex = 0;
    ui::BaseView* target = nullptr;
    ICollapsibleList* controller = nullptr;
    int priority = 100;
    platform::Button* disableNewButton = nullptr;
    platform::GameObject* newIcon = nullptr;
    ui::NotificationCounter* notificationCounter = nullptr;

    void MarkAsNew() override { isNew_.SetValue(true); }
    void MarkAsSeen() { isNew_.SetValue(false); }
    void UpdateItemId(core::PromoId newPromoId) override;

    int SaveIndex() const override { return saveIndex; }
    platform::ReactiveProperty<bool>& IsNew() override { return isNew_; }
    core::PromoId PromoId() const override { return promoId; }
    int Priority() const override { return priority; }
    void SetPriority(int value) override { priority = value; }
    platform::ReadOnlyReactiveProperty<int> NotificationsCount() const override;
    platform::RectTransform* RectTransform() const override;

  protected:
    void Start() override;
    void OnDestroy() override;

  private:
    void Release();
    // False once a list that is a scene component has gone.
    bool ListAlive() const;

    platform::ReactiveProperty<bool> isNew_{true};
    platform::CompositeDisposable subscriptions_;
    platform::UiEvent<>::ListenerId seenListener_ = 0;
    platform::EngineEvent<>::Id openListener_ = 0, closeListener_ = 0;
    bool started_ = false;
    platform::WeakRef<platform::Component> controllerLife_;
    bool controllerIsComponent_ = false;
};

}  // namespace hw::hud
