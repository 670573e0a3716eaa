#include "platform/ui/UiPath.h"

#include <vector>

#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/ui/Canvas.h"

namespace hw::platform::UiPath {
namespace {

GameObject* Descend(GameObject& from, std::string_view rest) {
    if (rest.empty()) return &from;
    std::size_t slash = rest.find('/');
    std::string_view name = rest.substr(0, slash);
    std::string_view tail = slash == std::string_view::npos ? std::string_view{} : rest.substr(slash + 1);
    Transform& t = from.transform();
    for (int i = 0; i < t.childCount(); ++i) {
        GameObject& child = t.GetChild(i)->gameObject();
        if (child.name() != name || child.IsDestroyed()) continue;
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
    struct Context {
        std::string_view root, rest;
        GameObject* found = nullptr;
    } context{root, rest};
    GameObject::VisitAllObjects(true, &context, [](void* ctx, Component* c) {
        auto* canvas = dynamic_cast<Canvas*>(c);
        auto& k = *static_cast<Context*>(ctx);
        if (!canvas || canvas->IsDestroyed() || !canvas->isRootCanvas() ||
            canvas->gameObject().name() != k.root)
            return false;
        k.found = Descend(canvas->gameObject(), k.rest);
        return k.found != nullptr;
    });
    return context.found;
}

}  // namespace hw::platform::UiPath
