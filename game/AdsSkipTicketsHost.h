#pragma once

#include <functional>

#include "platform/engine/WeakRef.h"
#include "platform/runtime/Disposable.h"
#include "services/ads/IAdsSkipTicketsHost.h"

namespace hw::ui {
class GameScreen;
}

namespace hw::game {

// The game around the ticket controller: the trophy road's tickets feature (25), the HUD ticket view and
// the introduction popup, shown once no scripted event and no popup holds the screen. It reaches the
// trophy road, the event controller and the popups through their published instances: the trophy road's
// tickets reward needs the ticket controller, so taking them from the container would close a cycle.
class AdsSkipTicketsHost final : public services::IAdsSkipTicketsHost {
  public:
    explicit AdsSkipTicketsHost(platform::WeakRef<ui::GameScreen> gameScreen);
    ~AdsSkipTicketsHost() override;

    bool IsTicketsFeatureUnlocked() const override;
    void WaitTicketsFeatureUnlock(std::function<void()> onUnlocked) override;
    void SetTicketsViewVisible(bool visible) override;
    void ShowTicketsIntroduction(std::function<void()> onShown) override;

  private:
    platform::WeakRef<ui::GameScreen> gameScreen_;
    platform::CompositeDisposable subscriptions_;
};

}  // namespace hw::game
