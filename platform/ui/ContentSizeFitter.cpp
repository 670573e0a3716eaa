/*
 * Fits a rect to its content by comparing the current layout inputs with those kept from the last
 * fit, and refitting only when they differ. Fit can also be called directly and then leaves the
 * kept inputs as they were.
 */
#include "platform/ui/ContentSizeFitter.h"

#include "platform/engine/ComponentType.h"
#include "platform/ui/LayoutElement.h"
#include "platform/ui/LayoutGroup.h"
#include "platform/ui/RectTransform.h"

namespace hw::platform {

void ContentSizeFitter::LateUpdate() {
    // The fit's own size is its result, not what it depends on.
    if (fitted_ == LayoutInputs::Now(nullptr, texts_.Latest(gameObject()))) return;
    Fit();
    // Read again after Fit, because the resize may itself move the inputs, and the earlier reading
    // would then no longer match next frame.
    fitted_ = LayoutInputs::Now(nullptr, texts_.Latest(gameObject()));
}

void ContentSizeFitter::Fit() {
    auto* rt = ComponentType::Cast<RectTransform>(&transform());
    if (!rt) return;
    Vector2 pref = LayoutUtility::PreferredSize(*rt);
    auto* element = gameObject().GetComponent<LayoutElement>();
    auto apply = [&](FitMode mode, RectTransform::Axis axis, float preferred, float min) {
        if (mode == FitMode::Unconstrained) return;
        // A negative minimum, also passed when there is no LayoutElement, counts as 0.
        float want = mode == FitMode::MinSize ? (min >= 0 ? min : 0) : preferred;
        float now = axis == RectTransform::Axis::Horizontal ? rt->rect().width : rt->rect().height;
        if (want != now) rt->SetSizeWithCurrentAnchors(axis, want);
    };
    apply(horizontal_, RectTransform::Axis::Horizontal, pref.x, element ? element->minWidth() : -1);
    apply(vertical_, RectTransform::Axis::Vertical, pref.y, element ? element->minHeight() : -1);
}

}  // namespace hw::platform
