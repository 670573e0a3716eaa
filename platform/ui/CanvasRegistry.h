#pragma once

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

namespace hw::platform {

class Canvas;
class InputField;
class Text;

// Every canvas in existence, kept as canvases are made and go, so that the UI finds its root canvases
// (and nodes by path under them) without walking the world. Whether a canvas is live and a root is asked
// of it at each query, so moving, activating or nesting canvases needs no notice here; the hierarchy
// order is worked out only between canvases that tie.
//
// It also counts the changes of what the canvases show, in two parts, for callers that wait for a text
// (TextWatch): the shape of what is shown, and the labels' texts; and it keeps every label and input
// field, since a listing shows no text that none of them holds.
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
    // The labels whose shown text changed since the text version was `since` (those destroyed since left
    // out); false when that is no longer known (too many labels changed since).
    static bool TextsChangedSince(std::uint64_t since, std::vector<const Text*>& out);
    // Whether a label whose shown text changed since the text version was `since` passes test (each such
    // label is tested at least once, the latest change first); nullopt when that is no longer known.
    static std::optional<bool> AnyTextChangedSince(std::uint64_t since, bool (*test)(const Text&, const void*),
                                                   const void* context);

    // Every label and input field in existence, each kept from its construction to its destruction.
    static void AddLabel(const Text& label);
    static void RemoveLabel(const Text& label);
    static void AddField(const InputField& field);
    static void RemoveField(const InputField& field);
    // The labels whose shown text holds text, shown or not.
    static void LabelsHolding(std::string_view text, std::vector<const Text*>& out);
    // Keeps of labels those that still exist and whose shown text still holds text.
    static void KeepHolding(std::string_view text, std::vector<const Text*>& labels);
    // Whether what an input field shows in a listing, its text or its placeholder's, holds text (shown or
    // not).
    static bool FieldHolds(std::string_view text);
};

}  // namespace hw::platform
