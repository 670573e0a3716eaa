#include "app/CanvasSurface.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/Physics.h"
#include "platform/engine/Screen.h"
#include "platform/engine/Transform.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/PointerDispatch.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiQuery.h"

namespace hw::app {

namespace ui = hw::platform::UiQuery;

namespace {

// A label the typewriter is still revealing shows fewer characters than it holds.
bool IsTyping(const hw::platform::GameObject& node) {
    const auto* text = node.GetComponent<hw::platform::Text>();
    return text && hw::platform::PointerDispatch::IsLive(*text) &&
           text->maxVisibleCharacters() < text->characterCount();
}

// A label on a canvas that stands over a world object names the object a tap reaches there.
std::string WorldObjectUnder(const hw::platform::GameObject& node) {
    const hw::platform::Canvas* canvas = hw::platform::Canvas::RootCanvasOf(node);
    if (!canvas || canvas->renderMode() != hw::platform::Canvas::RenderMode::WorldSpace) return {};
    for (const hw::platform::Transform* t = canvas->transform().parent(); t; t = t->parent())
        if (t->gameObject().GetComponent<hw::platform::Collider>()) return t->gameObject().name();
    return {};
}

// The path from a root canvas that a path names: itself, or, for one that starts at the world object a
// world-space canvas stands over ("BuyAreaGroundButton/Price/Icon/Cost"), the rest after the object.
std::string CanvasPath(const std::string& path) {
    if (ui::Find(path)) return path;
    const std::size_t slash = path.find('/');
    if (slash == std::string::npos) return path;
    std::string rest = path.substr(slash + 1);
    const hw::platform::GameObject* node = ui::Find(rest);
    return node && WorldObjectUnder(*node) == path.substr(0, slash) ? rest : path;
}

// A button the game hides on purpose (the developer panel's corner taps): a small spot whose picture is
// fully transparent, with no label and nothing under it. It is not listed; a click by its path still
// presses it. A transparent tap-anywhere area (a card's "tap to close") is large and stays listed.
bool HiddenButton(const hw::platform::UiNodeInfo& node) {
    constexpr float kLargestSpot = 0.01f;  // of the screen's area
    if (!node.clickable || !node.text.empty() || node.object->transform().childCount() > 0) return false;
    const auto* graphic = node.object->GetComponent<hw::platform::Graphic>();
    const auto* rect = dynamic_cast<const hw::platform::RectTransform*>(&node.object->transform());
    if (!graphic || graphic->color().a > 0 || !rect) return false;
    const hw::platform::Rect r = rect->ScreenRect();
    const float screen = static_cast<float>(hw::platform::Screen::width() * hw::platform::Screen::height());
    return r.width * r.height < screen * kLargestSpot;
}

}  // namespace

UiLine CanvasSurface::LineOf(hw::platform::UiNodeInfo&& node) const {
    UiLine line;
    line.path = std::move(node.path);
    line.text = std::move(node.text);
    line.clickable = node.clickable;
    line.onTopPopup = node.onTopPopup;
    line.typing = IsTyping(*node.object);
    line.node = node.object;
    if (note_ && node.clickable) {
        UiNote note = note_(*node.object);
        line.note = std::move(note.text);
        line.refused = note.refused && !line.note.empty();
    }
    // A canvas over a world object is rooted at the object: the path starts with the object's name.
    if (std::string under = WorldObjectUnder(*node.object); !under.empty())
        line.path = under + "/" + line.path;
    return line;
}

std::vector<UiLine> CanvasSurface::VisibleUi() {
    std::vector<UiLine> lines;
    for (auto& node : ui::VisibleNodes())
        if (!HiddenButton(node)) lines.push_back(LineOf(std::move(node)));
    return lines;
}

std::optional<UiLine> CanvasSurface::VisibleLine(const std::string& path) {
    std::optional<hw::platform::UiNodeInfo> node = ui::VisibleNode(CanvasPath(path));
    if (!node) return std::nullopt;
    return LineOf(std::move(*node));
}

bool CanvasSurface::Click(const std::string& named, std::string& error) {
    const std::string path = CanvasPath(named);
    if (!ui::Find(path)) {
        error = "no UI node '" + named + "'";
        return false;
    }
    auto result = ui::Click(path);
    if (!result) error = "cannot click '" + path + "': " + result.reason;
    return result.reached;
}

bool CanvasSurface::ClickLine(const UiLine& line, std::string& error) {
    hw::platform::GameObject* node = line.node.Get();
    if (!node) return Click(line.path, error);
    auto result = ui::Click(*node);
    if (!result) error = "cannot click '" + line.path + "': " + result.reason;
    return result.reached;
}

bool CanvasSurface::Type(const std::string& named, const std::string& text, std::string& error) {
    const std::string path = CanvasPath(named);
    if (!ui::Find(path)) {
        error = "no UI node '" + named + "'";
        return false;
    }
    auto result = ui::Type(path, text);
    if (!result) error = "cannot type into '" + path + "': " + result.reason;
    return result.reached;
}

bool CanvasSurface::Tap(const std::string& name, std::string& error) {
    return tap_ ? tap_(name, error) : none_.Tap(name, error);
}

bool CanvasSurface::Drag(const std::string& from, const std::string& to, std::string& error) {
    return drag_ ? drag_(from, to, error) : none_.Drag(from, to, error);
}

bool CanvasSurface::ShowsText(const std::string& text) {
    return watch_.Shows(text);
}

std::string CanvasSurface::StateText() {
    return state_ ? state_() : none_.StateText();
}

std::string CanvasSurface::Listing(GameListing which) {
    return listing_ ? listing_(which) : none_.Listing(which);
}

}  // namespace hw::app
