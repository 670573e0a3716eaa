#pragma once

#include "farm/orders/shell/hud/GameScreenHudOrchestrator.h"
#include "platform/engine/WeakRef.h"
#include "ui/screens/ViewsHudActivityService.h"
#include "ui/views/WorldToUIFollower.h"

namespace hw::farm {

// What a view that floats over the farm joins while it is shown: the world follower, the HUD's visibility
// rule and the farm HUD's extensions.
struct FarmHudFollowers {
    ui::WorldToUIFollower* follower = nullptr;
    ui::ViewsHudActivityService* hudActivity = nullptr;
    GameScreenHudOrchestrator* hud = nullptr;

    template <class View>
    void Show(View& view) const {
        if (follower) follower->AddFollowObject(view, false);
        if (hudActivity) hudActivity->AddView(&view);
        if (hud) hud->RegisterFarmHudExtension(&view);
        view.Show(true);
    }
    template <class View>
    void Hide(View& view) const {
        if (follower) follower->RemoveFollowObject(view);
        if (hudActivity) hudActivity->RemoveView(&view);
        if (hud) hud->UnregisterFarmHudExtension(&view);
        view.Hide(true);
    }
};

// One such view, shown or hidden only when its wanted state changes; the view may go before its owner.
template <class View>
class FarmHudFollowerView {
  public:
    void Attach(View* view, FarmHudFollowers followers) {
        view_ = platform::WeakRef<View>(view);
        followers_ = followers;
    }
    View* Get() const { return view_.Get(); }
    bool IsShown() const { return shown_; }
    void SetShown(bool shown) {
        View* view = view_.Get();
        if (shown == shown_ || !view) return;
        shown_ = shown;
        if (shown)
            followers_.Show(*view);
        else
            followers_.Hide(*view);
    }

  private:
    platform::WeakRef<View> view_;
    FarmHudFollowers followers_;
    bool shown_ = false;
};

}  // namespace hw::farm
