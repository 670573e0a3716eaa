/*
 * Owns the game objects and drives their components' callbacks through the frame. Hooks on the
 * current FrameLoop run Start and Update, then LateUpdate, then an end-of-frame pass that carries
 * out queued destroys, lets SceneManager act and compacts the call lists. Callbacks may create,
 * disable or destroy objects while a pass runs, so passes go by index, removed list entries turn
 * null until compaction, and shared life tokens tell whether a pointer still holds.
 */
#include "platform/engine/ObjectWorld.h"

#include <algorithm>
#include <exception>
#include <string>

#include "platform/engine/Application.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/Transform.h"
#include "platform/runtime/Log.h"

namespace hw::platform {
namespace {

// The place of a component that is not in a given call list.
constexpr std::size_t kNoIndex = static_cast<std::size_t>(-1);
// Bounds the rounds of destroys that callbacks may keep queueing within one pass.
constexpr int kMaxDestroyRounds = 16;

// A throwing callback is logged and the frame goes on, as the engine did.
template <class... A>
void Call(Component& c, void (Component::*method)(A...), A... args) {
    try {
        (c.*method)(args...);
    } catch (const std::exception& e) {
        Log::Error(e.what());
    } catch (...) {
        Log::Error("Unknown exception in a component callback");
    }
}

// Puts children before their parent: A with children B and C gives B, C, A. DestroyNow relies on
// this to free an object after everything below it.
void CollectPostOrder(GameObject& obj, std::vector<GameObject*>& out) {
    Transform& t = obj.transform();
    for (int i = 0; i < t.childCount(); ++i) CollectPostOrder(t.GetChild(i)->gameObject(), out);
    out.push_back(&obj);
}

}  // namespace

// The world calls the protected callbacks through this friend of Component.
struct ComponentCalls {
    static void Awake(Component& c) { Call(c, &Component::Awake); }
    static void OnEnable(Component& c) { Call(c, &Component::OnEnable); }
    static void OnDisable(Component& c) { Call(c, &Component::OnDisable); }
    static void Start(Component& c) { Call(c, &Component::Start); }
    static void Update(Component& c) { Call(c, &Component::Update); }
    static void LateUpdate(Component& c) { Call(c, &Component::LateUpdate); }
    static void OnDestroy(Component& c) { Call(c, &Component::OnDestroy); }
    static void OnApplicationQuit(Component& c) { Call(c, &Component::OnApplicationQuit); }
    static void OnTransformParentChanged(Component& c) { Call(c, &Component::OnTransformParentChanged); }
    static void OnTransformChildrenChanged(Component& c) { Call(c, &Component::OnTransformChildrenChanged); }
    static void OnApplicationPause(Component& c, bool v) { Call(c, &Component::OnApplicationPause, v); }
    static void OnApplicationFocus(Component& c, bool v) { Call(c, &Component::OnApplicationFocus, v); }
};

// --- the world and its loop --------------------------------------------------------------------------------

ObjectWorld::ObjectWorld() {
    // The persistent scene is held outside loaded_, so ActiveScene does not fall back on it and
    // removing loaded scenes leaves it alone.
    persistent_.reset(new Scene("DontDestroyOnLoad", -1, nextHandle_++, true));
    persistent_->loaded_ = true;
}

ObjectWorld& ObjectWorld::Instance() {
    // Never destroyed: components may still reach the world from static destructors.
    static ObjectWorld* world = new ObjectWorld();
    return *world;
}

ObjectWorld& ObjectWorld::Get() {
    ObjectWorld& world = Instance();
    // Rebinding on each access is how a new current loop gets noticed; Instance alone does not do
    // it.
    world.BindToCurrentLoop();
    return world;
}

void ObjectWorld::BindToCurrentLoop() {
    // Callbacks run by Clear can come back here through Get. Rebinding then would change loops, or
    // start a second Clear, in the middle of the teardown.
    if (resetting_) return;
    FrameLoop* current = FrameLoop::Current();
    if (loop_ && loopToken_.expired()) {
        // The loop we ran on is gone: that session is over. What its objects refer to may be gone as
        // well (a test's fixture), so they are freed without callbacks.
        loop_ = nullptr;
        Clear(false);
    }
    if (current == loop_) return;
    DetachFromLoop();
    loop_ = current;
    if (!loop_) return;
    // The hooks hold the token and the world only observes it. When the loop goes away with its
    // hooks the token expires, which reveals the loss without touching the dead loop.
    auto token = std::make_shared<int>(0);
    loopToken_ = token;
    hooks_[0] = loop_->AddHook(FramePhase::Update, [this, token] { RunUpdate(); });
    hooks_[1] = loop_->AddHook(FramePhase::LateUpdate, [this, token] { RunLateUpdate(); });
    hooks_[2] = loop_->AddHook(FramePhase::EndOfFrame, [this, token] { RunEndOfFrame(); });
}

void ObjectWorld::DetachFromLoop() {
    // Hooks are removed only while the token lives, since otherwise loop_ points to a loop that is
    // gone.
    if (loop_ && !loopToken_.expired())
        for (auto id : hooks_) loop_->RemoveHook(id);
    loop_ = nullptr;
    loopToken_.reset();
}

void ObjectWorld::Reset() {
    Clear(true);
}

// With callbacks, objects go through DestroyNow, loaded scenes before the persistent one; without,
// they are just marked dead and freed. Both ways end with no objects, a fresh persistent scene and
// no active scene.
void ObjectWorld::Clear(bool withCallbacks) {
    resetting_ = true;
    if (withCallbacks) {
        auto clearScene = [this](Scene& scene) {
            // Callbacks may add roots as fast as they go, and DestroyNow leaves a root in place
            // that is already being destroyed further up the call stack. The guard ends the loop
            // in both cases.
            for (int guard = 0; !scene.roots_.empty() && guard < 100000; ++guard)
                DestroyNow(scene.roots_.front()->gameObject_);
        };
        // A callback can put new objects into a scene that was already cleared, so the scenes are
        // gone over again until none are left or the rounds run out.
        for (int round = 0; round < kMaxDestroyRounds && !objects_.empty(); ++round) {
            for (std::size_t i = 0; i < loaded_.size(); ++i) clearScene(*loaded_[i]);
            clearScene(*persistent_);
        }
        for (auto& s : loaded_) s->DisposeAll();
        persistent_->DisposeAll();
    }
    // Whatever is left goes without callbacks.
    for (auto& obj : objects_) {
        // All life tokens go dead before the first object is freed, so a destructor that checks
        // one does not take a neighbour for alive.
        obj->life_->alive = false;
        for (auto& c : obj->components_) c->life_->alive = false;
    }
    while (!objects_.empty()) objects_.pop_back();
    // These lists hold raw pointers to what was just freed, so they must be emptied before another
    // pass runs.
    pending_.clear();
    processing_.clear();
    behaviours_.Clear();
    updaters_.Clear();
    lateUpdaters_.Clear();
    startsDue_ = false;
    TreeChanged();
    for (auto& s : loaded_) s->loaded_ = false;
    loaded_.clear();
    persistent_.reset(new Scene("DontDestroyOnLoad", -1, nextHandle_++, true));
    persistent_->loaded_ = true;
    active_ = nullptr;
    SceneManager::ResetState();
    Application::ResetState();
    resetting_ = false;
}

// --- objects and components --------------------------------------------------------------------------------

GameObject& ObjectWorld::NewObject(std::string name, Transform* parent, Transform* (*makeTransform)()) {
    // A dying parent is refused: the new object becomes a root of the active scene instead of
    // vanishing with that parent.
    if (parent && parent->gameObject_->destroying_) {
        Log::Error("Cannot create '" + name + "' under an object that is being destroyed");
        parent = nullptr;
    }
    std::unique_ptr<GameObject> owned(new GameObject(std::move(name)));
    GameObject& obj = *owned;
    // Records the object's place in objects_, which lets FreeObject remove it without a search.
    obj.worldIndex_ = objects_.size();
    objects_.push_back(std::move(owned));

    // ConstructingOwner names the new object while its Transform is constructed. The former value
    // is put back, so a construction around this one keeps its own owner.
    GameObject* saved = GameObject::ConstructingOwner();
    GameObject::ConstructingOwner() = &obj;
    Transform* t = makeTransform ? makeTransform() : new Transform();
    if (!makeTransform) t->typeId_ = ComponentType::Of<Transform>();
    GameObject::ConstructingOwner() = saved;
    // The Transform is the first component, and ReplaceTransform counts on finding it at index 0.
    obj.components_.emplace_back(t);
    obj.transform_ = t;
    t->Attach(parent, parent ? nullptr : &ActiveScene(), -1);
    TreeChanged(obj);
    // Set directly, without RefreshActive: the Transform is the only component so far, and it gets
    // no activation callbacks.
    obj.activeInHierarchy_ = obj.activeSelf_ && (!parent || parent->gameObject_->activeInHierarchy_);
    if (parent) NotifyChildrenChanged(*parent);
    return obj;
}

void ObjectWorld::Attach(GameObject& obj, std::unique_ptr<Component> component) {
    Component& c = *component;
    obj.components_.push_back(std::move(component));
    TreeChanged(obj);
    if (obj.destroying_) {
        // Added from a destroy callback: it goes with the object, without callbacks.
        c.destroying_ = c.teardown_ = c.destroyRequested_ = true;
        return;
    }
    // Registered before any callback, so that an Awake or OnEnable that destroys the component
    // finds list entries to remove. The component may therefore be gone when Attach returns.
    Register(c);
    RefreshComponent(c);
}

// Puts another Transform in the old one's place while the hierarchy stays as it was. Parent,
// children and the sibling list all point at the Transform, so each of them must be redirected
// before the old one is freed.
void ObjectWorld::ReplaceTransform(GameObject& obj, std::unique_ptr<Component> component) {
    auto* next = static_cast<Transform*>(component.get());
    Transform* old = obj.transform_;
    next->localPosition_ = old->localPosition_;
    next->localRotation_ = old->localRotation_;
    next->localScale_ = old->localScale_;
    next->parent_ = old->parent_;
    next->children_ = std::move(old->children_);
    for (Transform* child : next->children_) child->parent_ = next;
    next->Touch();
    // A root has no parent, so its siblings are the scene's roots. Replacing within the list keeps
    // the sibling order.
    auto& siblings = old->parent_ ? old->parent_->children_ : obj.scene_->roots_;
    std::replace(siblings.begin(), siblings.end(), old, next);
    obj.transform_ = next;
    ++treeVersion_;
    // UnderWatched climbs from the new Transform, so a mark on the old one needs its own test.
    if (old->watched_ || UnderWatched(next)) ++watchedVersion_;
    // Life references to the old Transform must read as dead before the reset below frees it.
    old->life_->alive = false;
    // next is the same object that component owns. Ownership is given up here so that
    // components_[0] becomes the sole owner.
    component.release();
    obj.components_[0].reset(next);
}

// --- destruction -------------------------------------------------------------------------------------------

void ObjectWorld::RequestDestroy(GameObject* obj) {
    // This only queues: the object stays in the tree until ProcessDestroys, and the flag turns a
    // repeated request into nothing.
    if (!obj || obj->destroyRequested_) return;
    obj->destroyRequested_ = true;
    SubtreeChanged(*obj);
    // The life token travels with the pointer, so ProcessDestroys can tell that the object was
    // freed earlier without touching it.
    pending_.push_back({obj, nullptr, obj->life_});
}

void ObjectWorld::RequestDestroy(Component* component) {
    if (!component || component->destroyRequested_) return;
    if (component->isTransform_) {
        Log::Error("Cannot destroy the Transform of '" + component->gameObject_->name_ +
                   "'; destroy the object instead");
        return;
    }
    component->destroyRequested_ = true;
    TreeChanged(*component->gameObject_);
    pending_.push_back({nullptr, component, component->life_});
}

// Tears down a whole subtree at once: mark everything, run the callbacks, detach, then free. An
// object already marked is left to the call that marked it, so a callback that destroys it again
// has no effect.
void ObjectWorld::DestroyNow(GameObject* obj) {
    if (!obj || obj->destroying_) return;
    std::vector<GameObject*> doomed;
    CollectPostOrder(*obj, doomed);
    SubtreeChanged(*obj);
    for (GameObject* g : doomed) {
        // The entire subtree is marked before the first callback runs, so no callback sees part of
        // it as staying.
        g->destroying_ = g->destroyRequested_ = true;
        for (auto& c : g->components_) {
            if (c->destroying_) continue;  // already on its way out by itself
            c->destroying_ = c->teardown_ = c->destroyRequested_ = true;
        }
    }
    // Children first: every OnDisable, then every OnDestroy. The subtree cannot change meanwhile:
    // reparenting into or out of a dying object is refused.
    for (GameObject* g : doomed)
        for (std::size_t i = 0; i < g->components_.size(); ++i) {
            // Looked up by index each time, because a callback may add a component and make the
            // vector reallocate.
            Component& c = *g->components_[i];
            // teardown_ is missing on a component that was already being destroyed by itself; that
            // call runs its callbacks. One that a callback adds now has teardown_ but was never
            // live, so it gets none.
            if (!c.teardown_ || !c.live_) continue;
            c.live_ = false;
            RefreshReady(c);
            ComponentCalls::OnDisable(c);
        }
    for (GameObject* g : doomed)
        for (std::size_t i = 0; i < g->components_.size(); ++i) {
            Component& c = *g->components_[i];
            // OnDestroy pairs with Awake: a component whose object was never active gets neither.
            if (c.teardown_ && c.awoken_ && !c.isTransform_) ComponentCalls::OnDestroy(c);
        }
    // Read before the detach, as the parent is told only after the subtree is gone.
    Transform* parent = obj->transform_->parent_;
    obj->transform_->Detach();
    for (GameObject* g : doomed) {
        for (auto& c : g->components_) {
            // The token goes dead first, then the list entries become null, so neither outlives
            // the component as a usable pointer.
            c->life_->alive = false;
            Unregister(*c);
        }
        g->life_->alive = false;
        FreeObject(g);
    }
    if (parent && !parent->gameObject_->destroying_) NotifyChildrenChanged(*parent);
}

void ObjectWorld::DestroyNow(Component* component) {
    if (!component || component->destroying_) return;
    if (component->isTransform_) {
        RequestDestroy(component);  // logs the refusal
        return;
    }
    GameObject& obj = *component->gameObject_;
    auto objLife = obj.life_;
    component->destroying_ = component->destroyRequested_ = true;
    TreeChanged(obj);
    if (component->live_) {
        component->live_ = false;
        RefreshReady(*component);
        ComponentCalls::OnDisable(*component);
    }
    if (component->awoken_) ComponentCalls::OnDestroy(*component);
    // A callback may have destroyed the whole object, and this component with it.
    if (!objLife->alive || obj.destroying_) return;
    component->life_->alive = false;
    Unregister(*component);
    // Searched for only now, since callbacks may have added or removed components and shifted its
    // place.
    auto it = std::find_if(obj.components_.begin(), obj.components_.end(),
                           [&](const std::unique_ptr<Component>& c) { return c.get() == component; });
    if (it != obj.components_.end()) obj.components_.erase(it);
}

// Fills the gap with the last object, so the order of objects_ is not kept. Freeing index 1 of 4
// moves the object from index 3 to 1 and updates its worldIndex_.
void ObjectWorld::FreeObject(GameObject* obj) {
    std::size_t index = obj->worldIndex_;
    if (index != objects_.size() - 1) {
        std::swap(objects_[index], objects_.back());
        objects_[index]->worldIndex_ = index;
    }
    objects_.pop_back();
}

// --- activation --------------------------------------------------------------------------------------------

void ObjectWorld::MakePersistent(GameObject* obj) {
    if (!obj || obj->destroying_) return;
    // It is the root that moves, so the whole tree around obj becomes persistent with it.
    Transform& root = obj->transform_->root();
    if (root.gameObject_->scene_ == persistent_.get()) return;
    SubtreeChanged(*root.gameObject_);
    root.Detach();
    root.Attach(nullptr, persistent_.get(), -1);
}

// Works in two steps: first activeInHierarchy_ is settled for the subtree, then the components are
// refreshed. Callbacks thus see a finished state, and the weak references skip objects that an
// earlier callback destroyed.
void ObjectWorld::RefreshActive(GameObject& obj) {
    std::vector<WeakRef<GameObject>> changed;
    bool watched = false;  // among the objects changed
    auto visit = [&](auto& self, GameObject& g) -> void {
        Transform* parent = g.transform_->parent_;
        bool active = g.activeSelf_ && !g.suspended_ && (!parent || parent->gameObject_->activeInHierarchy_);
        // Switching on A while its child B is switched off leaves B false as before, so nothing
        // under B is visited.
        if (active == g.activeInHierarchy_ && &g != &obj) return;  // nothing below changes either
        if (active != g.activeInHierarchy_) {
            g.activeInHierarchy_ = active;
            changed.emplace_back(&g);
            watched = watched || g.transform_->watched_;
        }
        for (Transform* child : g.transform_->children_) self(self, *child->gameObject_);
    };
    visit(visit, obj);
    // Every object changed lies below obj, along a line of changed ones.
    if (!changed.empty()) {
        ++treeVersion_;
        if (watched || UnderWatched(obj.transform_)) ++watchedVersion_;
    }
    for (auto& ref : changed) {
        for (std::size_t i = 0; ref.IsAlive() && i < ref.Get()->components_.size(); ++i)
            RefreshComponent(*ref.Get()->components_[i]);
    }
}

// Brings a component in line with its object. Awake runs once, when the object is first active,
// even if the component is disabled; after that, OnEnable or OnDisable runs only when the combined
// state flips.
void ObjectWorld::RefreshComponent(Component& c) {
    if (c.isTransform_ || c.destroying_) return;
    GameObject& obj = *c.gameObject_;
    if (!c.awoken_) {
        if (!obj.activeInHierarchy_) return;
        c.awoken_ = true;
        // Awake may destroy the component, so the token is copied beforehand and checked before c
        // is touched again.
        auto life = c.life_;
        ComponentCalls::Awake(c);
        if (!life->alive || c.destroying_) return;
    }
    bool live = c.enabled_ && obj.activeInHierarchy_;
    if (live == c.live_) return;
    // Stored before the callback, so a refresh triggered from within it finds the state up to date
    // and does not call again.
    c.live_ = live;
    RefreshReady(c);
    TreeChanged(obj);
    // Start waits for the next RunUpdate. The flag spares that pass a scan of the behaviours when
    // nothing is due.
    if (live && !c.started_) startsDue_ = true;
    if (live)
        ComponentCalls::OnEnable(c);
    else
        ComponentCalls::OnDisable(c);
}

// --- tree changes ------------------------------------------------------------------------------------------

void ObjectWorld::TreeChanged(const GameObject& obj) {
    // treeVersion_ rises with each change reported here, watchedVersion_ only when the object or
    // one of its ancestors is watched.
    ++treeVersion_;
    if (UnderWatched(obj.transform_)) ++watchedVersion_;
}

void ObjectWorld::SubtreeChanged(const GameObject& root, const Transform* formerParent) {
    ++treeVersion_;
    // A whole subtree can matter to a watched Transform above it, above its former place or inside
    // it. The two climbs come first, as the last test may visit every descendant.
    if (UnderWatched(root.transform_) || UnderWatched(formerParent) || HoldsWatched(*root.transform_))
        ++watchedVersion_;
}

bool ObjectWorld::UnderWatched(const Transform* t) {
    for (; t; t = t->parent_)
        if (t->watched_) return true;
    return false;
}

bool ObjectWorld::HoldsWatched(const Transform& t) {
    if (t.watched_) return true;
    for (const Transform* child : t.children_)
        if (HoldsWatched(*child)) return true;
    return false;
}

// Descendants are told as well, since their chain of ancestors changed too. Components that are
// not awake yet, or are being destroyed, are passed over.
void ObjectWorld::NotifyParentChanged(Transform& moved) {
    auto visit = [](auto& self, Transform& t) -> void {
        GameObject& g = *t.gameObject_;
        for (std::size_t i = 0; i < g.components_.size(); ++i) {
            Component& c = *g.components_[i];
            if (c.awoken_ && !c.destroying_) ComponentCalls::OnTransformParentChanged(c);
        }
        for (std::size_t i = 0; i < t.children_.size(); ++i) self(self, *t.children_[i]);
    };
    visit(visit, moved);
}

void ObjectWorld::NotifyChildrenChanged(Transform& parent) {
    GameObject& g = *parent.gameObject_;
    for (std::size_t i = 0; i < g.components_.size(); ++i) {
        Component& c = *g.components_[i];
        if (c.awoken_ && !c.destroying_) ComponentCalls::OnTransformChildrenChanged(c);
    }
}

// --- the call lists ----------------------------------------------------------------------------------------

void ObjectWorld::CallList::Add(Component& c, std::size_t Component::*place) {
    // place selects the member holding the component's index, so the same code serves all three
    // lists. items and ready stay parallel: one index addresses both.
    c.*place = items.size();
    items.push_back(&c);
    ready.push_back(c.started_ && c.live_);
}

// Leaves a hole instead of erasing, because a pass may be walking the list and a shift would make
// it skip a component.
void ObjectWorld::CallList::Remove(Component& c, std::size_t Component::*place) {
    if (c.*place == kNoIndex) return;
    items[c.*place] = nullptr;
    ready[c.*place] = 0;
    c.*place = kNoIndex;
    holes = true;
}

// Closes the holes in order: A, null, C becomes A, C, and C's place goes from 2 to 1. It must not
// run during a pass, whose index and count would no longer fit.
void ObjectWorld::CallList::Compact(std::size_t Component::*place) {
    if (!holes) return;
    std::erase(items, nullptr);
    ready.resize(items.size());
    for (std::size_t i = 0; i < items.size(); ++i) {
        items[i]->*place = i;
        // Computed afresh, since ready was only cut to length and its values did not move along
        // with items.
        ready[i] = items[i]->started_ && items[i]->live_;
    }
    holes = false;
}

void ObjectWorld::CallList::Clear() {
    items.clear();
    ready.clear();
    holes = false;
}

void ObjectWorld::Register(Component& c) {
    if (c.isTransform_) return;
    behaviours_.Add(c, &Component::registryIndex_);
    if (c.updates_) updaters_.Add(c, &Component::updateIndex_);
    if (c.lateUpdates_) lateUpdaters_.Add(c, &Component::lateUpdateIndex_);
}

void ObjectWorld::RefreshReady(const Component& c) {
    // ready copies started_ && live_ into a compact array, so this must follow each change to
    // either flag.
    const unsigned char ready = c.started_ && c.live_;
    if (c.updateIndex_ != kNoIndex) updaters_.ready[c.updateIndex_] = ready;
    if (c.lateUpdateIndex_ != kNoIndex) lateUpdaters_.ready[c.lateUpdateIndex_] = ready;
}

void ObjectWorld::Unregister(Component& c) {
    behaviours_.Remove(c, &Component::registryIndex_);
    updaters_.Remove(c, &Component::updateIndex_);
    lateUpdaters_.Remove(c, &Component::lateUpdateIndex_);
}

void ObjectWorld::CompactBehaviours() {
    behaviours_.Compact(&Component::registryIndex_);
    updaters_.Compact(&Component::updateIndex_);
    lateUpdaters_.Compact(&Component::lateUpdateIndex_);
}

// --- the frame's phases ------------------------------------------------------------------------------------

void ObjectWorld::RunUpdate() {
    // Components added during this pass start and update from the next frame.
    const std::size_t count = behaviours_.items.size();
    const std::size_t updating = updaters_.items.size();
    if (startsDue_) {
        // Cleared before the scan: if a Start enables a component the scan has already passed, the
        // flag is set again and the next frame starts it.
        startsDue_ = false;
        for (std::size_t i = 0; i < count; ++i) {
            Component* c = behaviours_.items[i];
            if (c && !c->started_ && c->live_) {
                c->started_ = true;
                // Marks the component ready at once, so its first Update can follow in this same
                // frame.
                RefreshReady(*c);
                ComponentCalls::Start(*c);
            }
        }
    }
    for (std::size_t i = 0; i < updating; ++i) {
        if (!updaters_.ready[i]) continue;
        Component* c = updaters_.items[i];
        if (c && c->started_ && c->live_) ComponentCalls::Update(*c);
    }
}

void ObjectWorld::RunLateUpdate() {
    // Components added during Update are counted here, but they have not started, so ready keeps
    // them out until the next frame.
    const std::size_t count = lateUpdaters_.items.size();
    for (std::size_t i = 0; i < count; ++i) {
        if (!lateUpdaters_.ready[i]) continue;
        Component* c = lateUpdaters_.items[i];
        if (c && c->started_ && c->live_) ComponentCalls::LateUpdate(*c);
    }
}

void ObjectWorld::RunEndOfFrame() {
    // Queued destroys come before the scene work, and compaction comes last to close the holes
    // both leave behind.
    ProcessDestroys();
    SceneManager::ProcessEndOfFrame();
    CompactBehaviours();
}

void ObjectWorld::ProcessDestroys() {
    for (int round = 0; round < kMaxDestroyRounds && !pending_.empty(); ++round) {
        // The swap leaves pending_ empty, so requests made by callbacks form the next round
        // instead of growing the list being walked. What remains after the last round waits for
        // the next frame.
        processing_.swap(pending_);
        for (auto& p : processing_) {
            if (!p.life->alive) continue;
            if (p.obj)
                DestroyNow(p.obj);
            else
                DestroyNow(p.component);
        }
        processing_.clear();
    }
}

// --- scenes and application messages -----------------------------------------------------------------------

Scene& ObjectWorld::ActiveScene() {
    // With no scene loaded, an unnamed one is added, so a new root object has a scene to go to.
    if (!active_) {
        if (loaded_.empty()) {
            Scene& scene = AddScene("", -1);
            scene.loaded_ = true;
        }
        active_ = loaded_.front().get();
    }
    return *active_;
}

Scene& ObjectWorld::AddScene(std::string name, int buildIndex) {
    TreeChanged();
    loaded_.push_back(std::unique_ptr<Scene>(new Scene(std::move(name), buildIndex, nextHandle_++, false)));
    return *loaded_.back();
}

std::unique_ptr<Scene> ObjectWorld::RemoveScene(Scene& scene) {
    scene.loaded_ = false;
    for (int guard = 0; !scene.roots_.empty() && guard < 100000; ++guard)
        DestroyNow(scene.roots_.front()->gameObject_);
    scene.DisposeAll();
    // Ownership passes to the caller, so the scene object survives its removal for as long as the
    // caller keeps it. The result is null when the scene was not in loaded_.
    std::unique_ptr<Scene> owned;
    auto it = std::find_if(loaded_.begin(), loaded_.end(), [&](const auto& s) { return s.get() == &scene; });
    if (it != loaded_.end()) {
        owned = std::move(*it);
        loaded_.erase(it);
        TreeChanged();
    }
    // active_ must not keep pointing at the removed scene; the first remaining one takes over, or
    // null makes ActiveScene choose later.
    if (active_ == &scene) active_ = loaded_.empty() ? nullptr : loaded_.front().get();
    return owned;
}

void ObjectWorld::Broadcast(AppMessage message, bool value) {
    const std::size_t count = behaviours_.items.size();
    for (std::size_t i = 0; i < count; ++i) {
        Component* c = behaviours_.items[i];
        // Unlike Update, this also reaches components that are disabled or not yet started, as
        // long as they are awake and their object is active.
        if (!c || !c->awoken_ || c->destroying_ || !c->gameObject_->activeInHierarchy_) continue;
        switch (message) {
            case AppMessage::Pause:
                ComponentCalls::OnApplicationPause(*c, value);
                break;
            case AppMessage::Focus:
                ComponentCalls::OnApplicationFocus(*c, value);
                break;
            case AppMessage::Quit:
                ComponentCalls::OnApplicationQuit(*c);
                break;
        }
    }
}

}  // namespace hw::platform
