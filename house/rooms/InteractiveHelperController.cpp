/*
 * Keeps the list of registered markers and moves one overlay over them. Setup starts the Cycle
 * coroutine, which gives the markers time slots in turn; a selection or blink stops it, takes over
 * current_ and the overlay, and starts the cycle again when its fade completes, except for a
 * selection without a bounce target. The fade tween has this controller as its target, which is
 * how StopHighlight finds and ends it. Code that changes current_ calls StopHighlight first,
 * because that switches off the outline of the marker current_ still names.
 */
#include "house/rooms/InteractiveHelperController.h"

#include <algorithm>
#include <utility>

#include "core/effects/Outline.h"
#include "core/events/IGraphActivity.h"
#include "house/customize/CustomizeModelController.h"
#include "house/rooms/InteractiveHelper.h"
#include "house/rooms/RoomObject.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Renderer.h"
#include "platform/engine/Transform.h"
#include "platform/engine/TransformTweens.h"
#include "platform/engine/TweenManager.h"
#include "platform/runtime/Log.h"
#include "ui/popups/PopupManager.h"

namespace hw::house {

using platform::Transform;
using platform::Vector3;
using platform::WeakRef;

namespace {

// A selection's fade ends at this curve parameter. With the builder's curve, which peaks at 0.5,
// the overlay is then on its way down but still visible.
constexpr float kSelectionEnd = 0.75f;
constexpr float kMaxPunchSeconds = 0.2f;

Vector3 Divide(Vector3 a, Vector3 b) {
    // A zero divisor leaves the component as it is instead of giving infinity.
    auto part = [](float x, float y) { return y != 0 ? x / y : x; };
    return {part(a.x, b.x), part(a.y, b.y), part(a.z, b.z)};
}

// Puts `what` (under its own parent) exactly where `onto` is in the world.
void PlaceOnto(Transform& what, const Transform& onto) {
    const Transform* parent = what.parent();
    if (!parent) {
        what.SetLocalPosition(onto.position());
        what.SetLocalRotation(onto.rotation());
        what.SetLocalScale(onto.lossyScale());
        return;
    }
    // World values are converted into the parent's space: a world scale of 3 under a parent scaled
    // by 2 becomes a local 1.5, which multiplies back to 3.
    what.SetLocalPosition(parent->InverseTransformPoint(onto.position()));
    what.SetLocalRotation(parent->rotation().Inverse() * onto.rotation());
    what.SetLocalScale(Divide(onto.lossyScale(), parent->lossyScale()));
}

}  // namespace

InteractiveHelperController::~InteractiveHelperController() {
    // Cleared only while it still names this controller, so a newer one that has taken the place
    // stays.
    if (instance_ == this) instance_ = nullptr;
}

void InteractiveHelperController::Awake() {
    instance_ = this;
}

void InteractiveHelperController::OnDestroy() {
    // The subscriptions, the coroutine and the fade's callbacks all use this object, so all three
    // end here.
    watches_.Dispose();
    StopCycle();
    platform::TweenManager::KillAll(this);
    if (instance_ == this) instance_ = nullptr;
}

void InteractiveHelperController::Setup() {
    instance_ = this;
    // A repeated Setup drops its earlier subscriptions first, so one change does not refresh
    // twice.
    watches_.Clear();
    auto refresh = [this](bool) { RefreshVisibility(); };
    if (core::IGraphActivity* graphs = core::IGraphActivity::Current())
        graphs->IsGraphActive().Subscribe(refresh).AddTo(watches_);
    if (ui::PopupManager* popups = ui::PopupManager::Instance())
        popups->HasActivePopup().Subscribe(refresh).AddTo(watches_);
    // Sets the state at once, also when there is neither a graph activity nor a popup manager to
    // follow.
    RefreshVisibility();
    ShowObjectsSequence();
}

void InteractiveHelperController::RefreshVisibility() {
    if (!overlayRenderer) return;
    const ui::PopupManager* popups = ui::PopupManager::Instance();
    const bool popupOpen = popups && popups->HasActivePopup().Value();
    // Only the renderer is switched, while fades switch the overlay's game object. A highlight
    // therefore runs on unseen under a popup and shows again, wherever it has got to, when the
    // popup closes.
    overlayRenderer->SetEnabled(!core::IGraphActivity::IsActive() && !popupOpen);
}

void InteractiveHelperController::AddHelper(InteractiveHelper* helper) {
    // A marker listed twice would get two slots in each pass. The order of joining is the order of
    // showing.
    if (helper && std::find(helpers_.begin(), helpers_.end(), helper) == helpers_.end())
        helpers_.push_back(helper);
}

void InteractiveHelperController::RemoveHelper(InteractiveHelper* helper) {
    std::erase(helpers_, helper);
}

void InteractiveHelperController::ClearMesh() {
    if (overlayMeshFilter) overlayMeshFilter->SetSharedMesh({});
}

void InteractiveHelperController::ShowObjectsSequence() {
    // A non-null cycle_ means the cycle runs; StopCycle resets it, so a restart is possible right
    // after a stop.
    if (cycle_) return;
    StopHighlight();
    StartCycle();
}

void InteractiveHelperController::StopShowing() {
    StopHighlight();
    StopCycle();
}

void InteractiveHelperController::StartCycle() {
    cycle_ = std::make_unique<platform::CancellationTokenSource>();
    Cycle(cycle_->Token()).Forget();
}

void InteractiveHelperController::StopCycle() {
    if (!cycle_) return;
    cycle_->Cancel();
    cycle_.reset();
}

platform::Task<> InteractiveHelperController::Cycle(platform::CancellationToken token) {
    co_await platform::Delay(totalDelay, platform::DelayType::Scaled, token);
    std::vector<WeakRef<InteractiveHelper>> pass;
    while (!token.IsCancellationRequested()) {
        // Each pass walks a copy of weak references, since markers can join, leave or be destroyed
        // during the waits below. A marker that joins meanwhile is shown from the next pass on.
        pass.assign(helpers_.begin(), helpers_.end());
        for (const WeakRef<InteractiveHelper>& entry : pass) {
            InteractiveHelper* helper = entry.Get();
            // Gone since the pass began: no time slot.
            if (!helper || std::find(helpers_.begin(), helpers_.end(), helper) == helpers_.end()) continue;
            // The availability test comes first, so a marker in use does not log a missing mesh.
            if (helper->AvailableForShowInteractiveObject() && CanShow(*helper)) {
                StopHighlight();
                current_ = WeakRef<InteractiveHelper>(helper);
                Place(*helper);
                Fade(duration, 1, 1, nullptr);
            }
            // A marker that is busy or has no mesh still uses up its slot. Three markers with a
            // duration of 1.5 and a delay of 1 make a pass of 7.5 s, however many of them light
            // up.
            co_await platform::Delay(duration + delay, platform::DelayType::Scaled, token);
        }
        // The only wait in a pass without markers; without it the loop would spin and never give
        // control back.
        co_await platform::Delay(totalDelay, platform::DelayType::Scaled, token);
    }
}

bool InteractiveHelperController::CanShow(const InteractiveHelper& helper) {
    // The overlay copies the view mesh, so a marker that registered with only a ready-made outline
    // mesh does not pass.
    if (helper.ViewMesh && !helper.ViewMesh->sharedMesh().empty()) return true;
    platform::Log::Warning("Can not show helper mesh");
    return false;
}

void InteractiveHelperController::Place(const InteractiveHelper& helper) {
    if (!overlayMeshFilter || !helper.ViewMesh) return;
    // Placed on every step of the fade: the mesh is copied only when the helper changes.
    if (overlayMeshFilter->sharedMesh() != helper.ViewMesh->sharedMesh())
        overlayMeshFilter->SetSharedMesh(helper.ViewMesh->sharedMesh());
    PlaceOnto(overlayMeshFilter->transform(), helper.ViewMesh->transform());
}

// The tween moves opacity_, which is the curve's parameter and not the opacity itself: the overlay
// gets alphaCurve's value at it. An earlier fade is not ended here, so callers stop it first, or
// two tweens would write the same value.
std::shared_ptr<platform::Tween> InteractiveHelperController::Fade(float seconds, int loops, float end,
                                                                   std::function<void()> done) {
    if (overlayRenderer) overlayRenderer->gameObject().SetActive(true);
    auto tween = platform::TweenManager::To<float>(
        [this] { return opacity_; }, [this](float parameter) { opacity_ = parameter; }, end, seconds);
    opacity_ = 0;
    tween->SetTarget(this);
    tween->SetLoops(loops);
    tween->OnUpdate([this] {
        if (overlayRenderer)
            if (platform::Material* material = overlayRenderer->material())
                material->SetFloat(kOpacity, alphaCurve.Evaluate(opacity_));
        // The overlay follows a piece that moves or bounces during the fade; if the marker is
        // destroyed, it stays at its last place.
        if (InteractiveHelper* helper = current_.Get()) Place(*helper);
    });
    if (done) tween->OnComplete(std::move(done));
    return tween;
}

void InteractiveHelperController::Punch(Transform& target, float seconds) {
    platform::TransformTweens::PunchScale(target, Vector3::One() * punchScale, seconds, punchVibrato,
                                          punchElasticity);
}

void InteractiveHelperController::SelectObject(InteractiveHelper* helper) {
    SelectObject(helper, helper ? helper->BounceTarget : nullptr);
}

void InteractiveHelperController::SelectObject(InteractiveHelper* helper, Transform* bounceTarget) {
    // Checked before anything is stopped, so a marker that cannot be shown leaves the running
    // cycle alone.
    if (!helper || !CanShow(*helper)) return;
    StopShowing();
    current_ = WeakRef<InteractiveHelper>(helper);
    Place(*helper);
    const float seconds = duration * 0.5f;
    if (!bounceTarget) {
        Fade(seconds, 1, kSelectionEnd, nullptr);
        return;
    }
    // ShowObjectsSequence also hides the overlay and the outline, since it stops the highlight
    // before it starts the cycle.
    Fade(seconds, 1, kSelectionEnd, [this] { ShowObjectsSequence(); });
    platform::TweenManager::KillAll(bounceTarget);
    // With a duration of 1.5 the fade takes 0.75 s, and the punch is capped at 0.2 s.
    Punch(*bounceTarget, std::min(seconds, kMaxPunchSeconds));
    std::vector<platform::Renderer*> renderers;
    if (auto* renderer = helper->ViewMesh->GetComponent<platform::MeshRenderer>())
        renderers.push_back(renderer);
    ShowOutline(*helper, std::move(renderers), helper->transform());
}

void InteractiveHelperController::BlinkObject(InteractiveHelper* helper) {
    Blink(helper, 1, nullptr);
}

void InteractiveHelperController::ShowCustomObject(InteractiveHelper* helper, int loops,
                                                   std::function<void()> callback) {
    Blink(helper, loops, std::move(callback));
}

void InteractiveHelperController::Blink(InteractiveHelper* helper, int loops,
                                        std::function<void()> callback) {
    // On this early return the callback is not called.
    if (!helper || !CanShow(*helper)) return;
    StopShowing();
    current_ = WeakRef<InteractiveHelper>(helper);
    Place(*helper);
    const float seconds = duration * 0.5f;
    // Each loop takes half the duration: 3 loops at a duration of 1.5 reach the callback after
    // 2.25 s. The callback runs while the cycle is still stopped.
    Fade(seconds, loops, 1, [this, callback = std::move(callback)] {
        if (callback) callback();
        ShowObjectsSequence();
    });
    RoomObject* piece = helper->GetComponentInParent<RoomObject>(true);
    // A marker outside any piece only fades; the cycle still starts again afterwards.
    if (!piece) return;
    platform::TweenManager::KillAll(&piece->transform());
    Punch(piece->transform(), std::min(seconds, kMaxPunchSeconds));
    std::vector<platform::Renderer*> renderers;
    if (auto* model = piece->GetComponentInChildren<CustomizeModelController>(true))
        renderers = model->meshRenderers;
    ShowOutline(*helper, std::move(renderers), piece->transform());
}

void InteractiveHelperController::ShowOutline(InteractiveHelper& helper,
                                              std::vector<platform::Renderer*> renderers, Transform& owner) {
    // A ready-made outline mesh takes precedence, and then no outline component is made or
    // enabled.
    if (!helper.Mesh.empty()) {
        if (!outlineMeshFilter) return;
        outlineMeshFilter->SetSharedMesh(helper.Mesh);
        PlaceOnto(outlineMeshFilter->transform(),
                  helper.ViewMesh ? helper.ViewMesh->transform() : helper.transform());
        outlineMeshFilter->gameObject().SetActive(true);
        return;
    }
    // The component is added to the owner once and found again through the marker. Later calls
    // only enable it, and the renderers they pass are not used.
    if (!helper.Outline() && outlineExample && !renderers.empty()) {
        auto& outline = owner.gameObject().AddComponent<core::Outline>();
        outline.SetRenderers(std::move(renderers));
        helper.SetOutline(&outline);
    }
    SetOutlineOn(&helper, true);
}

void InteractiveHelperController::SetOutlineOn(InteractiveHelper* helper, bool on) {
    if (!helper) return;
    if (core::Outline* outline = helper->Outline()) outline->SetEnabled(on);
}

// Ends the fade first, so no later step writes an opacity over the reset. current_ is kept, so
// CurrentHelper goes on naming the last marker shown.
void InteractiveHelperController::StopHighlight() {
    platform::TweenManager::KillAll(this);
    if (overlayRenderer) {
        overlayRenderer->gameObject().SetActive(false);
        // The next Fade activates the overlay before its first step, and a leftover opacity would
        // flash up.
        if (platform::Material* material = overlayRenderer->material()) material->SetFloat(kOpacity, 0);
    }
    if (outlineMeshFilter) outlineMeshFilter->gameObject().SetActive(false);
    opacity_ = 0;
    SetOutlineOn(current_.Get(), false);
}

}  // namespace hw::house
