#include "app/CanvasSurface.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/Physics.h"
#include "platform/engine/Transform.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/PointerDispatch.h"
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
    if (line.note.empty())
        if (std::string under = WorldObjectUnder(*node.object); !under.empty())
            line.note = "over the world object " + under;
    return line;
}

std::vector<UiLine> CanvasSurface::VisibleUi() {
    std::vector<UiLine> lines;
    for (auto& node : ui::VisibleNodes()) lines.push_back(LineOf(std::move(node)));
    return lines;
}

std::optional<UiLine> CanvasSurface::VisibleLine(const std::string& path) {
    std::optional<hw::platform::UiNodeInfo> node = ui::VisibleNode(path);
    if (!node) return std::nullopt;
    return LineOf(std::move(*node));
}

bool CanvasSurface::Click(const std::string& path, std::string& error) {
    if (!ui::Find(path)) {
        error = "no UI node '" + path + "'";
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

bool CanvasSurface::Type(const std::string& path, const std::string& text, std::string& error) {
    if (!ui::Find(path)) {
        error = "no UI node '" + path + "'";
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
