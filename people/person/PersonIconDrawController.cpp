/*
 * Builds and poses copies of people's models and renders them through two cameras. Setup comes
 * first: it stores the household and the layer and hooks RedrawSecondary into the frame loop.
 * DrawPerson shows the controlled person live and queues other ids; RedrawSecondary takes one
 * queued id in an Update, poses its copy and captures it at the end of the frame. Copies are
 * cached by person id and shared by both paths, until RemovePersonId destroys them.
 */
#include "people/person/PersonIconDrawController.h"

#include <vector>

#include "core/utils/IEnumerableExtensions.h"
#include "people/clothes/WornClothes.h"
#include "people/household/HousePeopleContainer.h"
#include "people/person/HumanBodyBones.h"
#include "people/person/Person.h"
#include "people/person/PersonModel.h"
#include "people/person/PersonModelController.h"
#include "people/person/PersonSkinController.h"
#include "people/records/AllPeopleDataContainer.h"
#include "platform/engine/Camera.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Layers.h"
#include "platform/engine/Renderer.h"
#include "platform/engine/TemplateRegistry.h"
#include "platform/engine/Transform.h"
#include "platform/runtime/Log.h"

namespace hw::people {

namespace {

// Falls back to skin 0 when the store, the person's record or the main data is absent.
int SkinIndexOf(int personId) {
    AllPeopleDataContainer* store = AllPeopleDataContainer::Instance();
    auto records = store && store->HasPersonId(personId) ? store->GetPersonDataContainer(personId) : nullptr;
    auto data = records ? records->AllPersonData() : nullptr;
    return data && data->personMainData ? data->personMainData->skinIndex : 0;
}

}  // namespace

void PersonIconDrawController::Setup(HousePeopleContainer* household) {
    s_instance = this;
    peopleIdsToCopies_.clear();
    peopleIdToScreenShotTextures_.clear();
    secondaryRedrawsSet_.clear();
    layerId_ = platform::Layers::NameToLayer(kLayerName);
    // A hook id of 0 means none is set, so a second Setup does not make RedrawSecondary run twice
    // a frame.
    if (platform::FrameLoop* loop = platform::FrameLoop::Current(); loop && redrawHook_ == 0)
        redrawHook_ = loop->AddHook(platform::FramePhase::Update, [this] { RedrawSecondary(); });
    household_ = household;
    if (household && !listening_) {
        removeListener_ =
            household->OnRemovePersonFromHouse().Add([this](Person* person) { RemovePerson(person); });
        listening_ = true;
    }
}

// Gives -1 when nobody is controlled or the household is gone; DrawPerson then queues any other
// id.
int PersonIconDrawController::ActivePersonId() const {
    Person* person = activePerson ? activePerson() : nullptr;
    HousePeopleContainer* household = household_.Get();
    return person && household ? household->GetPersonId(*person) : -1;
}

// Returns nullptr both for an id without an entry and for an entry whose model no longer exists;
// HasCopy looks at the entry alone.
PersonModel* PersonIconDrawController::CopyOf(int personId) const {
    auto it = peopleIdsToCopies_.find(personId);
    return it == peopleIdsToCopies_.end() ? nullptr : it->second.Get();
}

// Returns the cached copy, or builds one from the prefab of the person's model. It gives nullptr
// when the person is not in the household, has no prefab name, or the prefab carries no
// PersonModel. mainPath matters only while building; a cached copy comes back as it is.
PersonModel* PersonIconDrawController::EnsureCopy(int personId, bool mainPath) {
    if (PersonModel* copy = CopyOf(personId)) return copy;
    HousePeopleContainer* household = household_.Get();
    Person* person = household ? household->GetPerson(personId) : nullptr;
    auto* models = person ? person->GetPersonController<PersonModelController>() : nullptr;
    if (!models || models->ModelPrefab().empty()) return nullptr;
    platform::GameObject* object =
        platform::Instantiate(models->ModelPrefab(), copiesRoot ? &copiesRoot->transform() : nullptr);
    PersonModel* copy = object ? object->GetComponent<PersonModel>() : nullptr;
    if (!copy) return nullptr;
    copy->CreateAnimationPlayer();
    if (platform::ClipPlayer* player = copy->AnimationPlayer()) player->Play(idleClip, 0);
    // Assignment rather than insertion, so an entry whose model is gone gets replaced.
    peopleIdsToCopies_[personId] = copy;
    // The saved clothes, with the saved skin colour; then only the portrait cameras see the copy.
    if (copy->ClothController()) WornClothes::DressFromSaved(personId, *copy);
    // Runs after dressing, so that any renderers the clothes add get the layer too.
    for (platform::Renderer* renderer : copy->GetRenderers())
        if (renderer) renderer->gameObject().SetLayer(layerId_);
    object->SetLayer(layerId_);
    if (mainPath && copy->SkinController()) {
        copy->SkinController()->Initialize();
        copy->SkinController()->SetSkinColor(SkinIndexOf(personId));
    }
    return copy;
}

void PersonIconDrawController::PlaceCamera(platform::Camera& camera, const platform::Transform* point) {
    if (!point) return;
    camera.transform().SetPosition(point->position());
    camera.transform().SetRotation(point->rotation());
}

// World height of the head bone, or of the model's root when there is no such bone.
float PersonIconDrawController::HeadHeight(const PersonModel& model) {
    const platform::Transform* head = model.FindBone(HumanBodyBones::Head);
    return head ? head->position().y : model.transform().position().y;
}

void PersonIconDrawController::Pose(PersonModel& copy, const platform::Transform* root,
                                    platform::Camera* eye) {
    // The move comes before HeadHeight is read, because that is a world height: a root at y 2 with
    // the head 1.6 above it gives 3.6.
    if (root) copy.transform().SetPosition(root->position());
    // The camera looks at the head, whatever the copy's height.
    if (eye) {
        platform::Vector3 local = eye->transform().localPosition();
        local.y = HeadHeight(copy);
        eye->transform().SetLocalPosition(local);
    }
    if (platform::ClipPlayer* player = copy.AnimationPlayer()) player->Play(idleClip, 0);
}

void PersonIconDrawController::DrawPerson(int personId, bool forceRedraw) {
    // Dropping the copy makes EnsureCopy build and dress a new one from the saved clothes;
    // otherwise the cached one would be shown again.
    if (HousePeopleContainer* household = household_.Get(); forceRedraw && household)
        RemovePerson(household->GetPerson(personId));
    // The queue is a set, so several requests for one person before the capture cost one capture.
    if (personId != ActivePersonId()) {
        secondaryRedrawsSet_.insert(personId);
        return;
    }
    // Has to come before Pose: it sets the camera's whole position, and Pose then corrects the
    // height.
    if (camera) PlaceCamera(*camera, cameraDrawPoint);
    if (copiesRoot) copiesRoot->SetActive(true);
    PersonModel* copy = EnsureCopy(personId, true);
    if (!copy) return;
    currentPersonModel_ = copy;
    // The copies share a layer and may stand at the same root, so the others are hidden from the
    // live picture.
    for (auto& [id, other] : peopleIdsToCopies_)
        if (PersonModel* model = other.Get()) model->gameObject().SetActive(model == copy);
    Pose(*copy, mainRoot, camera);
    // Stays on until StopDraw or until a capture through this camera switches it off.
    if (camera) camera->SetEnabled(true);
}

void PersonIconDrawController::RedrawSecondary() {
    // A non-zero captureHook_ means a posed copy still waits for its capture; posing another now
    // would move the secondary camera away from it.
    if (secondaryRedrawsSet_.empty() || captureHook_ != 0) return;
    const std::vector<int> waiting(secondaryRedrawsSet_.begin(), secondaryRedrawsSet_.end());
    const int id = core::IEnumerableExtensions::RandomObject(waiting);
    // Taken out before the copy is built, so an id that cannot be drawn is dropped instead of
    // being tried again each frame.
    secondaryRedrawsSet_.erase(id);
    if (secondaryCamera) PlaceCamera(*secondaryCamera, secondaryCameraDrawPoint);
    PersonModel* copy = EnsureCopy(id, false);
    if (!copy) return;
    Pose(*copy, secondaryRoot, secondaryCamera);
    platform::FrameLoop* loop = platform::FrameLoop::Current();
    if (!loop) return;
    // Captured once the frame that posed it has run its course.
    captureHook_ = loop->AddHookThisFrame(platform::FramePhase::EndOfFrame, [this, id, loop] {
        // The hook is released first, so the early return below cannot block later captures.
        loop->RemoveHook(captureHook_);
        captureHook_ = 0;
        // Looked up again by id, since the person may have been removed between Update and the end
        // of the frame.
        PersonModel* posed = CopyOf(id);
        if (!posed) return;
        // StopDraw may have switched the root off in the meantime, which would hide the copy even
        // when it is active itself.
        if (copiesRoot) copiesRoot->SetActive(true);
        posed->gameObject().SetActive(true);
        std::shared_ptr<platform::RenderTexture> texture = GetTextureFromCamera({0, 0}, id);
        peopleIdToScreenShotTextures_[id] = texture;  // the earlier picture goes
        posed->gameObject().SetActive(false);
        // Goes out even when the texture is null, as with no secondary camera, so subscribers have
        // to check ScreenShot.
        personScreenShotSubject_.OnNext(PersonScreenShot{id, texture});
    });
}

std::shared_ptr<platform::RenderTexture> PersonIconDrawController::RenderTexture() const {
    return camera ? camera->targetTexture() : nullptr;
}

std::shared_ptr<platform::RenderTexture> PersonIconDrawController::GetTextureFromCamera(
    platform::Vector2 size) {
    return GetTextureFromCamera(size, ActivePersonId());
}

std::shared_ptr<platform::RenderTexture> PersonIconDrawController::GetTextureFromCamera(
    platform::Vector2 size, int personId) {
    PersonModel* copy = CopyOf(personId);
    if (!copy) {
        platform::Log::Error("No person");
        return nullptr;
    }
    // The choice follows the copy last drawn live, not the person controlled now.
    const bool main = copy == currentPersonModel_.Get();
    platform::Camera* shooter = main ? camera : secondaryCamera;
    const platform::Transform* point = main ? cameraScreenShotPoint : secondaryCameraScreenShotPoint;
    if (!shooter) return nullptr;
    // Pose has already raised the camera to the copy's head; taking the point's y as well would
    // undo that.
    if (point) {
        platform::Vector3 at = point->position();
        at.y = shooter->transform().position().y;  // the camera keeps its height
        shooter->transform().SetPosition(at);
        shooter->transform().SetRotation(point->rotation());
    }
    shooter->SetEnabled(true);
    // Remembered because the render below goes to the shared target; the camera gets its own back
    // at the end, which for the main camera is what RenderTexture() hands out.
    std::shared_ptr<platform::RenderTexture> own = shooter->targetTexture();
    int width = static_cast<int>(size.x);
    int height = static_cast<int>(size.y);
    // Applies when both sides are zero: {0, 0} on a camera with a 256x512 target gives 256x512.
    if (width == 0 && height == 0 && own) {
        width = own->width;
        height = own->height;
    }
    // Reused while the requested size stays the same and replaced when either side changes.
    if (!sharedRenderTexture_ || sharedRenderTexture_->width != width ||
        sharedRenderTexture_->height != height)
        sharedRenderTexture_ = std::make_shared<platform::RenderTexture>(
            platform::RenderTexture{"PortraitTarget", width, height, 24, 0});
    shooter->SetTargetTexture(sharedRenderTexture_);
    shooter->Render();
    shooter->SetEnabled(false);
    auto picture = std::make_shared<platform::RenderTexture>(
        platform::RenderTexture{"Portrait_" + std::to_string(personId), width, height, 0, 1});
    shooter->SetTargetTexture(own);
    return picture;
}

// The copies are only hidden, so the next DrawPerson can reuse them; queued captures go on.
void PersonIconDrawController::StopDraw() {
    if (camera) camera->SetEnabled(false);
    if (copiesRoot) copiesRoot->SetActive(false);
}

void PersonIconDrawController::RemovePerson(Person* person) {
    HousePeopleContainer* household = household_.Get();
    if (!person || !household) return;
    RemovePersonId(household->GetPersonId(*person));
}

void PersonIconDrawController::RemovePersonId(int personId) {
    // Picture and queue entry go before the copy is looked for, because a queued person may have
    // no copy yet.
    peopleIdToScreenShotTextures_.erase(personId);
    secondaryRedrawsSet_.erase(personId);
    auto it = peopleIdsToCopies_.find(personId);
    if (it == peopleIdsToCopies_.end()) return;
    if (PersonModel* copy = it->second.Get()) platform::GameObject::Destroy(&copy->gameObject());
    peopleIdsToCopies_.erase(it);
}

void PersonIconDrawController::OnDestroy() {
    // Another controller's Setup may have taken over the instance, and that one must stay.
    if (s_instance == this) s_instance = nullptr;
    if (HousePeopleContainer* household = household_.Get(); household && listening_)
        household->OnRemovePersonFromHouse().Remove(removeListener_);
    // Both hooks call into this object, so they must not outlive it.
    if (platform::FrameLoop* loop = platform::FrameLoop::Current()) {
        if (redrawHook_) loop->RemoveHook(redrawHook_);
        if (captureHook_) loop->RemoveHook(captureHook_);
    }
    personScreenShotSubject_.OnCompleted();
    peopleIdToScreenShotTextures_.clear();
    sharedRenderTexture_.reset();
}

}  // namespace hw::people
