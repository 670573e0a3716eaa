#pragma once

#include <functional>
#include <map>
#include <memory>
#include <set>

#include "platform/engine/ClipPlayer.h"
#include "platform/engine/Component.h"
#include "platform/engine/Math.h"
#include "platform/engine/WeakRef.h"
#include "platform/runtime/FrameLoop.h"
#include "platform/runtime/Subject.h"

namespace hw::platform {
class Camera;
class GameObject;
class Transform;
struct RenderTexture;
}  // namespace hw::platform

namespace hw::people {

class HousePeopleContainer;
class Person;
class PersonModel;

// One captured portrait.
struct PersonScreenShot {
    int PersonId = -1;
    std::shared_ptr<platform::RenderTexture> ScreenShot;
};

// Portraits of the household: an off-screen copy of each portrayed person's model, posed idle in front of
// one of two portrait cameras. The main camera shows the person the player controls live; the secondary
// one captures anyone else, one person a frame, and publishes the picture on a stream.
class PersonIconDrawController : public platform::Component {
  public:
    static constexpr const char* kLayerName = "IconDraw";

    // Authored.
    platform::GameObject* copiesRoot = nullptr;
    platform::AnimationClip idleClip;
    platform::Transform* cameraDrawPoint = nullptr;
    platform::Transform* cameraScreenShotPoint = nullptr;
    platform::Camera* camera = nullptr;
    platform::Transform* mainRoot = nullptr;
    platform::Transform* secondaryCameraDrawPoint = nullptr;
    platform::Transform* secondaryCameraScreenShotPoint = nullptr;
    platform::Camera* secondaryCamera = nullptr;
    platform::Transform* secondaryRoot = nullptr;
    // The person the player controls (the selection lives above this folder); nullptr for nobody.
    std::function<Person*()> activePerson;

    static PersonIconDrawController* Instance() { return s_instance; }

    void Setup(HousePeopleContainer* household);
    // Live on the main camera for the controlled person; anyone else is queued for a secondary capture.
    void DrawPerson(int personId, bool forceRedraw);
    // The live portrait of the controlled person.
    std::shared_ptr<platform::RenderTexture> RenderTexture() const;
    // A new picture; a zero size means the camera's target size. Null (and "No person" logged) for a
    // person without a copy.
    std::shared_ptr<platform::RenderTexture> GetTextureFromCamera(platform::Vector2 size);
    std::shared_ptr<platform::RenderTexture> GetTextureFromCamera(platform::Vector2 size, int personId);
    void StopDraw();
    platform::Observable<PersonScreenShot> PersonScreenShotSubject() const {
        return personScreenShotSubject_;
    }
    // Forgets the person's copy, picture and pending capture.
    void RemovePerson(Person* person);

    bool HasCopy(int personId) const { return peopleIdsToCopies_.count(personId) > 0; }
    PersonModel* CopyOf(int personId) const;

  protected:
    void OnDestroy() override;

  private:
    PersonModel* EnsureCopy(int personId, bool mainPath);
    void RemovePersonId(int personId);
    void RedrawSecondary();
    static void PlaceCamera(platform::Camera& camera, const platform::Transform* point);
    static float HeadHeight(const PersonModel& model);
    // Stands the copy at the root, the camera at its head height, and starts the idle pose.
    void Pose(PersonModel& copy, const platform::Transform* root, platform::Camera* eye);
    int ActivePersonId() const;

    static inline PersonIconDrawController* s_instance = nullptr;
    // The household is a scene object that may go first when the scene is torn down.
    platform::WeakRef<HousePeopleContainer> household_;
    std::map<int, platform::WeakRef<PersonModel>> peopleIdsToCopies_;
    std::map<int, std::shared_ptr<platform::RenderTexture>> peopleIdToScreenShotTextures_;
    platform::WeakRef<PersonModel> currentPersonModel_;
    std::set<int> secondaryRedrawsSet_;
    platform::Subject<PersonScreenShot> personScreenShotSubject_;
    int layerId_ = 0;
    std::shared_ptr<platform::RenderTexture> sharedRenderTexture_;
    platform::FrameLoop::HookId redrawHook_ = 0;
    platform::FrameLoop::HookId captureHook_ = 0;
    std::uint64_t removeListener_ = 0;
    bool listening_ = false;
};

}  // namespace hw::people
