/*
 * Rebuilds a UI subtree in two recursive passes, first content size fitters and then layout
 * groups, skipping every branch whose root is inactive.
 */
#include "platform/ui/LayoutRebuilder.h"

#include "platform/engine/GameObject.h"
#include "platform/ui/ContentSizeFitter.h"
#include "platform/ui/LayoutGroup.h"
#include "platform/ui/RectTransform.h"

namespace hw::platform::LayoutRebuilder {
namespace {

template <class T>
T* Live(const GameObject& obj) {
    T* c = obj.GetComponent<T>();
    return c && c->enabled() && !c->IsDestroyed() ? c : nullptr;
}

void FitDeepestFirst(Transform& t) {
    if (!t.gameObject().activeInHierarchy()) return;
    // Children come first, so a parent is fitted after the fitters below it have run.
    for (int i = 0; i < t.childCount(); ++i) FitDeepestFirst(*t.GetChild(i));
    if (auto* f = Live<ContentSizeFitter>(t.gameObject())) f->Fit();
}

void ArrangeOutermostFirst(Transform& t) {
    if (!t.gameObject().activeInHierarchy()) return;
    // The group goes before its children: it may resize them, and nested groups arrange within
    // their own rect.
    if (auto* g = Live<LayoutGroup>(t.gameObject())) g->Arrange();
    for (int i = 0; i < t.childCount(); ++i) ArrangeOutermostFirst(*t.GetChild(i));
}

}  // namespace

void ForceRebuildLayoutImmediate(RectTransform& rect) {
    FitDeepestFirst(rect);
    ArrangeOutermostFirst(rect);
}

}  // namespace hw::platform::LayoutRebuilder
