#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/Math.h"

namespace hw::platform {

class RectTransform;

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

// Places the active children (those without LayoutElement::ignoreLayout) one after another along an
// axis, inside the padding, with spacing between them. Along the cross axis children are aligned (or,
// when the group controls and force-expands that size, stretched); a controlled size is the child's
// preferred size. The group lays out again in LateUpdate; LayoutRebuilder does it at once.
class LayoutGroup : public Component {
  public:
    RectOffset padding() const { return padding_; }
    void SetPadding(RectOffset p) { padding_ = p; }
    float spacing() const { return spacing_; }
    void SetSpacing(float s) { spacing_ = s; }
    TextAnchor childAlignment() const { return alignment_; }
    void SetChildAlignment(TextAnchor a) { alignment_ = a; }
    bool childControlWidth() const { return controlWidth_; }
    void SetChildControlWidth(bool on) { controlWidth_ = on; }
    bool childControlHeight() const { return controlHeight_; }
    void SetChildControlHeight(bool on) { controlHeight_ = on; }
    bool childForceExpandWidth() const { return expandWidth_; }
    void SetChildForceExpandWidth(bool on) { expandWidth_ = on; }
    bool childForceExpandHeight() const { return expandHeight_; }
    void SetChildForceExpandHeight(bool on) { expandHeight_ = on; }
    bool reverseArrangement() const { return reverse_; }
    void SetReverseArrangement(bool on) { reverse_ = on; }

    // The size the group needs for its children and padding.
    Vector2 PreferredSize() const;
    // Places the children now.
    void Arrange();

  protected:
    explicit LayoutGroup(bool vertical) : vertical_(vertical) {}
    void LateUpdate() override { Arrange(); }

  private:
    bool vertical_;
    RectOffset padding_;
    float spacing_ = 0;
    TextAnchor alignment_ = TextAnchor::UpperLeft;
    bool controlWidth_ = false, controlHeight_ = false;
    bool expandWidth_ = true, expandHeight_ = true;
    bool reverse_ = false;
};

// The size (and preferred size) of a UI object as layouts see it.
namespace LayoutUtility {
Vector2 PreferredSize(const RectTransform& rt);
bool IgnoresLayout(const RectTransform& rt);
}  // namespace LayoutUtility

}  // namespace hw::platform
