#pragma once

#include <functional>

namespace hw::services {

// What the ticket controller needs of the game: whether the trophy road has opened tickets, the HUD
// ticket view, and a moment with no scripted event and no popup for the tickets introduction.
class IAdsSkipTicketsHost {
  public:
    virtual ~IAdsSkipTicketsHost() = default;

    virtual bool IsTicketsFeatureUnlocked() const = 0;
    // Calls back once, when the feature opens (at once when it is open).
    virtual void WaitTicketsFeatureUnlock(std::function<void()> onUnlocked) = 0;
    virtual void SetTicketsViewVisible(bool visible) = 0;
    // Shows the tickets introduction popup as soon as nothing else holds the screen; onShown runs when it
    // has been shown.
    virtual void ShowTicketsIntroduction(std::function<void()> onShown) = 0;
};

}  // namespace hw::services
