#pragma once

#include <functional>

#include "platform/engine/Component.h"
#include "platform/engine/Math.h"
#include "platform/engine/WeakRef.h"

namespace hw::house {
class InteractiveObject;
}
namespace hw::people {
class Person;
}
namespace hw::platform {
class GameObject;
}

namespace hw::life {

// Points the player at a piece of the house with an arrow over it: a one-off focus (the camera glides
// there, the arrow shows until the player opens a menu, a popup opens, a scripted event starts or its time
// is over), and a lasting focus on the piece a person needs, shown while that person is the selected one
// and nothing else holds the screen. A one-off focus shown over a need's comes back to the need's piece
// when it ends.
class InteractiveFocusController : public platform::Component {
  public:
    static constexpr float kCameraSeconds = 0.5f;
    // The one-off focus's time: the five loops of its highlight.
    static constexpr float kOneOffSeconds = 5;
    // Above the top of a piece of furniture.
    static constexpr float kArrowLift = 1.2f;

    // Authored: the arrow object, off until a focus shows it.
    platform::GameObject* focusArrowRoot = nullptr;

    static InteractiveFocusController* Instance() { return instance_; }

    void Focus(house::InteractiveObject* interactiveObject, std::function<void()> callback = nullptr);
    void FocusNeeds(house::InteractiveObject* interactiveObject, people::Person* person);
    // The need's focus ends (the need is over).
    void UnfocusNeeds();

    bool IsArrowShown() const;
    // The piece the arrow points at now (the one-off focus's while it runs), or nullptr.
    house::InteractiveObject* FocusedObject() const;
    // Over the piece: above its views point, or the piece itself, by the lift.
    static platform::Vector3 ArrowPoint(const house::InteractiveObject& interactiveObject);

  protected:
    void Awake() override;
    void Update() override;
    void OnDestroy() override;

  private:
    static bool ScreenIsBusy();
    void EndOneOff();
    void ShowArrowAt(const house::InteractiveObject* object);

    static inline InteractiveFocusController* instance_ = nullptr;

    platform::WeakRef<house::InteractiveObject> oneOffObject_;
    bool oneOffShown_ = false;
    float oneOffLeft_ = 0;
    platform::WeakRef<house::InteractiveObject> needObject_;
    platform::WeakRef<people::Person> needPerson_;
    bool needSet_ = false;
};

}  // namespace hw::life
