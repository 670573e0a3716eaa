#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/WeakRef.h"

namespace hw::core {

// A scene component that is the one instance of its kind: the first one created registers itself, and a
// later one destroys its own scene object. A destroyed instance reads as absent, so the next one created
// takes over. Nothing keeps it across scene loads.
//
//     class FloatingTextPooler : public Singleton<FloatingTextPooler> { ... };
//     FloatingTextPooler* pooler = FloatingTextPooler::Instance();
template <class T>
class Singleton : public platform::Component {
  public:
    static T* Instance() {
        // Stored as the base: the registering constructor runs before T exists.
        Singleton* instance = instance_.Get();
        return instance ? static_cast<T*>(instance) : nullptr;
    }
    static void SetInstance(T* instance) { instance_ = platform::WeakRef<Singleton>(instance); }

  protected:
    Singleton() {
        if (instance_.IsAlive()) {
            platform::GameObject::Destroy(&gameObject());
            return;
        }
        instance_ = platform::WeakRef<Singleton>(this);
    }

  private:
    static inline platform::WeakRef<Singleton> instance_;
};

}  // namespace hw::core
