#pragma once

#include <typeinfo>
#include <vector>

#include "people/person/BasePersonController.h"
#include "platform/engine/Component.h"

namespace hw::platform {
class Transform;
}

namespace hw::people {

class IPersonIdentityProvider;

// The root of a person in a scene. Its behaviour is in its controllers, started in list order; the
// model controller must precede the aging controller, which instantiates the model through it.
class Person : public platform::Component {
  public:
    // Authored on the template.
    std::vector<BasePersonController*> personControllers;

    // With refreshModel false, the aging controller leaves the model to the spawner.
    void Initialize(int id, bool refreshModel);
    // The id it was initialised with; 0 before.
    int Id() const { return id_; }

    // The first controller whose type is exactly T (a subclass does not count); nullptr when none.
    template <class T>
    T* GetPersonController() const {
        for (BasePersonController* controller : personControllers) {
            if (controller && typeid(*controller) == typeid(T)) return static_cast<T*>(controller);
        }
        return nullptr;
    }

    // Stands the person on the point, turned as it is (nothing for no point).
    void PlaceOn(const platform::Transform* point);

    IPersonIdentityProvider* GetIdentityProvider() const { return identityProvider_; }
    void SetIdentityProvider(IPersonIdentityProvider* provider) { identityProvider_ = provider; }

  private:
    IPersonIdentityProvider* identityProvider_ = nullptr;
    int id_ = 0;
};

}  // namespace hw::people
