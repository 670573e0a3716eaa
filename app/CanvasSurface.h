#pragma once

#include <functional>
#include <string>
#include <vector>

#include "app/GameSurface.h"
#include "platform/ui/TextWatch.h"

namespace hw::platform {
class GameObject;
struct UiNodeInfo;
}  // namespace hw::platform

namespace hw::app {

// What the game says of a button a press leaves as it is.
struct UiNote {
    std::string text;      // empty: the button works
    bool refused = false;  // a press cannot pick it
};

// The game surface over the UI canvas: lists the visible UI, clicks and types by path exactly as a tap
// would. World taps, drags, the state line, the listings and the notes on buttons come from callbacks the
// game sets (until then they are refused or empty as with no scene).
class CanvasSurface final : public IGameSurface {
  public:
    using TapHandler = std::function<bool(const std::string& name, std::string& error)>;
    using DragHandler =
        std::function<bool(const std::string& from, const std::string& to, std::string& error)>;
    using StateProvider = std::function<std::string()>;
    using ListingProvider = std::function<std::string(GameListing)>;
    using NoteProvider = std::function<UiNote(const platform::GameObject& button)>;

    void SetTapHandler(TapHandler handler) { tap_ = std::move(handler); }
    void SetDragHandler(DragHandler handler) { drag_ = std::move(handler); }
    void SetStateProvider(StateProvider provider) { state_ = std::move(provider); }
    void SetListingProvider(ListingProvider provider) { listing_ = std::move(provider); }
    void SetNoteProvider(NoteProvider provider) { note_ = std::move(provider); }

    std::vector<UiLine> VisibleUi() override;
    // Walks only the way to the node rather than listing every canvas.
    std::optional<UiLine> VisibleLine(const std::string& path) override;
    bool Click(const std::string& path, std::string& error) override;
    bool ClickLine(const UiLine& line, std::string& error) override;
    bool Type(const std::string& path, const std::string& text, std::string& error) override;
    bool Tap(const std::string& name, std::string& error) override;
    bool Drag(const std::string& from, const std::string& to, std::string& error) override;
    std::string StateText() override;
    std::string Listing(GameListing which) override;
    // Lists the canvases again only when what changed could change the answer.
    bool ShowsText(const std::string& text) override;

  private:
    UiLine LineOf(hw::platform::UiNodeInfo&& node) const;

    TapHandler tap_;
    DragHandler drag_;
    StateProvider state_;
    ListingProvider listing_;
    NoteProvider note_;
    EmptyGameSurface none_;
    hw::platform::TextWatch watch_;
};

}  // namespace hw::app
