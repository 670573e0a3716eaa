#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/Math.h"

namespace hw::platform {

class GameObject;
class Texture2D;

enum class DrawKind : std::uint8_t { Rect, Quad, Text, Line, Clip, Picture };
// What an item was drawn for: a UI node (named by its path) or an object of the world (by its name).
enum class DrawSource : std::uint8_t { None, UiNode, WorldObject };

// One item of a frame, in screen pixels with the origin at the bottom left (the game's screen, whatever
// the window's size).
struct DrawOp {
    static constexpr int kMaxPoints = 8;

    DrawKind kind = DrawKind::Rect;
    DrawSource sourceKind = DrawSource::None;
    const GameObject* source = nullptr;
    Color color;
    Rect rect;                                 // Rect, Picture; Text: the box it wraps in; Clip: the clip
    std::array<Vector2, kMaxPoints> points{};  // Quad: a convex polygon; Line: its two ends
    int pointCount = 0;
    float size = 0;  // Text: the font size; Line: the width
    std::uint32_t textBegin = 0, textLength = 0;
    bool clipOn = false;                 // Clip: false lifts the clip
    std::int32_t clip = -1;              // the index of the Clip item this one is drawn under, or -1
    const Texture2D* picture = nullptr;  // Picture: its pixels stretched over rect, tinted by color
    bool marker = false;  // a world item that points at something (the focus arrow): no label may sit on it
};

// The items of one frame, bottom first, as a front end paints them. Rebuilt every frame into the same
// storage; the sources are only valid until the objects change, so queries run on a fresh list.
class DrawList {
  public:
    void Clear(Vector2 screenSize, Color background);

    Vector2 screenSize() const { return screenSize_; }
    Color background() const { return background_; }
    const std::vector<DrawOp>& ops() const { return ops_; }
    std::string_view TextOf(const DrawOp& op) const {
        return std::string_view(text_).substr(op.textBegin, op.textLength);
    }

    void AddRect(Rect rect, Color color, DrawSource kind, const GameObject* source);
    // A convex polygon of 3 to kMaxPoints points (more are dropped).
    void AddQuad(std::span<const Vector2> points, Color color, DrawSource kind, const GameObject* source);
    void AddLine(Vector2 from, Vector2 to, float width, Color color, DrawSource kind,
                 const GameObject* source);
    // A texture's pixels over the rect, multiplied by the tint. The texture must outlive the list's use.
    void AddPicture(Rect rect, const Texture2D& picture, Color tint, DrawSource kind,
                    const GameObject* source);
    // The text is copied; it wraps inside rect at the given font size (in pixels) and shrinks to fit.
    void AddText(Rect rect, std::string_view text, float fontSize, Color color, DrawSource kind,
                 const GameObject* source);
    // The text storage for a label built in place: append to it, then call AddTextFromBuffer.
    std::string& TextBuffer() { return text_; }
    void AddTextFromBuffer(std::size_t begin, Rect rect, float fontSize, Color color, DrawSource kind,
                           const GameObject* source);
    // The items from `first` (an index into ops()) on are a marker of the world.
    void MarkFrom(std::size_t first);
    // Clips what follows to rect within the current clip, until the matching PopClip.
    void PushClip(Rect rect);
    void PopClip();

    // The box around what the item paints (its points for a quad or a line), its clip left out.
    static Rect BoundsOf(const DrawOp& op);
    // The part of a box of the item that its clip lets through (empty when the clip hides it all).
    Rect WithinClip(const DrawOp& op, Rect box) const;
    // Whether the item paints the point (its clip taken into account by the caller).
    static bool Covers(const DrawOp& op, Vector2 point);
    // What the frame shows at the point before item `end` (all items when end is past the list): the
    // background with every rect, quad and picture over it blended in order.
    Color ColorAt(Vector2 point, std::size_t end = SIZE_MAX) const;

    // Where a source shows: the centre of the box around its items, and whether any later item hides
    // that centre (drawn at least `coverAlpha` opaque). Items of the objects under it never hide it (a
    // button's own label); they count in the box only with childrenInBox. Empty items are skipped.
    struct Visibility {
        bool drawn = false;             // at least one item of the source (or of its children)
        Vector2 center;                 // of the box around those items (each within its clip)
        bool onScreen = false;          // the centre lies on the screen
        const DrawOp* cover = nullptr;  // the item that hides the centre, if any
    };
    Visibility Find(const GameObject& obj, bool childrenInBox, float coverAlpha = 0.5f) const;
    // Where an object is not shown whole: the first corner of one of its own items (a little inside the
    // item) that lies off the screen, or under a later picture or panel of a UI node drawn at least
    // `coverAlpha` opaque. Corners its own clip hides do not count.
    struct Cut {
        bool drawn = false;             // at least one item of the object itself
        bool cut = false;               // a corner is off the screen or covered
        Vector2 at;                     // that corner
        const DrawOp* cover = nullptr;  // what covers it; none when it is off the screen
    };
    Cut FindCut(const GameObject& obj, float coverAlpha = 0.5f) const;
    // The path of a UI source or the name of a world source.
    static std::string DescribeSource(const DrawOp& op);

  private:
    DrawOp& Push(DrawKind kind, Color color, DrawSource sourceKind, const GameObject* source);

    Vector2 screenSize_;
    Color background_;
    std::vector<DrawOp> ops_;
    std::string text_;
    std::vector<Rect> clips_;  // the clip stack while building
    std::int32_t clip_ = -1;   // the Clip item in force while building
};

}  // namespace hw::platform
