#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

namespace hw::platform {

class Canvas;
class Text;

// Every canvas in existence, kept as canvases are made and go, so that the UI finds its root canvases
// (and nodes by path under them) without walking the world. Whether a canvas is live and a root is asked
// of it at each query, so moving, activating or nesting canvases needs no notice here; the hierarchy
// order is worked out only between canvases that tie.
//
// It also counts the changes of what the canvases show, in two parts, for callers that wait for a text
// (TextWatch): the shape of what is shown, and the labels' texts.
class CanvasRegistry {
  public:
    static void Add(Canvas& canvas);
    static void Remove(Canvas& canvas);

    // The live root canvases, bottom first: by sorting order, ties in hierarchy order.
    static void RootCanvasesInDrawOrder(std::vector<Canvas*>& out);
    // The root canvases named name (inactive ones included, none being destroyed), in hierarchy order.
    static void RootCanvasesNamed(std::string_view name, std::vector<Canvas*>& out);

    // Moves whenever what is shown may have changed other than by a label's text: the UI's objects and
    // their components made, destroyed, enabled, activated or moved; a world object above a canvas
    // destroyed, activated or moved; a canvas's sorting order; a label over a world object culled or shown
    // again; a canvas group's alpha reaching or leaving zero, or its letting rays through; a graphic's
    // taking rays; an input field's text. The world's own objects coming and going do not move it.
    static std::uint64_t ShapeVersion();
    static void ShapeChanged();
    // Moves whenever a label's shown text changes (its text, its shown length or its markup).
    static std::uint64_t TextVersion();
    static void TextChanged(const Text& label);
    // The labels whose shown text changed since the text version was `since`, the shape staying as it
    // is now all the while; false when that is not known (the shape changed, or too many labels did).
    static bool TextsChangedSince(std::uint64_t since, std::vector<const Text*>& out);
};

}  // namespace hw::platform
