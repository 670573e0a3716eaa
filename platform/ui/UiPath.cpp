/*
 * Converts between UI objects and slash-joined paths: Of climbs the parents and joins their names
 * in reverse, Find picks root canvases by the first name and descends from there. Names may
 * repeat, so Find returns the first object that matches the path, not necessarily the one Of was
 * given.
 */
#include "platform/ui/UiPath.h"

#include <vector>

#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasRegistry.h"

namespace hw::platform::UiPath {
namespace {

GameObject* Descend(GameObject& from, std::string_view rest) {
    // The path is used up, so this object is the match; "A/" therefore finds the same as "A".
    if (rest.empty()) return &from;
    std::size_t slash = rest.find('/');
    std::string_view name = rest.substr(0, slash);
    std::string_view tail = slash == std::string_view::npos ? std::string_view{} : rest.substr(slash + 1);
    Transform& t = from.transform();
    for (int i = 0; i < t.childCount(); ++i) {
        GameObject& child = t.GetChild(i)->gameObject();
        if (child.name() != name || child.IsDestroyed()) continue;
        // A dead end moves on to the next sibling of that name: with two "Panel" children,
        // "Panel/Ok" is found even if only the second holds "Ok".
        if (GameObject* found = Descend(child, tail)) return found;
    }
    return nullptr;
}

}  // namespace

std::string Of(const GameObject& obj) {
    // From the root canvas down (the whole chain when the object is on no canvas).
    const Canvas* canvas = Canvas::RootCanvasOf(obj);
    const Transform* stop = canvas ? &canvas->transform() : nullptr;
    std::vector<const std::string*> names;
    for (const Transform* t = &obj.transform(); t; t = t->parent()) {
        names.push_back(&t->gameObject().name());
        // Tested after the push, so the root canvas's own name is part of the path.
        if (t == stop) break;
    }
    std::string path;
    for (auto it = names.rbegin(); it != names.rend(); ++it) {
        if (!path.empty()) path += '/';
        path += **it;
    }
    return path;
}

GameObject* Find(std::string_view path) {
    std::size_t slash = path.find('/');
    std::string_view root = path.substr(0, slash);
    std::string_view rest = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
    // Reused between calls: the lookup runs no game code, so nothing re-enters it.
    static std::vector<Canvas*> canvases;
    CanvasRegistry::RootCanvasesNamed(root, canvases);
    GameObject* found = nullptr;
    for (std::size_t i = 0; i < canvases.size() && !found; ++i)
        found = Descend(canvases[i]->gameObject(), rest);
    // Drops the pointers so that none outlives its canvas in the static list.
    canvases.clear();
    return found;
}

}  // namespace hw::platform::UiPath
