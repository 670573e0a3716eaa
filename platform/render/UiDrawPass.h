#pragma once

#include <string_view>
#include <vector>

#include "platform/engine/Math.h"

namespace hw::platform {

class Canvas;
class DrawList;
class GameObject;
class Image;
class Looks;
class RectTransform;
class Text;

// Draws the canvases as the UI model lays them out: root canvases bottom first, each tree top-down in
// hierarchy order (a parent under its children, later siblings over earlier ones). Canvas groups fade
// whole subtrees, RectMask2D clips them, an image is its sprite's placeholder colour tinted by its own
// (a raw image showing a texture in memory is that texture's pixels), and a label is kept readable
// against what lies under it. A popup's view without a picture of its
// own gets a panel, and controls get an outline (fainter while they cannot be pressed).
class UiDrawPass {
  public:
    explicit UiDrawPass(const Looks& looks) : looks_(&looks) {}

    // Appends the canvases' items to the list.
    void Build(DrawList& out);

  private:
    void Visit(GameObject& obj, float alpha, DrawList& out);
    void DrawImage(const Image& image, const RectTransform& rect, float alpha, DrawList& out);
    void DrawColoredRect(const GameObject& obj, const RectTransform& rect, Color color, DrawList& out);
    // The glyph the look table gives a picture's key, over the picture (nothing for a key without one).
    void DrawGlyph(const GameObject& obj, std::string_view key, const RectTransform& rect, Color color,
                   DrawList& out);
    void DrawText(const Text& text, const RectTransform& rect, float alpha, DrawList& out);
    void DrawPanels(const GameObject& popup, float alpha, DrawList& out);
    void DrawOutline(const GameObject& obj, Rect rect, Color color, DrawList& out);
    // The look table's dark or light text colour, whichever reads better on the colour.
    Color ReadableOn(Color under) const;

    const Looks* looks_;
    std::vector<Canvas*> canvases_;
};

}  // namespace hw::platform
