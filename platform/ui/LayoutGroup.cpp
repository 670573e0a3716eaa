/*
 * Lays out the children of a UI object in one row or column and works out preferred sizes for
 * nested layouts. LateUpdate compares a snapshot of the layout's inputs with the one kept from the
 * last arrangement, and calls Arrange only when they differ. Arrange and PreferredSize share the
 * same child filter and ask LayoutUtility for each child's wishes, which recurses into nested
 * groups. Label changes are first narrowed to the group's own subtree by SubtreeTexts.
 */
#include "platform/ui/LayoutGroup.h"

#include <algorithm>
#include <optional>

#include "platform/engine/ComponentType.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/CanvasRegistry.h"
#include "platform/ui/LayoutElement.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

namespace hw::platform {
namespace {

float Along(Vector2 v, bool vertical) {
    return vertical ? v.y : v.x;
}
float Across(Vector2 v, bool vertical) {
    return vertical ? v.x : v.y;
}

// Finds a component that counts for layout: a disabled or destroyed one is treated as absent.
template <class T>
T* Live(const GameObject& obj) {
    T* c = obj.GetComponent<T>();
    return c && c->enabled() && !c->IsDestroyed() ? c : nullptr;
}

// Horizontal (0, .5, 1) and vertical (0 = upper, .5, 1 = lower) alignment fractions.
Vector2 AlignmentFractions(TextAnchor a) {
    // Relies on the enum's row by row order: MiddleRight is 5, so 5 % 3 = 2 gives 1.0 across and 5
    // / 3 = 1 gives 0.5 down.
    int i = static_cast<int>(a);
    return {static_cast<float>(i % 3) * 0.5f, static_cast<float>(i / 3) * 0.5f};
}

RectTransform* LaidOutChild(const Transform& parent, int index) {
    auto* rt = ComponentType::Cast<RectTransform>(parent.GetChild(index));
    if (!rt || !rt->gameObject().activeInHierarchy() || LayoutUtility::IgnoresLayout(*rt)) return nullptr;
    return rt;
}

}  // namespace

namespace LayoutUtility {

bool IgnoresLayout(const RectTransform& rt) {
    LayoutElement* e = Live<LayoutElement>(rt.gameObject());
    return e && e->ignoreLayout();
}

Vector2 PreferredSize(const RectTransform& rt) {
    const GameObject& obj = rt.gameObject();
    // The current rect size is the fallback. A group takes precedence over a text on the same
    // object, and a LayoutElement then overrides either, one axis at a time.
    Vector2 size = rt.rect().size();
    if (LayoutGroup* g = Live<LayoutGroup>(obj)) {
        size = g->PreferredSize();
    } else if (Text* t = Live<Text>(obj)) {
        size = {t->preferredWidth(), t->preferredHeight()};
    }
    if (LayoutElement* e = Live<LayoutElement>(obj)) {
        if (e->preferredWidth() >= 0) size.x = e->preferredWidth();
        if (e->preferredHeight() >= 0) size.y = e->preferredHeight();
        // The minimum is applied last, so it wins over a smaller preferred width: preferred 40
        // with minimum 60 gives 60.
        if (e->minWidth() >= 0) size.x = std::max(size.x, e->minWidth());
        if (e->minHeight() >= 0) size.y = std::max(size.y, e->minHeight());
    }
    return size;
}

}  // namespace LayoutUtility

// The known flag is set here, so a kept snapshot whose flag was cleared by a changed setting never
// compares equal.
LayoutInputs LayoutInputs::Now(const RectTransform* rect, std::uint64_t texts) {
    return {RectTransform::LayoutVersion(), GameObject::WatchedTreeVersion(), texts,
            rect ? rect->rect().size() : Vector2{}, true};
}

std::uint64_t SubtreeTexts::Latest(const GameObject& root) {
    const std::uint64_t texts = CanvasRegistry::TextVersion(), sizes = Text::SizeClock();
    // No label has changed since the last look, so there is no need to search for one under the
    // root.
    if (known_ && texts == seenTexts_) return changes_;
    bool moved = !known_;
    if (!moved) {
        struct Look {
            std::uint64_t sizes;
            const Transform* root;
        } look{seenSizes_, &root.transform()};
        const std::optional<bool> under = CanvasRegistry::AnyTextChangedSince(
            seenTexts_,
            [](const Text& label, const void* context) {
                const auto& l = *static_cast<const Look*>(context);
                return label.sizeChangedAt() > l.sizes && label.transform().IsChildOf(*l.root);
            },
            &look);
        // An empty answer counts as a change: a needless arrangement only costs time, while a
        // missed one would leave the layout stale.
        moved = !under || *under;
    }
    if (moved) ++changes_;
    known_ = true;
    // Advanced even when the change was elsewhere, so the same label changes are not examined
    // again next time.
    seenTexts_ = texts;
    seenSizes_ = sizes;
    return changes_;
}

void LayoutGroup::LateUpdate() {
    auto* self = ComponentType::Cast<RectTransform>(&transform());
    if (arranged_ == LayoutInputs::Now(self, texts_.Latest(gameObject()))) return;
    Arrange();
    // Taken after: what the arrangement itself moved is in it, so the next frame rests.
    arranged_ = LayoutInputs::Now(self, texts_.Latest(gameObject()));
}

Vector2 LayoutGroup::PreferredSize() const {
    const Transform& t = transform();
    float main = 0, cross = 0;
    int n = 0;
    for (int i = 0; i < t.childCount(); ++i) {
        RectTransform* child = LaidOutChild(t, i);
        if (!child) continue;
        Vector2 pref = LayoutUtility::PreferredSize(*child);
        Vector2 actual = child->rect().size();
        // An axis the group does not control keeps the child's present size, as in Arrange, so
        // both agree on the space needed.
        Vector2 size{controlWidth_ ? pref.x : actual.x, controlHeight_ ? pref.y : actual.y};
        main += Along(size, vertical_);
        cross = std::max(cross, Across(size, vertical_));
        ++n;
    }
    if (n > 1) main += spacing_ * static_cast<float>(n - 1);
    float padMain = vertical_ ? padding_.top + padding_.bottom : padding_.left + padding_.right;
    float padCross = vertical_ ? padding_.left + padding_.right : padding_.top + padding_.bottom;
    main += padMain;
    cross += padCross;
    return vertical_ ? Vector2{cross, main} : Vector2{main, cross};
}

void LayoutGroup::Arrange() {
    auto* self = ComponentType::Cast<RectTransform>(&transform());
    if (!self) return;
    Vector2 size = self->rect().size();
    float innerMain =
        vertical_ ? size.y - padding_.top - padding_.bottom : size.x - padding_.left - padding_.right;
    float innerCross =
        vertical_ ? size.x - padding_.left - padding_.right : size.y - padding_.top - padding_.bottom;
    bool controlMain = vertical_ ? controlHeight_ : controlWidth_;
    bool controlCross = vertical_ ? controlWidth_ : controlHeight_;
    bool expandMain = vertical_ ? expandHeight_ : expandWidth_;
    bool expandCross = vertical_ ? expandWidth_ : expandHeight_;

    auto childSize = [&](const RectTransform& child) {
        Vector2 pref = LayoutUtility::PreferredSize(child);
        Vector2 actual = child.rect().size();
        float main = controlMain ? Along(pref, vertical_) : Along(actual, vertical_);
        float cross =
            controlCross ? (expandCross ? innerCross : Across(pref, vertical_)) : Across(actual, vertical_);
        return std::pair<float, float>{main, cross};
    };

    const Transform& t = transform();
    int n = 0;
    float total = 0;
    for (int i = 0; i < t.childCount(); ++i) {
        if (RectTransform* child = LaidOutChild(t, i)) {
            total += childSize(*child).first;
            ++n;
        }
    }
    if (n == 0) return;
    total += spacing_ * static_cast<float>(n - 1);
    // Leftover space is shared equally: two 100-wide children with spacing 20 total 220, so an
    // inner width of 300 gives each 40 more. The total then fills the space, and alignment along
    // the main axis has no effect.
    float extraEach =
        controlMain && expandMain && innerMain > total ? (innerMain - total) / static_cast<float>(n) : 0;
    if (extraEach > 0) total = innerMain;
    Vector2 align = AlignmentFractions(alignment_);
    float alignMain = vertical_ ? align.y : align.x;
    float alignCross = vertical_ ? align.x : align.y;
    // Goes negative when the children overflow: inner 100, total 140 and centre alignment start at
    // -20, so the excess hangs over both ends.
    float pos = (innerMain - total) * alignMain;

    using Edge = RectTransform::Edge;
    for (int k = 0; k < t.childCount(); ++k) {
        // Reversal changes only the order of the visit; the first child placed still lies nearest
        // the top or left.
        int i = reverse_ ? t.childCount() - 1 - k : k;
        RectTransform* child = LaidOutChild(t, i);
        if (!child) continue;
        auto [main, cross] = childSize(*child);
        main += extraEach;
        float crossOffset = (innerCross - cross) * alignCross;
        if (vertical_) {
            child->SetInsetAndSizeFromParentEdge(Edge::Top, padding_.top + pos, main);
            child->SetInsetAndSizeFromParentEdge(Edge::Left, padding_.left + crossOffset, cross);
        } else {
            child->SetInsetAndSizeFromParentEdge(Edge::Left, padding_.left + pos, main);
            child->SetInsetAndSizeFromParentEdge(Edge::Top, padding_.top + crossOffset, cross);
        }
        pos += main + spacing_;
    }
}

}  // namespace hw::platform
