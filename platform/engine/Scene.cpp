/*
 * Gives bounds-checked and snapshot access to a scene's root objects, and drains the disposables
 * tied to its lifetime. Roots are raw Transform pointers, so nothing here creates or destroys
 * them.
 */
#include "platform/engine/Scene.h"

#include <utility>

#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"

namespace hw::platform {

Scene::Scene(std::string name, int buildIndex, int handle, bool persistent)
    : name_(std::move(name)), buildIndex_(buildIndex), handle_(handle), persistent_(persistent) {}

Scene::~Scene() = default;

GameObject* Scene::GetRoot(int index) const {
    if (index < 0 || index >= rootCount()) return nullptr;
    return &roots_[static_cast<std::size_t>(index)]->gameObject();
}

std::vector<GameObject*> Scene::GetRootGameObjects() const {
    std::vector<GameObject*> out;
    out.reserve(roots_.size());
    for (Transform* t : roots_) out.push_back(&t->gameObject());
    return out;
}

void Scene::AddDisposable(std::shared_ptr<IDisposable> disposable) {
    if (disposable) disposables_.push_back(std::move(disposable));
}

void Scene::DisposeAll() {
    // Disposing may add more (a scope releasing its children): keep going until none is left.
    while (!disposables_.empty()) {
        // The list is moved to a local first, so an AddDisposable call made inside Dispose appends
        // to the emptied member and not to the vector being iterated.
        auto batch = std::move(disposables_);
        disposables_.clear();
        for (auto& d : batch) d->Dispose();
    }
}

}  // namespace hw::platform
