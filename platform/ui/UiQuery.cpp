#include "platform/ui/UiQuery.h"

#include <algorithm>
#include <optional>

#include "platform/engine/ComponentType.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/InputField.h"
#include "platform/ui/PointerDispatch.h"
#include "platform/ui/PopupMarker.h"
#include "platform/ui/RaycastSnapshot.h"
#include "platform/ui/RectMask2D.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiPath.h"

namespace hw::platform::UiQuery {
namespace {

Text* LiveText(const GameObject& obj) {
    Text* t = obj.GetComponent<Text>();
    return t && PointerDispatch::IsLive(*t) ? t : nullptr;
}

struct Walk {
    std::vector<UiNodeInfo> lines;
    std::vector<const Text*> used;  // labels already shown with their control
    const GameObject* topPopup = nullptr;
    std::string path;  // of the node being visited, from its root canvas
    bool full = true;
    const RaycastSnapshot* hits = nullptr;  // taken for the first pressable node
    // Set: only the nodes on the way to this path are visited, and only the node at it is listed.
    std::optional<std::string_view> target;
    bool targetReached = false;
    bool targetNeedsAll = false;  // its listing hangs on labels used elsewhere: list everything
    // Set: the labels under a mask that show maskedText are gathered on the way.
    std::vector<MaskedLabel>* masked = nullptr;
    std::string_view maskedText;
};

// Whether the node being visited is the target or one of its ancestors.
bool OnTheWay(const Walk& w) {
    if (!w.target) return true;
    const std::string_view target = *w.target;
    return target.starts_with(w.path) && (target.size() == w.path.size() || target[w.path.size()] == '/');
}

bool Used(const Walk& w, const Text* t) {
    return std::find(w.used.begin(), w.used.end(), t) != w.used.end();
}

// The first label from obj down (itself, then its children depth first; inactive objects left out)
// that is live, shows something and no control took yet.
Text* FreeLabelUnder(const Walk& w, const GameObject& obj) {
    struct Search {
        const Walk& w;
        Text* found = nullptr;
    } search{w};
    obj.VisitInChildren(false, &search, [](void* context, Component* c) {
        auto& s = *static_cast<Search*>(context);
        Text* t = ComponentType::Cast<Text>(c);
        if (!t || !PointerDispatch::IsLive(*t) || t->VisibleText().empty() || Used(s.w, t)) return false;
        s.found = t;
        return true;
    });
    return search.found;
}

// label: obj's own live label, if any.
std::string LabelOf(Walk& w, GameObject& obj, Text* label) {
    if (auto* field = obj.GetComponent<InputField>()) {
        if (field->textComponent()) w.used.push_back(field->textComponent());
        if (field->placeholder()) w.used.push_back(field->placeholder());
        if (!field->text().empty() || !field->placeholder()) return field->text();
        return field->placeholder()->VisibleText();
    }
    if (!label || label->VisibleText().empty()) label = FreeLabelUnder(w, obj);
    if (!label) return {};
    w.used.push_back(label);
    return label->VisibleText();
}

Rect Intersect(const Rect& a, const Rect& b) {
    float x0 = std::max(a.xMin(), b.xMin()), y0 = std::max(a.yMin(), b.yMin());
    float x1 = std::min(a.xMax(), b.xMax()), y1 = std::min(a.yMax(), b.yMax());
    return {x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0)};
}

// Narrows clip to obj's rect when obj masks what lies below it.
void AddMask(std::optional<Rect>& clip, const GameObject& obj, const RectTransform* rect) {
    if (auto* mask = obj.GetComponent<RectMask2D>(); rect && mask && PointerDispatch::IsLive(*mask))
        clip = clip ? Intersect(*clip, rect->ScreenRect()) : rect->ScreenRect();
}

// Whether a node of that rect is seen through the masks above it (none: seen).
bool Seen(const std::optional<Rect>& clip, const RectTransform* rect) {
    if (!clip || !rect) return true;
    Rect inside = Intersect(*clip, rect->ScreenRect());
    return inside.width > 0 && inside.height > 0;
}

bool Clickable(Walk& w, GameObject& obj) {
    if (!w.full) return false;
    // One snapshot of the hit targets serves every pressable node of the listing.
    if (!w.hits) w.hits = &PointerDispatch::CurrentHits();
    return bool(PointerDispatch::CheckTap(obj, *w.hits));
}

// Whether obj handles presses (a click or a pointer going down), as a tap would find it.
bool Pressable(const GameObject& obj) {
    for (int i = 0; i < obj.componentCount(); ++i) {
        Component* c = obj.GetComponentAt(i);
        if ((ComponentType::Cast<IPointerClickHandler>(c) || ComponentType::Cast<IPointerDownHandler>(c)) &&
            PointerDispatch::IsLive(*c))
            return true;
    }
    return false;
}

// clip: the masks above obj, as far as any (a node wholly outside them is not seen).
void Visit(Walk& w, GameObject& obj, float alpha, std::optional<Rect> clip) {
    if (!obj.activeInHierarchy() || obj.IsDestroyed()) return;
    const std::size_t parentPath = w.path.size();
    if (w.full) {
        if (parentPath > 0) w.path += '/';
        w.path += obj.name();
    }
    if (!OnTheWay(w) || (alpha = CanvasGroup::Apply(obj, {alpha, true, true}).alpha) <= 0) {
        w.path.resize(parentPath);
        return;
    }
    auto* rect = ComponentType::Cast<RectTransform>(&obj.transform());
    AddMask(clip, obj, rect);
    // Only a control or a label is listed: whether a node is seen through the masks is worked out for
    // those alone.
    Text* const text = LiveText(obj);
    const bool pressable = Pressable(obj);
    const bool seen = (!text && !pressable) || Seen(clip, rect);
    if (w.masked && clip && text && text->VisibleText().find(w.maskedText) != std::string::npos)
        w.masked->push_back({text, seen});
    if (auto* popup = obj.GetComponent<PopupMarker>(); popup && PointerDispatch::IsLive(*popup))
        w.topPopup = &obj;
    const bool listed = !w.target || w.path.size() == w.target->size();
    if (pressable && seen) {
        if (listed) {
            std::string label = LabelOf(w, obj, text);
            w.lines.push_back({&obj, w.path, std::move(label), Clickable(w, obj), false});
            w.targetReached = w.target.has_value();
        }
    } else if (text && seen && listed) {
        // Whether the label of a control above took this text is known only to a whole listing.
        if (w.target) {
            w.targetNeedsAll = !text->VisibleText().empty();
            w.targetReached = w.targetNeedsAll;
        } else if (!Used(w, text)) {
            std::string shown = text->VisibleText();
            if (!shown.empty()) w.lines.push_back({&obj, w.path, std::move(shown), false, false});
        }
    }
    Transform& tr = obj.transform();
    for (int i = 0; i < tr.childCount() && !w.targetReached; ++i)
        Visit(w, tr.GetChild(i)->gameObject(), alpha, clip);
    w.path.resize(parentPath);
}

std::vector<UiNodeInfo> Listing(Walk& w) {
    std::vector<Canvas*> canvases;
    Canvas::RootCanvasesInDrawOrder(canvases);
    for (Canvas* c : canvases) Visit(w, c->gameObject(), 1.0f, std::nullopt);
    if (w.topPopup) {
        for (auto& line : w.lines)
            line.onTopPopup = line.object->transform().IsChildOf(w.topPopup->transform());
    }
    return std::move(w.lines);
}

// The walk of a listing from the root canvas down to one node: the alpha so far, whether it stopped (a
// canvas group faded it out), and whether a control it visited before could take a label below it.
struct Fade {
    float alpha = 1.0f;
    bool stopped = false;
    bool control = false;
};

void FadeDown(const GameObject& obj, const GameObject& root, Fade& fade) {
    if (&obj != &root) FadeDown(obj.transform().parent()->gameObject(), root, fade);
    if (fade.stopped) return;
    fade.alpha = CanvasGroup::Apply(obj, {fade.alpha, true, true}).alpha;
    fade.stopped = fade.alpha <= 0;
    fade.control = fade.control || (!fade.stopped && Pressable(obj));
}

}  // namespace

