#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/ui/TapResult.h"

namespace hw::platform {

class GameObject;
class Text;

// One visible node that shows text or can be pressed.
struct UiNodeInfo {
    GameObject* object = nullptr;
    std::string path;         // "GameScreen/EventButton"
    std::string text;         // its label (a control's own or its first child label)
    bool clickable = false;   // a tap at its centre would reach it now
    bool onTopPopup = false;  // inside the topmost popup (PopupMarker)
};

// A label under a RectMask2D, and whether a listing sees it (some of its rect inside every mask above).
struct MaskedLabel {
    const Text* label = nullptr;
    bool seen = false;
};

// What the UI shows, as a front end or a scenario reads and drives it.
namespace UiQuery {

// What a listing works out beside each node's text: its path and whether a tap would reach it (the hit
// tests are most of what a listing costs), or the texts alone (no path, nothing clickable).
enum class Detail { Full, TextsOnly };

// Canvases bottom first (sorting order), each top-down in hierarchy order. Invisible nodes (inactive,
// under a canvas group with alpha 0, or wholly outside a RectMask2D above them) are left out; a control's
// label is not listed again.
std::vector<UiNodeInfo> VisibleNodes(Detail detail = Detail::Full);
// The node a listing shows at `path` (the first, where names repeat), without listing the rest: what a
// press by path needs. onTopPopup is left false (it takes the whole listing).
std::optional<UiNodeInfo> VisibleNode(std::string_view path);
// The listing of the texts alone (Detail::TextsOnly) and, from the same walk, the labels under a RectMask2D
// that show `text`, seen or not: moving one (or its mask) in or out of view changes a listing without any
// other change of the UI.
std::vector<UiNodeInfo> VisibleTexts(std::string_view text, std::vector<MaskedLabel>& masked);
// Whether no listing can show the label's text: it is not live, not under a canvas, or a canvas group fades
// out the walk at it or above it with no control above that could take it as its label. (An input field
// shows its placeholder's text as its own, live or not: that is not asked here.)
bool Unlisted(const Text& label);
// Whether the node or one above it takes presses (a control, whose label a listing picks from below it).
bool UnderControl(GameObject& obj);
// Whether any of the node's rect lies inside every RectMask2D above it (the test a listing makes).
bool InsideMasks(const GameObject& obj);
// A node by path, inactive ones included.
GameObject* Find(std::string_view path);
// Clicks the node as a tap at its centre would (Button::Click for buttons).
TapResult Click(std::string_view path);
// The same for a node found before (where paths repeat, the one meant).
TapResult Click(GameObject& node);
// Taps the input field, types each character through its validator and limit, then ends the edit.
TapResult Type(std::string_view path, std::string_view text);

}  // namespace UiQuery
}  // namespace hw::platform
