#pragma once

#include <cstdint>

#include "platform/engine/Component.h"
#include "platform/engine/Math.h"
#include "platform/ui/RectTransform.h"

namespace hw::platform {

enum class TextAnchor {
    UpperLeft,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight
};

struct RectOffset {
    float left = 0, right = 0, top = 0, bottom = 0;
};

class RectTransform;
class GameObject;

// What a layout's result depends on that play can change: the rects' layout (anchors, sizes, canvases),
// the UI's tree (children made, gone, moved, switched on or off, their components), the labels' texts
// and markup (not how much of them a typewriter reveals), and the rect's own size. While all of these
// stay as they were, laying out again would change nothing.
struct LayoutInputs {
    std::uint64_t layout = 0, tree = 0, texts = 0;
    Vector2 size;
    bool known = false;

    // `texts` is the newest change of the labels the layout reads (SubtreeTexts::Latest).
    static LayoutInputs Now(const RectTransform* rect, std::uint64_t texts);
    bool operator==(const LayoutInputs&) const = default;
};

// What a layout on an object reads of the labels: those under it (itself and every descendant). Latest
// moves when one of them changes its text or markup, and stays while labels change elsewhere (a counter
// on the HUD) or only reveal more of themselves. Labels joining or leaving the object move the UI's tree,
// which the layout's inputs hold besides.
class SubtreeTexts {
  public:
    std::uint64_t Latest(const GameObject& root);

  private:
    bool known_ = false;
    std::uint64_t seenTexts_ = 0, seenSizes_ = 0;  // the labels' versions at the last look
    std::uint64_t changes_ = 0;
};

// Places the active children (those without LayoutElement::ignoreLayout) one after another along an
// axis, inside the padding, with spacing between them. Along the cross axis children are aligned (or,
// when the group controls and force-expands that size, stretched); a controlled size is the child's
// preferred size. The group lays out again in LateUpdate when a child, a size or a setting has changed
// since its last arrangement; LayoutRebuilder does it at once.
class LayoutGroup : public Component {
  public:
    RectOffset padding() const { return padding_; }
    void SetPadding(RectOffset p) { Set(padding_, p); }
    float spacing() const { return spacing_; }
    void SetSpacing(float s) { Set(spacing_, s); }
    TextAnchor childAlignment() const { return alignment_; }
    void SetChildAlignment(TextAnchor a) { Set(alignment_, a); }
    bool childControlWidth() const { return controlWidth_; }
    void SetChildControlWidth(bool on) { Set(controlWidth_, on); }
    bool childControlHeight() const { return controlHeight_; }
    void SetChildControlHeight(bool on) { Set(controlHeight_, on); }
    bool childForceExpandWidth() const { return expandWidth_; }
    void SetChildForceExpandWidth(bool on) { Set(expandWidth_, on); }
    bool childForceExpandHeight() const { return expandHeight_; }
    void SetChildForceExpandHeight(bool on) { Set(expandHeight_, on); }
    bool reverseArrangement() const { return reverse_; }
    void SetReverseArrangement(bool on) { Set(reverse_, on); }

    // The size the group needs for its children and padding.
    Vector2 PreferredSize() const;
    // Places the children now.
    void Arrange();

  protected:
    explicit LayoutGroup(bool vertical) : vertical_(vertical) {}
    void LateUpdate() override;

  private:
    // A setting changes the arrangement and what the group's size needs.
    template <class T>
    void Set(T& field, T value);

    bool vertical_;
    RectOffset padding_;
    float spacing_ = 0;
    TextAnchor alignment_ = TextAnchor::UpperLeft;
    bool controlWidth_ = false, controlHeight_ = false;
    bool expandWidth_ = true, expandHeight_ = true;
    bool reverse_ = false;
    LayoutInputs arranged_;  // what the last arrangement in LateUpdate was made under
    SubtreeTexts texts_;
};

template <class T>
void LayoutGroup::Set(T& field, T value) {
    field = value;
    arranged_.known = false;
    // A group holding this one asks its preferred size.
    RectTransform::LayoutChanged();
}

// The size (and preferred size) of a UI object as layouts see it.
namespace LayoutUtility {
Vector2 PreferredSize(const RectTransform& rt);
bool IgnoresLayout(const RectTransform& rt);
}  // namespace LayoutUtility

}  // namespace hw::platform
