#include "app/CanvasSurface.h"

#include "platform/ui/UiQuery.h"

namespace hw::app {

namespace ui = hw::platform::UiQuery;

std::vector<UiLine> CanvasSurface::VisibleUi() {
    std::vector<UiLine> lines;
    for (auto& node : ui::VisibleNodes())
        lines.push_back({std::move(node.path), std::move(node.text), node.clickable, node.onTopPopup});
    return lines;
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

}  // namespace hw::app