std::vector<UiNodeInfo> VisibleNodes(Detail detail) {
    Walk w;
    w.full = detail == Detail::Full;
    return Listing(w);
}

std::vector<UiNodeInfo> VisibleTexts(std::string_view text, std::vector<MaskedLabel>& masked) {
    masked.clear();
    Walk w;
    w.full = false;
    w.masked = &masked;
    w.maskedText = text;
    return Listing(w);
}

std::optional<UiNodeInfo> VisibleNode(std::string_view path) {
    Walk w;
    w.target = path;
    std::vector<Canvas*> canvases;
    Canvas::RootCanvasesInDrawOrder(canvases);
    for (Canvas* c : canvases) {
        if (w.targetReached) break;
        Visit(w, c->gameObject(), 1.0f, std::nullopt);
    }
    if (w.targetNeedsAll) {
        for (auto& node : VisibleNodes())
            if (node.path == path) return std::move(node);
        return std::nullopt;
    }
    if (w.lines.empty()) return std::nullopt;
    return std::move(w.lines.front());
}

bool Unlisted(const Text& label) {
    if (!PointerDispatch::IsLive(label)) return true;
    const Canvas* root = Canvas::RootCanvasOf(label.gameObject());
    if (!root) return true;
    Fade fade;
    FadeDown(label.gameObject(), root->gameObject(), fade);
    return fade.stopped && !fade.control;
}

bool UnderControl(GameObject& obj) {
    return PointerDispatch::FindHandler<IPointerClickHandler>(&obj) ||
           PointerDispatch::FindHandler<IPointerDownHandler>(&obj);
}

bool InsideMasks(const GameObject& obj) {
    std::optional<Rect> clip;
    for (const Transform* t = &obj.transform(); t != nullptr; t = t->parent())
        AddMask(clip, t->gameObject(), dynamic_cast<const RectTransform*>(t));
    return Seen(clip, dynamic_cast<const RectTransform*>(&obj.transform()));
}

GameObject* Find(std::string_view path) {
    return UiPath::Find(path);
}

TapResult Click(std::string_view path) {
    GameObject* node = Find(path);
    if (!node) return {false, "no such UI node"};
    return Click(*node);
}

TapResult Click(GameObject& node) {
    if (node.IsDestroyed()) return {false, "destroyed"};
    if (auto* button = node.GetComponent<Button>(); button && PointerDispatch::IsLive(*button))
        return button->Click();
    return PointerDispatch::Tap(node);
}

TapResult Type(std::string_view path, std::string_view text) {
    GameObject* node = Find(path);
    if (!node) return {false, "no such UI node"};
    auto* field = node->GetComponent<InputField>();
    if (!field) return {false, "not an input field"};
    // Focus it the way a player does: a tap on the field.
    TapResult tap = PointerDispatch::Tap(*node);
    if (!tap) return tap;
    if (!field->isFocused()) return {false, "does not take focus"};
    field->TypeText(text);
    field->DeactivateInputField();
    return tap;
}

}  // namespace hw::platform::UiQuery
