#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/engine/GameObject.h"
#include "platform/engine/WeakRef.h"

namespace hw::app {

// One visible UI node as the front end lists it.
struct UiLine {
    std::string path;        // "GameScreen/EventButton"
    std::string text;        // the text it shows, if any
    bool clickable = false;  // a tap at it would reach a button
    bool onTopPopup = false;
    // Why a press does nothing yet ("locked: ..."), for a button the game holds closed or that leads to
    // nothing yet; empty for one that works.
    std::string note;
    bool refused = false;  // the press cannot pick it (an answer that cannot be paid): not numbered
    bool typing = false;   // its text is still being typed out
    // The node itself, so that a click by number presses this one where paths repeat (pooled cards).
    hw::platform::WeakRef<hw::platform::GameObject> node;

    bool operator==(const UiLine&) const = default;
};

// The front end's listings of the game beyond its UI.
enum class GameListing { People, House, World };

// What the running game shows and accepts. The UI canvas and the game's scenes provide it; until a scene
// exists the front end uses an empty one.
class IGameSurface {
  public:
    virtual ~IGameSurface() = default;
    virtual std::vector<UiLine> VisibleUi() = 0;
    // The line VisibleUi shows at `path` (the first, where paths repeat); onTopPopup may be left false.
    virtual std::optional<UiLine> VisibleLine(const std::string& path) {
        for (auto& l : VisibleUi())
            if (l.path == path) return std::move(l);
        return std::nullopt;
    }
    virtual bool Click(const std::string& path, std::string& error) = 0;
    // Presses the node a listed line stands for (by its path where the surface knows no node).
    virtual bool ClickLine(const UiLine& line, std::string& error) { return Click(line.path, error); }
    virtual bool Type(const std::string& path, const std::string& text, std::string& error) = 0;
    virtual bool Tap(const std::string& name, std::string& error) = 0;
    virtual bool Drag(const std::string& from, const std::string& to, std::string& error) = 0;
    // One line: money, hard currency, energy, house, day, people in the house.
    virtual std::string StateText() = 0;
    // Lines ending in a newline; a line that says why when there is nothing to list.
    virtual std::string Listing(GameListing which) = 0;
    // Whether a visible node shows text (a wait for a text asks every frame; a surface may answer
    // without listing everything again).
    virtual bool ShowsText(const std::string& text) {
        for (const auto& l : VisibleUi())
            if (l.text.find(text) != std::string::npos) return true;
        return false;
    }
};

class EmptyGameSurface final : public IGameSurface {
  public:
    std::vector<UiLine> VisibleUi() override { return {}; }
    bool Click(const std::string& path, std::string& error) override {
        return Refuse("no button '" + path + "'", error);
    }
    bool Type(const std::string& path, const std::string&, std::string& error) override {
        return Refuse("no input field '" + path + "'", error);
    }
    bool Tap(const std::string& name, std::string& error) override {
        return Refuse("no world object '" + name + "'", error);
    }
    bool Drag(const std::string& from, const std::string&, std::string& error) override {
        return Refuse("no world object '" + from + "'", error);
    }
    std::string StateText() override { return "no scene exists yet"; }
    std::string Listing(GameListing) override { return "(no scene exists yet)\n"; }

  private:
    static bool Refuse(std::string message, std::string& error) {
        error = std::move(message) + " (no scene exists yet)";
        return false;
    }
};

}  // namespace hw::app
