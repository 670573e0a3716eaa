/*
 * Connects objects and components to ObjectWorld, which carries out creation, attaching,
 * activation and destruction, while the walks over components and the tree run here. A walker
 * takes a plain function and a context pointer, and a visitor's true is passed back through each
 * level to end the whole walk. A component learns its owner from a static slot that must be filled
 * before its constructor runs.
 */
#include "platform/engine/GameObject.h"

#include <cstdio>
#include <cstdlib>

#include "platform/engine/ObjectWorld.h"
#include "platform/engine/Transform.h"

namespace hw::platform {

// ---- Component ----

Component::Component() : gameObject_(GameObject::ConstructingOwner()), life_(std::make_shared<ObjectLife>()) {
    // The accessors below dereference gameObject_ unchecked, so a component without an owner must
    // not come into being.
    if (!gameObject_) {
        std::fprintf(stderr, "A Component can only be created by GameObject::AddComponent\n");
        std::abort();
    }
}

Component::~Component() {
    // Runs after the destructor of the derived class, during which the token still reads alive.
    life_->alive = false;
}

Transform& Component::transform() const {
    return *gameObject_->transform_;
}

const std::string& Component::name() const {
    return gameObject_->name_;
}

void Component::SetEnabled(bool enabled) {
    // A transform cannot be disabled, and setting the same value again leaves the tree version
    // alone.
    if (enabled_ == enabled || isTransform_) return;
    enabled_ = enabled;
    ObjectWorld& world = ObjectWorld::Get();
    world.TreeChanged(*gameObject_);
    world.RefreshComponent(*this);
}

bool Component::isActiveAndEnabled() const {
    // A transform has no enabled state of its own to weigh, so its object's state is the whole
    // answer.
    if (isTransform_) return gameObject_->activeInHierarchy_;
    return live_;
}

// ---- GameObject ----

GameObject::GameObject(std::string name) : name_(std::move(name)), life_(std::make_shared<ObjectLife>()) {}

GameObject::~GameObject() {
    // Marked dead first, so the destructors of the components already see their object as gone.
    // They are popped singly because a vector promises no order when it destroys its elements.
    life_->alive = false;
    // Reverse order of adding: the Transform goes last.
    while (!components_.empty()) components_.pop_back();
}

// One slot for the process, so components must be built on one thread. AddComponent saves and
// restores it, which lets a component's constructor add components to other objects.
GameObject*& GameObject::ConstructingOwner() {
    static GameObject* owner = nullptr;
    return owner;
}

GameObject& GameObject::Create(std::string name, Transform* parent) {
    return ObjectWorld::Get().NewObject(std::move(name), parent, nullptr);
}

GameObject& GameObject::CreateInternal(std::string name, Transform* parent, Transform* (*makeTransform)()) {
    return ObjectWorld::Get().NewObject(std::move(name), parent, makeTransform);
}

void GameObject::AttachComponent(std::unique_ptr<Component> component) {
    ObjectWorld::Get().Attach(*this, std::move(component));
}

void GameObject::ReplaceTransform(std::unique_ptr<Component> transform) {
    ObjectWorld::Get().ReplaceTransform(*this, std::move(transform));
}

void GameObject::SetActive(bool active) {
    if (activeSelf_ == active || destroying_) return;
    activeSelf_ = active;
    ObjectWorld::Get().RefreshActive(*this);
}

void GameObject::Destroy(GameObject* obj) {
    ObjectWorld::Get().RequestDestroy(obj);
}
void GameObject::Destroy(Component* component) {
    ObjectWorld::Get().RequestDestroy(component);
}
void GameObject::DestroyImmediate(GameObject* obj) {
    ObjectWorld::Get().DestroyNow(obj);
}
void GameObject::DestroyImmediate(Component* component) {
    ObjectWorld::Get().DestroyNow(component);
}
void GameObject::DontDestroyOnLoad(GameObject* obj) {
    ObjectWorld::Get().MakePersistent(obj);
}

bool GameObject::VisitComponents(void* context, Visitor visitor) const {
    // Indexed, with the size read again each turn, so a visitor that adds a component does not
    // invalidate the loop.
    for (std::size_t i = 0; i < components_.size(); ++i) {
        Component* c = components_[i].get();
        if (!c->destroying_ && visitor(context, c)) return true;
    }
    return false;
}

bool GameObject::VisitInParents(bool includeInactive, void* context, Visitor visitor) const {
    for (const Transform* t = transform_; t; t = t->parent_) {
        // An inactive object is passed over but does not end the climb: an active parent above it
        // is still visited.
        const GameObject& g = *t->gameObject_;
        if ((includeInactive || g.activeInHierarchy_) && g.VisitComponents(context, visitor)) return true;
    }
    return false;
}

bool GameObject::VisitInChildren(bool includeInactive, void* context, Visitor visitor) const {
    // One test prunes the whole subtree, since nothing below an inactive object is active in the
    // hierarchy.
    if (!includeInactive && !activeInHierarchy_) return false;
    if (VisitComponents(context, visitor)) return true;
    for (std::size_t i = 0; i < transform_->children_.size(); ++i)
        if (transform_->children_[i]->gameObject_->VisitInChildren(includeInactive, context, visitor))
            return true;
    return false;
}

bool GameObject::VisitAllObjects(bool includeInactive, void* context, Visitor visitor) {
    ObjectWorld& world = ObjectWorld::Get();
    auto visitScene = [&](const Scene& scene) {
        for (std::size_t i = 0; i < scene.roots_.size(); ++i)
            if (scene.roots_[i]->gameObject_->VisitInChildren(includeInactive, context, visitor)) return true;
        return false;
    };
    // The persistent set comes last, so a search for the first match prefers objects in loaded
    // scenes.
    for (std::size_t i = 0; i < world.LoadedScenes().size(); ++i)
        if (visitScene(*world.LoadedScenes()[i])) return true;
    return visitScene(world.PersistentScene());
}

std::uint64_t GameObject::TreeVersion() {
    return ObjectWorld::Get().TreeVersion();
}

std::uint64_t GameObject::CurrentTreeVersion() {
    return ObjectWorld::Instance().TreeVersion();
}

std::uint64_t GameObject::WatchedTreeVersion() {
    return ObjectWorld::Get().WatchedTreeVersion();
}

namespace {
GameObject* FindActiveByName(Transform& t, std::string_view name) {
    GameObject& g = t.gameObject();
    if (!g.activeInHierarchy()) return nullptr;
    // The object is tested before its children, so a parent wins over a descendant of the same
    // name.
    if (g.name() == name) return &g;
    for (int i = 0; i < t.childCount(); ++i)
        if (GameObject* found = FindActiveByName(*t.GetChild(i), name)) return found;
    return nullptr;
}
}  // namespace

GameObject* GameObject::Find(std::string_view path) {
    ObjectWorld& world = ObjectWorld::Get();
    bool rooted = !path.empty() && path.front() == '/';
    if (rooted) path.remove_prefix(1);
    // Taken after the leading slash is gone, so "/Canvas" has no slash left and matches roots
    // only, while plain "Canvas" is searched at any depth.
    std::size_t slash = path.find('/');
    auto searchScene = [&](Scene& scene) -> GameObject* {
        for (std::size_t i = 0; i < scene.roots_.size(); ++i) {
            Transform& root = *scene.roots_[i];
            if (slash == std::string_view::npos && !rooted) {
                if (GameObject* found = FindActiveByName(root, path)) return found;
                continue;
            }
            std::string_view first = path.substr(0, slash);
            // Roots may share a name: when the rest of the path fails under one, the next is
            // tried. "Canvas/Popup/Close" matches "Canvas" here and hands "Popup/Close" to the
            // root's Find.
            if (root.gameObject().name() != first) continue;
            Transform* t = slash == std::string_view::npos ? &root : root.Find(path.substr(slash + 1));
            // Testing the final object is enough, as being active in the hierarchy covers its
            // parents too.
            if (t && t->gameObject().activeInHierarchy()) return &t->gameObject();
        }
        return nullptr;
    };
    for (std::size_t i = 0; i < world.LoadedScenes().size(); ++i)
        if (GameObject* found = searchScene(*world.LoadedScenes()[i])) return found;
    return searchScene(world.PersistentScene());
}

}  // namespace hw::platform
