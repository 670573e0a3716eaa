#pragma once

#include <string>

#include "life/actions/custom/BaseCustomAction.h"
#include "people/person/PersonAnimationType.h"
#include "platform/runtime/Subscription.h"

namespace hw::platform {
class ParticleSystem;
class Transform;
}  // namespace hw::platform

namespace hw::life {

// The wedding: the camera goes to the couple's place, the man and the woman stand at their points and
// play their animations with the effect and the sound, for the scene's time.
class MarriedCustomAction : public BaseCustomAction {
  public:
    static constexpr float kBlend = 0.25f;

    // Authored.
    platform::Transform* cameraFollowPoint = nullptr;
    platform::Transform* manPoint = nullptr;
    people::PersonAnimationType manAnimationType = people::PersonAnimationType::Idle;
    platform::Transform* womanPoint = nullptr;
    people::PersonAnimationType womanAnimationType = people::PersonAnimationType::Idle;
    platform::ParticleSystem* vfxParticle = nullptr;
    float actionDuration = 3;
    std::string startAudioClip;
    float soundVolume = 1;

    void Initialize(std::vector<people::Person*> people, Callback callback) override;

    // Of the first two people: a woman listed first is the woman, otherwise the first is the man.
    static void ManAndWoman(const std::vector<people::Person*>& people, people::Person*& man,
                            people::Person*& woman);
    // Put at the point with its rotation, playing the animation.
    static void Place(people::Person* person, platform::Transform* point, people::PersonAnimationType type);

  protected:
    // What the scene adds once the couple stands (the birth's child), and undoes at its end.
    virtual void Stage(const std::vector<people::Person*>& /*people*/) {}
    virtual void Unstage() {}
    void OnDestroy() override;

  private:
    void Finish();

    platform::Subscription timer_;
};

}  // namespace hw::life
