#pragma once

#include <memory>
#include <utility>

namespace hw::platform {

// Shared by an object and every WeakRef to it; outlives the object so a reference can tell it is gone.
struct ObjectLife {
    bool alive = true;
};

// A non-owning reference to a GameObject or Component that knows when its target has been destroyed
// (after the end-of-frame destroy or DestroyImmediate). T is any type with LifeToken(), or an interface
// implemented by a component when the owner is given.
template <class T>
class WeakRef {
  public:
    WeakRef() = default;
    WeakRef(std::nullptr_t) {}
    WeakRef(T* target) : target_(target) {
        if (target) life_ = target->LifeToken();
    }
    WeakRef(T& target) : WeakRef(&target) {}
    // For an interface pointer whose object is a component (or game object): life comes from the owner.
    template <class Owner>
    WeakRef(T* target, const Owner& owner) : target_(target), life_(target ? owner.LifeToken() : nullptr) {}
    template <class U>
    WeakRef(const WeakRef<U>& other) : target_(other.target_), life_(other.life_) {}

    bool IsAlive() const { return target_ && life_ && life_->alive; }
    T* Get() const { return IsAlive() ? target_ : nullptr; }
    T* operator->() const { return Get(); }
    T& operator*() const { return *Get(); }
    explicit operator bool() const { return IsAlive(); }
    void Reset() {
        target_ = nullptr;
        life_.reset();
    }
    // Same target, alive or not.
    friend bool operator==(const WeakRef& a, const WeakRef& b) { return a.target_ == b.target_; }
    friend bool operator==(const WeakRef& a, const T* b) { return a.Get() == b; }

  private:
    template <class U>
    friend class WeakRef;
    T* target_ = nullptr;
    std::shared_ptr<const ObjectLife> life_;
};

}  // namespace hw::platform
