#pragma once

#include <cstddef>
#include <string>

#include "people/types/GenderType.h"
#include "platform/engine/ClipPlayer.h"
#include "platform/engine/Component.h"
#include "platform/engine/EngineEvent.h"
#include "platform/engine/Math.h"

namespace hw::platform {
class Camera;
class GameObject;
class Image;
class RectTransform;
class Transform;
}  // namespace hw::platform

namespace hw::people {
class PersonModel;
}

namespace hw::hud {

// The person being customised, as a model of their own that every clothes page dresses, seen by a camera
// of its own. The camera opens with a short move, frames the whole person or a close-up of the top or
// the bottom, and the player turns the model with a horizontal drag on free space; let go, it turns back
// to face front. The camera draws into the picture that holds the figure: the model shows as that figure
// (the skin and each worn piece's look), placed and sized where the camera sees it.
class PersonCustomizePreviewView : public platform::Component {
  public:
    static constexpr float kClipFade = 0.25f;
    static constexpr float kBackToIdleFade = 0.55f;
    static constexpr float kZoomSeconds = 1.0f;

    // Authored.
    float rotationSpeed = 20;     // degrees per screen unit of drag, per second of frame time
    float rotationBackSpeed = 5;  // of the spring back to facing front
    platform::AnimationClip manAnimationClip{"PreviewIdleMan", 2.0f, true};
    platform::AnimationClip womanAnimationClip{"PreviewIdleWoman", 2.0f, true};
    platform::AnimationClip manChangeClothAnimationClip{"PreviewLookMan", 1.2f, false};
    platform::AnimationClip womanChangeClothAnimationClip{"PreviewLookWoman", 1.2f, false};
    platform::Transform* startCameraPoint = nullptr;
    float startToDefaultDuration = 0.6f;  // the opening move's second leg; the first takes a fifth of it
    platform::Transform* defaultCameraPoint = nullptr;
    platform::Transform* topZoomCameraPoint = nullptr;
    platform::Transform* bottomZoomCameraPoint = nullptr;
    platform::Camera* camera = nullptr;
    platform::Transform* personModelPoint = nullptr;  // where the model stands; its layer is the model's
    // Screen anchors the model is fitted between (the second bottom one in setup mode).
    platform::RectTransform* characterTopPoint = nullptr;
    platform::RectTransform* characterDownPoint = nullptr;
    platform::RectTransform* setupCharacterDownPoint = nullptr;
    // Correct the fit for the screen's width.
    platform::Transform* leftSideWorldPoint = nullptr;
    platform::RectTransform* rightSideScreenPoint = nullptr;
    float characterHeight = 1.8f;  // world units the fit spans between the anchors
    platform::GameObject* defaultCustomizeView = nullptr;
    platform::GameObject* setupCustomizeView = nullptr;
    platform::Vector3 setupCustomizeCameraOffset;
    // The figure's parts (any may be absent) under their root, which stands for a model of figureHeight.
    platform::RectTransform* figureRoot = nullptr;
    float figureHeight = 180;
    platform::Image* figureHead = nullptr;
    platform::Image* figureHair = nullptr;
    platform::Image* figureHat = nullptr;
    platform::Image* figureTop = nullptr;
    platform::Image* figureBottom = nullptr;
    platform::Image* figureShoes = nullptr;
    // What the camera draws: a drag that starts on it (rather than on a control) turns the model.
    platform::GameObject* modelPicture = nullptr;

    // Replaces the model with a new one of the template, its clothes ready, in its idle clip, the camera
    // at the default framing.
    void Activate(const std::string& personModelPrefab, people::GenderType genderType, int personId);
    // The look at the new clothes, then back to idle.
    void PlayLookAnimation();
    // The opening camera move; the model is fitted between the anchors on the next frame.
    void StartZoom();
    // To the bottom close-up (always animated), else the top one, else the default framing.
    void SetZoom(bool immediately, bool zoomToTop, bool zoomToBottom);
    // The set-up of a new person or the dressing of a household member.
    void SetSetupCustomizeView(bool enable);
    bool IsSetupScene() const { return isSetupScene_; }
    // Ends the turning and destroys the model (the popup has closed).
    void Stop();
    // Raised when a drag on the model starts.
    platform::EngineEvent<>& onStartRotate() { return onStartRotate_; }

    people::PersonModel* PersonModel() const { return model_; }
    people::GenderType GenderType() const { return gender_; }
    int PersonId() const { return personId_; }

    // Places the model between the anchors as the camera sees them.
    void FitModel();
    // Brings the figure in line with the model.
    void RefreshFigure();

  protected:
    void Update() override;
    void LateUpdate() override;
    void OnDestroy() override;

  private:
    std::size_t FigureSignature() const;
    void PlaceFigure();
    void MoveCamera(platform::Vector3 position, platform::Vector3 euler, float duration);
    platform::Transform* ModelTransform() const;
    // The picture the camera draws into (the figure's parent), and a screen point in its viewport.
    platform::RectTransform* Picture() const;
    static platform::Vector2 ViewportPointOf(const platform::RectTransform& picture,
                                             platform::Vector2 screenPoint);
    const platform::AnimationClip& IdleClip() const;
    // Whether the pointer is on a control rather than on the free space the camera draws.
    bool IsPointerOnUI() const;

    platform::GameObject* modelObject_ = nullptr;
    people::PersonModel* model_ = nullptr;
    people::GenderType gender_ = people::GenderType::Male;
    int personId_ = -1;
    bool isSetupScene_ = false;
    platform::Vector3 defaultCameraOffset_;
    std::size_t figureSignature_ = 0;  // of what the figure shows; 0 before the first refresh
    platform::EngineEvent<> onStartRotate_;
    // The turning: runs while a model exists.
    bool rotating_ = false;
    platform::Vector3 previousPointer_;
    bool dragFrameSeen_ = false;
    bool dragActive_ = false;
    char cameraTag_ = 0;  // tags the camera's moves
    char fitTag_ = 0;     // tags the pending model fit
    bool fitted_ = false;
    platform::Vector2 fittedTop_, fittedDown_;  // the anchors' screen points at the last fit
};

}  // namespace hw::hud
