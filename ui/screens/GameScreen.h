#pragma once

#include <initializer_list>
#include <vector>

#include "platform/runtime/Observable.h"
#include "platform/runtime/Subject.h"
#include "ui/screens/BaseScreen.h"
#include "ui/screens/GameScreenViewsHiddenEvent.h"

namespace hw::platform {
class GraphicRaycaster;
class Transform;
}  // namespace hw::platform

namespace hw::farm {
class FarmView;
}
namespace hw::work {
class RentHouseView;
}

namespace hw::ui {

class UIToolTipView;
class BottomBannerController;

// The HUD: the widget views of the house and the farm, shown and hidden together. Views whose type is on
// the ignore list are never shown by ShowViews (their feature is not available).
class GameScreen : public BaseScreen {
  public:
    // Authored.
    std::vector<BaseView*> views;
    std::vector<BaseView*> initiallyIgnoredViews;
    std::vector<platform::GraphicRaycaster*> graphicsRaycasters;

    UIToolTipView* ToolTipView() const { return toolTipView_; }
    void SetToolTipView(UIToolTipView* view) { toolTipView_ = view; }
    work::RentHouseView* RentHouseView() const { return rentHouseView_; }
    void SetRentHouseView(work::RentHouseView* view) { rentHouseView_ = view; }
    farm::FarmView* FarmView() const { return farmView_; }
    void SetFarmView(farm::FarmView* view) { farmView_ = view; }
    ui::BottomBannerController* BottomBannerController() const { return bottomBannerController_; }
    void SetBottomBannerController(ui::BottomBannerController* banner) { bottomBannerController_ = banner; }
    // Popups that show the player's currencies borrow this and put it back when they close.
    platform::Transform* CurrencyRoot() const { return currencyRoot_; }
    void SetCurrencyRoot(platform::Transform* root) { currencyRoot_ = root; }

    const std::vector<ViewType>& IgnoredTypes() const { return ignoredTypes_; }
    platform::Observable<GameScreenViewsHiddenEvent> OnViewsHidden() const {
        return onViewsHidden_.AsObservable();
    }
    platform::Observable<bool> OnViewsShown() const { return onViewsShown_.AsObservable(); }
    bool AreViewsActive() const { return areViewsActive_; }
    const std::vector<BaseView*>& GetAllViews() const { return views; }

    // Does nothing while a scripted event runs, unless told to ignore that.
    void ShowViews(bool immediately = false, bool ignoreGraphsSystem = false);
    // With no exclusions every view hides, ignored ones included.
    void HideViews(const std::vector<ViewType>& excludeTypes, bool immediately = false);
    void HideViews(bool immediately = false) { HideViews({}, immediately); }

    // Neither hides nor shows anything by itself.
    void AddIgnoreView(ViewType viewType);
    void RemoveIgnoreView(ViewType viewType);
    template <class T>
    void AddIgnoreView() {
        AddIgnoreView(ViewTypeOf<T>());
    }
    template <class T>
    void RemoveIgnoreView() {
        RemoveIgnoreView(ViewTypeOf<T>());
    }
    void ReapplyInitiallyIgnoredViews();

    // The HUD keeps showing but stops (or resumes) taking touches.
    void ChangeViewsGraphicsRaycast(bool isEnabled);

    // The first listed view of exactly type T, or nullptr.
    template <class T>
    T* GetView() const {
        return static_cast<T*>(FindView(ViewTypeOf<T>()));
    }
    BaseView* FindView(ViewType type) const;

  protected:
    void Awake() override;

  private:
    bool IsIgnored(ViewType type) const;

    UIToolTipView* toolTipView_ = nullptr;
    work::RentHouseView* rentHouseView_ = nullptr;
    farm::FarmView* farmView_ = nullptr;
    ui::BottomBannerController* bottomBannerController_ = nullptr;
    platform::Transform* currencyRoot_ = nullptr;

    std::vector<ViewType> ignoredTypes_;
    platform::Subject<GameScreenViewsHiddenEvent> onViewsHidden_;
    platform::Subject<bool> onViewsShown_;
    bool areViewsActive_ = true;
};

}  // namespace hw::ui
