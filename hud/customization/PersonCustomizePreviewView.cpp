/*
 * Shows a person's model through a camera as a flat figure made of images, and lets the player
 * turn it. Activate creates the model, and StartZoom and SetZoom move the camera. Update turns the
 * model; LateUpdate then compares the figure with the model, and the anchors with those of the
 * last fit, redoes what differs and places the figure. Clothes are changed on the model itself,
 * and the figure notices through a signature of what is worn.
 */
#include "hud/customization/PersonCustomizePreviewView.h"

#include <algorithm>
#include <cmath>
#include <functional>

#include "people/clothes/BasePersonCloth.h"
#include "people/clothes/ClothSettings.h"
#include "people/clothes/PersonClothController.h"
#include "people/person/PersonModel.h"
#include "people/person/PersonSkinController.h"
#include "platform/engine/Camera.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Input.h"
#include "platform/engine/Material.h"
#include "platform/engine/Sequence.h"
#include "platform/engine/TemplateRegistry.h"
#include "platform/engine/Transform.h"
#include "platform/engine/TransformTweens.h"
#include "platform/engine/TweenManager.h"
#include "platform/engine/WeakRef.h"
#include "platform/runtime/FrameLoop.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiRaycaster.h"
#include "ui/views/UIClickChecker.h"

