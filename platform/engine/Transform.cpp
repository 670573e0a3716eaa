/*
 * Keeps a tree of poses. Local position, rotation and scale are what is stored; world values are
 * derived through the parents, with position and rotation cached until they no longer hold. A
 * transform sits in its parent's children_ or, without a parent, in its scene's roots_, and Detach
 * and Attach keep that list in step with parent_. SetParent and SetSiblingIndex change the tree
 * first and tell ObjectWorld afterwards.
 */
#include "platform/engine/Transform.h"

#include <algorithm>

#include "platform/engine/ObjectWorld.h"
#include "platform/engine/Scene.h"
#include "platform/runtime/Log.h"

namespace hw::platform {
namespace {

float SafeDiv(float a, float b) {
    // A scale of 0 cannot be undone, so that axis becomes 0 rather than infinity or NaN.
    return b == 0 ? 0.0f : a / b;
}
Vector3 InverseScale(Vector3 v, Vector3 s) {
    return {SafeDiv(v.x, s.x), SafeDiv(v.y, s.y), SafeDiv(v.z, s.z)};
}

}  // namespace

Transform::Transform() {
    isTransform_ = true;
}

Transform::~Transform() = default;

Vector3 Transform::position() const {
    if (!parent_) return localPosition_;
    // A root's local position is its world position and needs no cache. Otherwise the value is
    // worked out again only when Holds rejects its stamp, and is then stamped anew.
    if (!Holds(positionAt_)) {
        worldPosition_ = parent_->TransformPoint(localPosition_);
        positionAt_ = ++clock_;
    }
    return worldPosition_;
}

void Transform::SetPosition(Vector3 p) {
    // Under an unrotated parent at x 10 with scale 2, world x 14 is stored as local x 2.
    SetLocalPosition(parent_ ? parent_->InverseTransformPoint(p) : p);
}

Quaternion Transform::rotation() const {
    if (!parent_) return localRotation_;
    if (!Holds(rotationAt_)) {
        worldRotation_ = parent_->rotation() * localRotation_;
        rotationAt_ = ++clock_;
    }
    return worldRotation_;
}

void Transform::SetRotation(Quaternion q) {
    // World rotation is parent * local, so the parent's inverse goes on the left. Normalising
    // keeps rounding errors from building up.
    SetLocalRotation(parent_ ? (parent_->rotation().Inverse() * q).Normalized() : q);
}

void Transform::SetPositionAndRotation(Vector3 p, Quaternion q) {
    SetPosition(p);
    SetRotation(q);
}

Vector3 Transform::lossyScale() const {
    // Scales multiply axis by axis and ignore rotation, so the result is approximate beneath a
    // rotated child of an unevenly scaled parent.
    return parent_ ? Vector3::Scale(parent_->lossyScale(), localScale_) : localScale_;
}

Transform& Transform::root() {
    Transform* t = this;
    while (t->parent_) t = t->parent_;
    return *t;
}

// A transform counts as a child of itself, which SetParent relies on to refuse both cases with one
// test.
bool Transform::IsChildOf(const Transform& ancestor) const {
    for (const Transform* t = this; t; t = t->parent_)
        if (t == &ancestor) return true;
    return false;
}

Transform* Transform::GetChild(int index) const {
    if (index < 0 || index >= childCount()) return nullptr;
    return children_[static_cast<std::size_t>(index)];
}

// Leaves the transform in no list while its object keeps its scene_, so Attach has to follow.
void Transform::Detach() {
    auto& siblings = parent_ ? parent_->children_ : gameObject_->scene_->roots_;
    auto it = std::find(siblings.begin(), siblings.end(), this);
    if (it != siblings.end()) siblings.erase(it);
    parent_ = nullptr;
    Touch();
}

// Expects a detached transform, as it does not look for an old entry. A parent's scene overrides
// the one passed in; without a parent, scene must not be null. An index that is negative or past
// the end appends.
void Transform::Attach(Transform* parent, Scene* scene, int index) {
    parent_ = parent;
    Touch();
    if (parent) scene = parent->gameObject_->scene_;
    auto& siblings = parent ? parent->children_ : scene->roots_;
    if (index < 0 || index >= static_cast<int>(siblings.size()))
        siblings.push_back(this);
    else
        siblings.insert(siblings.begin() + index, this);
    if (gameObject_->scene_ != scene) {
        // Each object holds its own scene pointer, so a move to another scene has to visit the
        // whole subtree.
        auto visit = [scene](auto& self, Transform& t) -> void {
            t.gameObject_->scene_ = scene;
            for (Transform* child : t.children_) self(self, *child);
        };
        visit(visit, *this);
    }
}

void Transform::SetParent(Transform* parent, bool worldPositionStays) {
    if (parent == parent_) return;
    GameObject& obj = *gameObject_;
    if (obj.destroying_) return;
    // A cycle would make the walks up parent_, such as root(), run for ever.
    if (parent && parent->IsChildOf(*this)) {
        Log::Error("Cannot make '" + obj.name_ + "' a child of itself or of one of its children");
        return;
    }
    if (parent && parent->gameObject_->destroying_) {
        Log::Error("Cannot move '" + obj.name_ + "' under an object that is being destroyed");
        return;
    }
    // The world pose is read while the old parent is still linked; after Detach these calls would
    // give the local values.
    Vector3 worldPosition = position();
    Quaternion worldRotation = rotation();
    Vector3 worldScale = lossyScale();
    Transform* old = parent_;
    // With a null parent the object becomes a root of the scene it is already in.
    Scene* scene = obj.scene_;
    Detach();
    Attach(parent, scene, -1);
    if (worldPositionStays) {
        SetPosition(worldPosition);
        SetRotation(worldRotation);
        // World scale 6 under a parent of scale 2 becomes local scale 3. When worldPositionStays
        // is false, the local values stay and the world pose follows the new parent.
        SetLocalScale(parent ? InverseScale(worldScale, parent->lossyScale()) : worldScale);
    }
    ObjectWorld& world = ObjectWorld::Get();
    world.SubtreeChanged(obj, old);
    // RefreshActive can end this object's life, so the token is copied first and nothing of this
    // object is touched once it reads dead.
    auto life = obj.life_;
    world.RefreshActive(obj);
    if (!life->alive) return;
    world.NotifyParentChanged(*this);
    if (old && !old->gameObject_->destroying_) world.NotifyChildrenChanged(*old);
    if (parent) world.NotifyChildrenChanged(*parent);
}

int Transform::GetSiblingIndex() const {
    const auto& siblings = parent_ ? parent_->children_ : gameObject_->scene_->roots_;
    auto it = std::find(siblings.begin(), siblings.end(), this);
    // Gives 0 when the transform is not in the list, the same as for a first sibling.
    return it == siblings.end() ? 0 : static_cast<int>(it - siblings.begin());
}

void Transform::SetSiblingIndex(int index) {
    auto& siblings = parent_ ? parent_->children_ : gameObject_->scene_->roots_;
    int last = static_cast<int>(siblings.size()) - 1;
    // The inner max keeps the bounds in order for an empty list.
    index = std::clamp(index, 0, std::max(last, 0));
    int current = GetSiblingIndex();
    if (index == current) return;
    // The index is the place after removal: moving A to 2 in A, B, C, D leaves B, C, D and then
    // gives B, C, A, D.
    siblings.erase(siblings.begin() + current);
    siblings.insert(siblings.begin() + index, this);
    ObjectWorld::Get().SubtreeChanged(*gameObject_);
    if (parent_) ObjectWorld::Get().NotifyChildrenChanged(*parent_);
}

void Transform::SetAsLastSibling() {
    const auto& siblings = parent_ ? parent_->children_ : gameObject_->scene_->roots_;
    SetSiblingIndex(static_cast<int>(siblings.size()) - 1);
}

// Follows "a/b" one level per segment, looking at direct children and taking the first match in
// sibling order. Inactive children are not filtered out, and a missing segment ends the walk with
// nullptr.
Transform* Transform::Find(std::string_view path) const {
    const Transform* t = this;
    while (t && !path.empty()) {
        std::size_t slash = path.find('/');
        std::string_view segment = path.substr(0, slash);
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
        // Extra slashes are skipped, so "/a//b" means "a/b".
        if (segment.empty()) continue;
        const Transform* next = nullptr;
        for (Transform* child : t->children_)
            if (child->gameObject_->name_ == segment) {
                next = child;
                break;
            }
        t = next;
    }
    // Still being at this means the path named nothing, as with "" or "/", and gives nullptr.
    return const_cast<Transform*>(t == this ? nullptr : t);
}

void Transform::LookAt(Vector3 worldPoint, Vector3 worldUp) {
    Vector3 direction = worldPoint - position();
    // Compares a squared length: a point nearer than about 0.00001 gives no usable direction, so
    // the rotation stays.
    if (direction.SqrMagnitude() < 1e-10f) return;
    SetRotation(Quaternion::LookRotation(direction, worldUp));
}

Vector3 Transform::TransformPoint(Vector3 p) const {
    // Scale, then rotation, then offset, from this level up to the root. With scale 2 and offset
    // 5, unrotated, 3 becomes 11.
    for (const Transform* t = this; t; t = t->parent_)
        p = t->localRotation_ * Vector3::Scale(t->localScale_, p) + t->localPosition_;
    return p;
}

Vector3 Transform::InverseTransformPoint(Vector3 p) const {
    // The outermost parent is undone first, then this level in reverse order: 11 less 5 is 6,
    // divided by 2 is 3.
    Vector3 q = parent_ ? parent_->InverseTransformPoint(p) : p;
    return InverseScale(localRotation_.Inverse() * (q - localPosition_), localScale_);
}

Vector3 Transform::TransformVector(Vector3 v) const {
    // Like TransformPoint but without the offsets, since a direction or distance has no place of
    // its own.
    Vector3 q = localRotation_ * Vector3::Scale(localScale_, v);
    return parent_ ? parent_->TransformVector(q) : q;
}

Vector3 Transform::InverseTransformVector(Vector3 v) const {
    Vector3 q = parent_ ? parent_->InverseTransformVector(v) : v;
    return InverseScale(localRotation_.Inverse() * q, localScale_);
}

}  // namespace hw::platform
