#pragma once

#include <vector>

#include "platform/runtime/Observable.h"
#include "ui/screens/GameScreenViewsHiddenEvent.h"

namespace hw::farm {
class FarmView;
}

namespace hw::ui {

class GameScreen;

// The game screen for services that should not depend on the screen component; without a game screen
// every operation is a no-op with a neutral result.
class IGameScreenViewGateway {
  public:
    virtual ~IGameScreenViewGateway() = default;

    virtual GameScreen* GetGameScreen() const = 0;
    virtual void HideViews(const std::vector<ViewType>& excludeTypes, bool immediately) = 0;
    virtual void ShowViews(bool immediately, bool ignoreGraphsSystem) = 0;
    virtual void AddIgnoreView(ViewType viewType) = 0;
    virtual void RemoveIgnoreView(ViewType viewType) = 0;
    virtual platform::Observable<GameScreenViewsHiddenEvent> OnViewsHidden() const = 0;
    virtual platform::Observable<bool> OnViewsShown() const = 0;
    virtual bool AreViewsActive() const = 0;
    virtual std::vector<BaseView*> GetAllViews() const = 0;
    virtual farm::FarmView* FarmView() const = 0;
    virtual void ChangeViewsGraphicsRaycast(bool isEnabled) = 0;

    // The first view of exactly type T, or nullptr.
    template <class T>
    T* GetView() const {
        for (BaseView* view : GetAllViews())
            if (view != nullptr && TypeOfView(*view) == ViewTypeOf<T>()) return static_cast<T*>(view);
        return nullptr;
    }
};

}  // namespace hw::ui
