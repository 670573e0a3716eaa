#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Math.h"

namespace hw::platform {

// Position, rotation and scale relative to the parent, and the place in the hierarchy. Every
// GameObject has exactly one, as its first component. World values are derived from the parent chain.
class Transform : public Component {
  public:
    Transform();
    ~Transform() override;

    Vector3 localPosition() const { return localPosition_; }
    void SetLocalPosition(Vector3 p) {
        localPosition_ = p;
        Touch();
    }
    Vector3 position() const;
    void SetPosition(Vector3 p);

    Quaternion localRotation() const { return localRotation_; }
    void SetLocalRotation(Quaternion q) {
        localRotation_ = q;
        Touch();
    }
    Quaternion rotation() const;
    void SetRotation(Quaternion q);
    void SetPositionAndRotation(Vector3 p, Quaternion q);

    Vector3 localEulerAngles() const { return localRotation_.EulerAngles(); }
    void SetLocalEulerAngles(Vector3 e) { SetLocalRotation(Quaternion::Euler(e)); }
    Vector3 eulerAngles() const { return rotation().EulerAngles(); }
    void SetEulerAngles(Vector3 e) { SetRotation(Quaternion::Euler(e)); }

    Vector3 localScale() const { return localScale_; }
    void SetLocalScale(Vector3 s) {
        localScale_ = s;
        Touch();
    }
    // The product of the scales up the chain (exact without rotated non-uniform scales).
    Vector3 lossyScale() const;

    Transform* parent() const { return parent_; }
    Transform& root();
    // Keeps the world pose by default, else keeps the local values. Refuses a parent inside itself.
    void SetParent(Transform* parent, bool worldPositionStays = true);
    bool IsChildOf(const Transform& ancestor) const;  // true for itself too

    int childCount() const { return static_cast<int>(children_.size()); }
    Transform* GetChild(int index) const;
    // Among the parent's children, or among the scene's roots for a root.
    int GetSiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling();
    // A child by name, or a descendant by a path of names ("Panel/Close"); inactive ones included.
    Transform* Find(std::string_view nameOrPath) const;

    Vector3 forward() const { return rotation() * Vector3::Forward(); }
    Vector3 right() const { return rotation() * Vector3::Right(); }
    Vector3 up() const { return rotation() * Vector3::Up(); }
    void LookAt(Vector3 worldPoint, Vector3 worldUp = Vector3::Up());
    void LookAt(const Transform& target, Vector3 worldUp = Vector3::Up()) {
        LookAt(target.position(), worldUp);
    }

    // Local point -> world point (scale, rotation, position of the whole chain) and back.
    Vector3 TransformPoint(Vector3 p) const;
    Vector3 InverseTransformPoint(Vector3 p) const;
    // Rotation only.
    Vector3 TransformDirection(Vector3 d) const { return rotation() * d; }
    Vector3 InverseTransformDirection(Vector3 d) const { return rotation().Inverse() * d; }
    // Scale and rotation, no position.
    Vector3 TransformVector(Vector3 v) const;
    Vector3 InverseTransformVector(Vector3 v) const;

    // A stamp of the changes so far: UnchangedSince(stamp) holds while neither this transform nor one above
    // it has changed its local values or its parent since the stamp was taken.
    static std::uint64_t ChangeStamp() { return clock_; }
    bool UnchangedSince(std::uint64_t stamp) const { return Holds(stamp); }

  protected:
    // For transform kinds whose trees a higher layer lists (the UI's rect transforms): a change that
    // touches one of them, an object above it or one below it moves GameObject::WatchedTreeVersion too.
    void WatchTree() { watched_ = true; }

  private:
    friend class GameObject;
    friend class Scene;
    friend class ObjectWorld;

    // Moves this transform into the child list (or root list) of the new place at index (-1 = last).
    void Attach(Transform* parent, Scene* scene, int index);
    void Detach();

    // The world position and rotation are kept from their last computation while neither this
    // transform nor one above it has changed since: every change of local values or of the parent
    // takes a new stamp from one clock, and a kept value holds while every stamp up the chain is older
    // than its own. A kept value is the very one computing again would give.
    void Touch() { changedAt_ = ++clock_; }
    bool Holds(std::uint64_t computedAt) const {
        if (computedAt == 0) return false;
        for (const Transform* t = this; t; t = t->parent_)
            if (t->changedAt_ > computedAt) return false;
        return true;
    }
    static inline std::uint64_t clock_ = 0;

    Vector3 localPosition_;
    Quaternion localRotation_;
    Vector3 localScale_ = Vector3::One();
    Transform* parent_ = nullptr;
    std::vector<Transform*> children_;
    std::uint64_t changedAt_ = 0;
    mutable std::uint64_t positionAt_ = 0, rotationAt_ = 0;
    mutable Vector3 worldPosition_;
    mutable Quaternion worldRotation_;
    bool watched_ = false;
};

}  // namespace hw::platform