namespace hw::hud {

namespace {
constexpr float kNarrowestTurn = 0.2f;  // of the figure's width, seen edge on
constexpr float kRefitDistance = 0.5f;  // screen pixels an anchor moves before the model is fitted again
}  // namespace

// Stop comes first so that the old model is destroyed before its pointer is replaced. If the
// template gives no PersonModel, the method returns with turning off and the figure's parts
// hidden, though gender_ and personId_ already describe the new person.
void PersonCustomizePreviewView::Activate(const std::string& personModelPrefab, people::GenderType genderType,
                                          int personId) {
    gender_ = genderType;
    personId_ = personId;
    Stop();
    platform::Transform* point = personModelPoint ? personModelPoint : &transform();
    modelObject_ = platform::TemplateRegistry::Global().Instantiate(personModelPrefab, point);
    model_ = modelObject_ ? modelObject_->GetComponentInChildren<people::PersonModel>(true) : nullptr;
    if (!model_) return;
    modelObject_->transform().SetLocalPosition({});
    modelObject_->transform().SetRotation(platform::Quaternion::Identity());
    if (people::PersonClothController* clothes = model_->ClothController()) {
        clothes->Initialize();
        clothes->AlwaysUpdateSkinnedMesh();
        clothes->SetLayer(point->gameObject().layer());
    }
    model_->CreateAnimationPlayer();
    rotating_ = true;
    dragFrameSeen_ = false;
    dragActive_ = false;
    if (platform::ClipPlayer* player = model_->AnimationPlayer())
        player->Play(IdleClip(), kClipFade).SetSpeed(1);
    if (camera && defaultCameraPoint)
        camera->transform().SetPositionAndRotation(defaultCameraPoint->position() + defaultCameraOffset_,
                                                   defaultCameraPoint->rotation());
}

const platform::AnimationClip& PersonCustomizePreviewView::IdleClip() const {
    return gender_ == people::GenderType::Female ? womanAnimationClip : manAnimationClip;
}

void PersonCustomizePreviewView::PlayLookAnimation() {
    platform::ClipPlayer* player = model_ ? model_->AnimationPlayer() : nullptr;
    if (!player) return;
    const platform::AnimationClip& look =
        gender_ == people::GenderType::Female ? womanChangeClothAnimationClip : manChangeClothAnimationClip;
    platform::ClipState& state = player->Play(look, kClipFade);
    platform::WeakRef<PersonCustomizePreviewView> self(this);
    platform::ClipState* played = &state;
    // The idle clip is looked up when the look ends, so it suits the person shown at that moment.
    state.SetOnEnd([self, played] {
        played->ClearEvents();
        PersonCustomizePreviewView* view = self.Get();
        platform::ClipPlayer* idle = view && view->model_ ? view->model_->AnimationPlayer() : nullptr;
        if (idle) idle->Play(view->IdleClip(), kBackToIdleFade);
    });
}

void PersonCustomizePreviewView::StartZoom() {
    if (!camera || !defaultCameraPoint) return;
    platform::TweenManager::KillAll(&cameraTag_);
    camera->transform().SetPositionAndRotation(defaultCameraPoint->position(),
                                               defaultCameraPoint->rotation());
    // The fit has its own tag so that a later SetZoom can kill the camera's move without
    // cancelling the pending fit.
    platform::TweenManager::KillAll(&fitTag_);
    platform::WeakRef<PersonCustomizePreviewView> self(this);
    // Fitted once the popup has its layout.
    platform::TweenManager::DelayedCall(0, [self] {
        if (PersonCustomizePreviewView* view = self.Get()) view->FitModel();
    })->SetTarget(&fitTag_);
    const float second = startToDefaultDuration;
    const platform::Vector3 start = (startCameraPoint ? startCameraPoint : defaultCameraPoint)->position();
    platform::Transform& cameraTransform = camera->transform();
    auto sequence = platform::TweenManager::CreateSequence();
    // With a duration of 0.6 seconds the legs take 0.12 and 0.6, 0.72 in all. Both change only the
    // position, so the rotation set above holds throughout.
    sequence->Append(
        platform::TransformTweens::Move(cameraTransform, start + defaultCameraOffset_, second / 5));
    sequence->Append(platform::TransformTweens::Move(
        cameraTransform, defaultCameraPoint->position() + defaultCameraOffset_, second));
    sequence->SetTarget(&cameraTag_);
}

// Finds the distance from the camera at which characterHeight spans the gap between the two
// anchors, then puts the model's feet on the bottom anchor at that depth. If the camera, the model
// point, an anchor or the picture is absent, nothing changes.
void PersonCustomizePreviewView::FitModel() {
    platform::Transform* point = personModelPoint;
    platform::RectTransform* downAnchor =
        isSetupScene_ && setupCharacterDownPoint ? setupCharacterDownPoint : characterDownPoint;
    if (!camera || !point || !characterTopPoint || !downAnchor) return;
    platform::RectTransform* picture = Picture();
    if (!picture) return;
    const platform::Vector2 top = characterTopPoint->ScreenCenter();
    const platform::Vector2 down = downAnchor->ScreenCenter();
    // Recorded before the distance check below, so a fit that ends early is not tried again every
    // frame; LateUpdate waits until an anchor moves.
    fittedTop_ = top;
    fittedDown_ = down;
    fitted_ = true;
    // The camera draws into the picture: the anchors in the camera's viewport.
    camera->SetAspect(picture->rect().width / std::max(1.0f, picture->rect().height));
    const platform::Vector2 topView = ViewportPointOf(*picture, top);
    const platform::Vector2 downView = ViewportPointOf(*picture, down);
    // A wider picture shows more on the sides: the bottom anchor comes up to keep the model clear of them.
    float downY = downView.y;
    if (leftSideWorldPoint && rightSideScreenPoint) {
        const float rightX = ViewportPointOf(*picture, rightSideScreenPoint->ScreenCenter()).x;
        const float leftX = camera->WorldToViewportPoint(leftSideWorldPoint->position()).x;
        // The clamp means a point beyond the picture's left edge leaves the anchor's height as it
        // is. The test on rightX also prevents a division by zero.
        if (rightX > 0) downY = downView.y * (1 - 2 * std::max(leftX, 0.0f) / rightX);
    }
    // Both anchors are taken at depth 1, where d is their gap in world units. A perspective view
    // widens in proportion to depth, so the depth wanted is characterHeight / d: 1.8 over a gap of
    // 0.6 puts the model 3 units away.
    const platform::Vector3 a = camera->ViewportToWorldPoint({downView.x, downY, 1});
    const platform::Vector3 b = camera->ViewportToWorldPoint({topView.x, topView.y, 1});
    const float d = platform::Vector2::Distance({a.x, a.y}, {b.x, b.y});
    if (d <= 0) return;
    point->SetPosition(camera->ViewportToWorldPoint({downView.x, downY, characterHeight / d}));
    if (bottomZoomCameraPoint) {
        const float y = point->localPosition().y;
        // The close-up point depends on where the model now stands, so each fit sets it again; a
        // local y of -0.9 gives (0, 0.9, -0.9).
        bottomZoomCameraPoint->SetLocalPosition({0, -y, y});
    }
}

// A tagged move still running, the opening one included, is stopped first so that two moves do not
// pull at the camera. A close-up whose point is not set falls through to the next choice.
void PersonCustomizePreviewView::SetZoom(bool immediately, bool zoomToTop, bool zoomToBottom) {
    if (!camera) return;
    platform::TweenManager::KillAll(&cameraTag_);
    platform::Vector3 position;
    platform::Quaternion rotation;
    if (zoomToBottom && bottomZoomCameraPoint) {
        position = bottomZoomCameraPoint->position();
        rotation = bottomZoomCameraPoint->rotation();
    } else if (zoomToTop && topZoomCameraPoint) {
        position = topZoomCameraPoint->position();
        rotation = topZoomCameraPoint->rotation();
    } else if (defaultCameraPoint) {
        position = defaultCameraPoint->position() + defaultCameraOffset_;
        rotation = defaultCameraPoint->rotation();
    } else {
        return;
    }
    // The bottom close-up is always a move: a jump there would lose the person from the picture.
    if (immediately && !zoomToBottom) {
        camera->transform().SetPositionAndRotation(position, rotation);
        return;
    }
    MoveCamera(position, rotation.EulerAngles(), kZoomSeconds);
}

// The caller must have checked camera and killed earlier moves. Position and rotation are two
// tweens under one tag, so KillAll stops both.
void PersonCustomizePreviewView::MoveCamera(platform::Vector3 position, platform::Vector3 euler,
                                            float duration) {
    platform::Transform& cameraTransform = camera->transform();
    platform::TransformTweens::Move(cameraTransform, position, duration)->SetTarget(&cameraTag_);
    platform::TransformTweens::Rotate(cameraTransform, euler, duration)->SetTarget(&cameraTag_);
}

// Only stores the offset; the camera takes it up at the next Activate, StartZoom or SetZoom. The
// flag also selects the bottom anchor, so after a first fit LateUpdate refits if the new anchor
// lies elsewhere.
void PersonCustomizePreviewView::SetSetupCustomizeView(bool enable) {
    if (defaultCustomizeView) defaultCustomizeView->SetActive(!enable);
    if (setupCustomizeView) setupCustomizeView->SetActive(enable);
    defaultCameraOffset_ = enable ? setupCustomizeCameraOffset : platform::Vector3{};
    isSetupScene_ = enable;
}

platform::RectTransform* PersonCustomizePreviewView::Picture() const {
    return figureRoot ? dynamic_cast<platform::RectTransform*>(figureRoot->parent()) : nullptr;
}

// Maps the picture's area to the range 0 to 1 on each axis; a point outside falls beyond it. With
// area.x at -200 and a width of 400, a local x of 100 gives 0.75. The floor of 1 avoids dividing
// by zero while the picture has no size.
platform::Vector2 PersonCustomizePreviewView::ViewportPointOf(const platform::RectTransform& picture,
                                                              platform::Vector2 screenPoint) {
    const platform::Rect area = picture.rect();
    const platform::Vector2 local = picture.ScreenPointToLocalPoint(screenPoint);
    return {(local.x - area.x) / std::max(1.0f, area.width),
            (local.y - area.y) / std::max(1.0f, area.height)};
}

platform::Transform* PersonCustomizePreviewView::ModelTransform() const {
    return modelObject_ ? &modelObject_->transform() : nullptr;
}

bool PersonCustomizePreviewView::IsPointerOnUI() const {
    // Without a modelPicture the general check decides. Otherwise one touch on another object is
    // enough to count as UI, while a touch that hits nothing is free space.
    if (!modelPicture) return ui::UIClickChecker::IsMouseOnUI();
    const int count = platform::Input::touchCount();
    for (int i = 0; i < count; ++i) {
        platform::GameObject* top = platform::UiRaycaster::RaycastTop(platform::Input::GetTouch(i).position);
        if (top && top != modelPicture) return true;
    }
    return false;
}

void PersonCustomizePreviewView::Update() {
    platform::Transform* model = ModelTransform();
    if (!rotating_ || !model) return;
    const platform::FrameLoop* loop = platform::FrameLoop::Current();
    const float deltaTime = loop ? loop->DeltaTime() : 0.0f;
    // Where the press lands decides the whole drag: one that starts on a control does not turn the
    // model, even if the pointer later slides onto the picture.
    if (platform::Input::GetMouseButtonDown(0)) {
        dragActive_ = !IsPointerOnUI();
        if (dragActive_) onStartRotate_.Invoke();
    } else if (dragActive_ && platform::Input::GetMouseButton(0)) {
        const platform::Vector3 pointer = platform::Input::mousePosition();
        if (!IsPointerOnUI()) {
            // The first frame of a drag only notes the pointer, as previousPointer_ may still hold
            // the end of the last drag. After that, 10 units to the right at speed 20 in a 0.02
            // second frame turn the model by -4 degrees about the up axis.
            if (dragFrameSeen_) {
                const float angle = -(pointer.x - previousPointer_.x) * rotationSpeed * deltaTime;
                model->SetRotation(platform::Quaternion::AngleAxis(angle, platform::Vector3::Up()) *
                                   model->rotation());
            } else {
                dragFrameSeen_ = true;
            }
        }
        // Noted even over a control, so the model does not jump when the drag comes back to free
        // space.
        previousPointer_ = pointer;
    } else if (platform::Input::GetMouseButtonUp(0)) {
        dragFrameSeen_ = false;
    } else {
        // Each frame covers a share of the angle left: 0.02 seconds at speed 5 is a tenth, so the
        // turn slows as it nears the front.
        model->SetRotation(platform::Quaternion::Slerp(model->rotation(), platform::Quaternion::Identity(),
                                                       deltaTime * rotationBackSpeed));
    }
}

void PersonCustomizePreviewView::Stop() {
    rotating_ = false;
    dragActive_ = false;
    dragFrameSeen_ = false;
    if (modelObject_) platform::GameObject::Destroy(modelObject_);
    // Both pointers are cleared before RefreshFigure, which then hides the parts instead of
    // reading clothes from a destroyed object.
    modelObject_ = nullptr;
    model_ = nullptr;
    RefreshFigure();
}

void PersonCustomizePreviewView::OnDestroy() {
    platform::TweenManager::KillAll(&cameraTag_);
    platform::TweenManager::KillAll(&fitTag_);
    Stop();
}

namespace {

void Combine(std::size_t& seed, std::size_t value) {
    seed ^= value + 0x9e3779b97f4a7c15ULL + (seed << 6) + (seed >> 2);
}

platform::Color SkinColor(const people::PersonModel& model) {
    const people::PersonSkinController* skin = model.SkinController();
    const platform::Material* material = skin ? skin->SkinMaterial() : nullptr;
    return material ? material->GetColor(people::PersonSkinController::kColorProperty)
                    : platform::Color::White();
}

// The figure part a piece shows on; an outfit covers the top and the bottom.
platform::Image* PartFor(const PersonCustomizePreviewView& view, people::ClothSlotType slot) {
    // Tops and Outfit share figureTop, so if both are worn the one later in ActiveClothes shows.
    // RefreshFigure skips a piece that has no part here.
    switch (slot) {
        case people::ClothSlotType::Hair:
            return view.figureHair;
        case people::ClothSlotType::Hat:
            return view.figureHat;
        case people::ClothSlotType::Tops:
        case people::ClothSlotType::Outfit:
            return view.figureTop;
        case people::ClothSlotType::Pants:
            return view.figureBottom;
        case people::ClothSlotType::Shoes:
            return view.figureShoes;
        default:
            return nullptr;
    }
}

}  // namespace

void PersonCustomizePreviewView::LateUpdate() {
    // Comparing signatures each frame finds changes made directly on the model. Running after
    // Update, the figure also follows the rotation set in the same frame.
    if (FigureSignature() != figureSignature_) RefreshFigure();
    // The anchors move while the popup opens (and with the screen's size): the model keeps between them.
    platform::RectTransform* downAnchor =
        isSetupScene_ && setupCharacterDownPoint ? setupCharacterDownPoint : characterDownPoint;
    if (fitted_ && characterTopPoint && downAnchor &&
        (platform::Vector2::Distance(characterTopPoint->ScreenCenter(), fittedTop_) > kRefitDistance ||
         platform::Vector2::Distance(downAnchor->ScreenCenter(), fittedDown_) > kRefitDistance))
        FitModel();
    PlaceFigure();
}

void PersonCustomizePreviewView::PlaceFigure() {
    platform::Transform* model = ModelTransform();
    platform::RectTransform* picture = Picture();
    if (!camera || !model || !figureRoot || !picture || figureHeight <= 0) return;
    // Where the camera sees the model's feet and the top of its head, in the picture.
    const platform::Vector3 feet = camera->WorldToViewportPoint(model->position());
    const platform::Vector3 head =
        camera->WorldToViewportPoint(model->position() + platform::Vector3::Up() * characterHeight);
    // A point with z of 0 or less is not in front of the camera and has no usable place in the
    // picture, so the figure keeps its last placement.
    if (feet.z <= 0 || head.z <= 0) return;
    const platform::Rect area = picture->rect();
    auto local = [&area](platform::Vector3 view) {
        return platform::Vector2{area.x + view.x * area.width, area.y + view.y * area.height};
    };
    const platform::Vector2 low = local(feet);
    const platform::Vector2 high = local(head);
    // Feet at y -150 and head at 210 span 360 units, which over a figureHeight of 180 gives a
    // scale of 2.
    const float scale = (high.y - low.y) / figureHeight;
    // Turned, the figure narrows as the model would, and shows its other side past a quarter turn.
    const platform::Vector3 facing = model->rotation() * platform::Vector3::Forward();
    // For a turn about the up axis this is the cosine: 60 degrees gives half the width, and 180
    // gives -1, which mirrors the figure. Near 90 degrees it would vanish, so its size is held at
    // 0.2 or more.
    float width = facing.z;
    if (std::fabs(width) < kNarrowestTurn) width = width < 0 ? -kNarrowestTurn : kNarrowestTurn;
    figureRoot->SetAnchoredPosition({(low.x + high.x) / 2, (low.y + high.y) / 2});
    figureRoot->SetLocalScale({scale * width, scale, 1});
}

std::size_t PersonCustomizePreviewView::FigureSignature() const {
    // Cheap to tell apart: the worn pieces, their colours and the skin.
    std::size_t signature = model_ ? 1 : 2;
    // Without a model the signature stays 2, which differs from the field's initial 0, so a view
    // that has shown nothing yet still refreshes once and hides its parts.
    if (model_) {
        if (const people::PersonClothController* clothes = model_->ClothController())
            for (const people::BasePersonCloth* cloth : clothes->ActiveClothes()) {
                Combine(signature, std::hash<const void*>()(cloth));
                Combine(signature, static_cast<std::size_t>(cloth->ColorizeIndex + 1));
            }
        const platform::Color skin = SkinColor(*model_);
        for (float channel : {skin.r, skin.g, skin.b}) Combine(signature, std::hash<float>()(channel));
    }
    return signature;
}

void PersonCustomizePreviewView::RefreshFigure() {
    // Stored first, so the early returns below also count as up to date and LateUpdate does not
    // repeat the refresh.
    figureSignature_ = FigureSignature();
    // Each part is hidden here and shown again only by a piece worn on it, so a piece taken off
    // does not linger.
    for (platform::Image* part : {figureHair, figureHat, figureTop, figureBottom, figureShoes})
        if (part) part->gameObject().SetActive(false);
    if (figureHead) figureHead->gameObject().SetActive(model_ != nullptr);
    if (!model_) return;
    if (figureHead) {
        figureHead->SetSprite("");
        figureHead->SetColor(SkinColor(*model_));
    }
    const people::PersonClothController* clothes = model_->ClothController();
    if (!clothes) return;
    const people::ClothSettings& settings = people::ClothSettings::Instance();
    for (const people::BasePersonCloth* cloth : clothes->ActiveClothes()) {
        platform::Image* part = PartFor(*this, cloth->ClothSlotType);
        if (!part) continue;
        const people::SlotData* slot = settings.FindSlotData(cloth->gameObject().name(), gender_);
        const int index = cloth->ColorizeIndex;
        // With three options, indexes 0 to 2 show that option's icon colour, while -1 or 3 takes
        // the sprite branch, as does a piece without slot data.
        if (slot && index >= 0 && index < static_cast<int>(slot->colorizationOptions.size())) {
            part->SetSprite("");
            part->SetColor(slot->colorizationOptions[index].iconColor);
        } else {
            part->SetSprite(slot ? slot->sprite : "cloth_" + cloth->gameObject().name());
            part->SetColor(platform::Color::White());
        }
        part->gameObject().SetActive(true);
    }
}

}  // namespace hw::hud
