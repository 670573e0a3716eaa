/*
 * Drives a camera rig through simulated touches, direct pan calls and scripted moves, then
 * compares its state and pose with values worked out by hand. The fixture builds one scene camera
 * under a root object that carries the handlers, wires them together and runs the controller's
 * setup, so a test starts with the free camera in charge. Input goes in through the static Input
 * class or straight into the pivot controller, time advances through the frame loop, and results
 * are read from the pivot state or the camera's transform. Input, Screen and the device tier are
 * shared between tests, so they are set again before each one. The last suite needs no rig and
 * checks how follow settings correct bad values.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>

#include "core/utils/DeviceTierDetector.h"
#include "platform/engine/Camera.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Input.h"
#include "platform/engine/Layers.h"
#include "platform/engine/Physics.h"
#include "platform/engine/Screen.h"
#include "platform/engine/Transform.h"
#include "platform/runtime/FrameLoop.h"
#include "platform/runtime/Log.h"
#include "ui/camera/CameraController.h"
#include "ui/camera/CameraEffects.h"
#include "ui/camera/CameraMath.h"
#include "ui/camera/FollowCameraHandler.h"
#include "ui/camera/FollowCameraSettings.h"
#include "ui/camera/FreeCameraHandler.h"
#include "ui/input/TouchControllerSettings.h"

namespace hw::ui {
namespace {

using platform::BoxCollider;
using platform::Camera;
using platform::FrameLoop;
using platform::GameObject;
using platform::Input;
using platform::Vector2;
using platform::Vector3;

// Both the step given to the loop and the time used in expected values, so the two have to stay
// equal.
constexpr float kFrame = 1.0f / 60.0f;

// A scene camera with its root, both handlers and default tier settings, the free camera active.
class CameraRigTest : public ::testing::Test {
  protected:
    // The static input, screen and tier state is set before any component exists, and the handlers
    // are linked to each other before controller->Setup() runs. The interrupt counter is attached
    // last, so nothing raised during the wiring is counted.
    void SetUp() override {
        Input::Reset();
        Input::SetTouchSupported(true);
        platform::Screen::Reset();
        core::DeviceTierDetector::SetCurrentTier(core::DeviceTier::High);
        GameObject& root = GameObject::Create("CameraRoot");
        camera = &GameObject::Create("SceneCamera", &root.transform()).AddComponent<Camera>();
        // From a height of 15 at a pitch of 45 degrees, the view meets the ground 15 * sqrt(2),
        // about 21.2, away, at roughly (10.6, 0, -4.4). Several expectations below start from this
        // pose.
        camera->transform().SetPositionAndRotation({0, 15, -15}, PitchYawRotation(45, 45));
        freeCamera = &root.AddComponent<FreeCameraHandler>();
        follow = &root.AddComponent<FollowCameraHandler>();
        effects = &root.AddComponent<CameraEffects>();
        controller = &root.AddComponent<CameraController>();
        freeCamera->SetFollowCameraHandler(follow);
        freeCamera->SetCameraSettingsByTier(&tiers);
        follow->SetFreeCameraHandler(freeCamera);
        follow->SetupFollowOffset({-10, 14, -10});  // along the free camera's heading
        follow->SetFollowSpeed(4);
        controller->SetTouchControllerSettings(&touchSettings);
        controller->SetSceneCamera(camera);
        controller->SetFreeCameraHandler(freeCamera);
        controller->SetFollowCameraHandler(follow);
        controller->SetCameraEffects(effects);
        controller->Setup();
        follow->OnInterruptCamera().Add([this] { ++interrupts; });
    }
    void TearDown() override { Input::Reset(); }

    const PivotCameraState& State() const { return freeCamera->Controller()->State(); }
    PivotFreeCameraController& Pivot() const { return *freeCamera->Controller(); }
    // Dereferences the result without a check, so callers must pass a screen point whose ray meets
    // the ground.
    Vector3 Ground(Vector2 screen) const { return *State().TryScreenToGround(screen); }
    // The box is centred on the given point. With a size of 40 by 10 by 40 at the origin it spans
    // -20 to 20 on x and z, and the height passed along is 0 + 10 = 10.
    void AddBounds(Vector3 centre, Vector3 size) {
        auto& box = GameObject::Create("Bounds").AddComponent<BoxCollider>();
        box.transform().SetPosition(centre);
        box.SetSize(size);
        freeCamera->SetCameraBounds(&box, centre.y + size.y);
    }

    FrameLoop loop;
    // Handed over by address, here and for touchSettings, so a test can change a value after SetUp
    // and run controller->Setup() again to apply it.
    FreeCameraSettingsByTier tiers = FreeCameraSettingsByTier();
    TouchControllerSettings touchSettings = TouchControllerSettings();
    // This and the pointers below refer to components created in SetUp; the fixture does not
    // delete them.
    Camera* camera = nullptr;
    FreeCameraHandler* freeCamera = nullptr;
    FollowCameraHandler* follow = nullptr;
    CameraEffects* effects = nullptr;
    CameraController* controller = nullptr;
    int interrupts = 0;
};

// --- the free camera: drags, flicks and bounds -------------------------------------------------------------

TEST_F(CameraRigTest, ActivationTakesOverTheCurrentViewWithoutDrift) {
    // A scripted move left the camera here; a glide was still running in the free camera.
    loop.Tick(kFrame);
    // A drag of 100 pixels followed by a release leaves a glide velocity behind, which the
    // activation below has to discard.
    Pivot().FeedPanInput({400, 900}, true);
    Pivot().FeedPanInput({500, 900}, false);
    Pivot().FeedPanEnd();
    freeCamera->StopFreeCamera();
    camera->transform().SetPositionAndRotation({0, 15, -15}, PitchYawRotation(45, 45));
    freeCamera->ActivateFreeCamera();
    // Looking down at 45 degrees from a height of 15: the ground point in the centre of the view.
    const float along = 15 * std::sqrt(2.0f);
    // Forward is (0.5, -0.707, 0.5) here, so 21.2 along it leads from (0, 15, -15) to about (10.6,
    // 0, -4.4).
    const Vector3 centre = Vector3{0, 15, -15} + PitchYawRotation(45, 45) * Vector3::Forward() * along;
    EXPECT_TRUE(freeCamera->IsInputEnabled());
    EXPECT_NEAR(State().Pivot.x, centre.x, 1e-3f);
    EXPECT_NEAR(State().Pivot.z, centre.z, 1e-3f);
    EXPECT_NEAR(State().Distance, along, 1e-3f);
    EXPECT_EQ(State().PanVelocityWorld, Vector3::Zero());
    const Vector3 before = camera->transform().position();
    // Half a second of frames would expose both a surviving glide and a pivot or distance that was
    // taken over slightly wrong and is being eased back.
    loop.RunFrames(30, kFrame);
    EXPECT_NEAR(Vector3::Distance(camera->transform().position(), before), 0, 1e-3f);
}

TEST_F(CameraRigTest, TiltFollowsDistanceAndCapsTheHeight) {
    // The tilt is flat up to 10 and from 35 on. The middle row checks the slope: 22.5 lies halfway
    // between 10 and 35, and 45 lies halfway between 60 and 30.
    const std::array<std::pair<float, float>, 5> table{{{5, 60}, {10, 60}, {22.5f, 45}, {35, 30}, {100, 30}}};
    for (auto [distance, tilt] : table)
        EXPECT_NEAR(freeCamera->GetTiltAngleForDistance(distance), tilt, 1e-4f);
    // Far out the camera is flattened to 30 degrees, so the distance may reach 35 / sin 30 = 70.
    PivotCameraState state(*camera, FreeCameraSettings());
    // The cap depends on the tilt that belongs to the target distance, so the target is set before
    // the cap is read.
    state.TargetDistance = 70;
    EXPECT_NEAR(state.GetEffectiveMaxDistance(), 70, 1e-3f);
}

TEST_F(CameraRigTest, ThePanMovesThePivotAgainstTheFingerAtOnePointEightTimes) {
    loop.Tick(kFrame);
    const Vector2 a{400, 900}, b{600, 1100};
    // Both ground points are read from the same view, before the drag is fed in.
    const Vector3 ga = Ground(a), gb = Ground(b);
    const Vector3 start = State().TargetPivot;
    Pivot().FeedPanInput(a, true);
    Pivot().FeedPanInput(b, false);
    // Start minus end: a finger moving right sends the pivot left, so the ground appears to be
    // pulled along.
    EXPECT_NEAR(State().TargetPivot.x - start.x, (ga.x - gb.x) * 1.8f, 1e-3f);
    EXPECT_NEAR(State().TargetPivot.z - start.z, (ga.z - gb.z) * 1.8f, 1e-3f);
    EXPECT_NEAR(State().TargetPivot.y, 0, 1e-6f);
}

TEST_F(CameraRigTest, AFlickGlidesWithExponentialDecayAndAStoppedDragDoesNot) {
    loop.Tick(kFrame);
    Pivot().FeedPanInput({400, 900}, true);
    Pivot().FeedPanInput({500, 900}, false);
    const Vector3 velocity = State().PanVelocityWorld;
    ASSERT_GT(velocity.SqrMagnitude(), 1.0f);
    Pivot().FeedPanEnd();
    const Vector3 target = State().TargetPivot;
    // Update is called by hand to examine a single glide step; the expected step length matches
    // the Tick made at the start.
    Pivot().Update();
    // The target moves by the full release velocity first and the decay applies afterwards. One
    // frame keeps exp(-9 / 60), about 0.86, of the speed.
    EXPECT_NEAR(Vector3::Distance(State().TargetPivot, target + velocity * kFrame), 0, 1e-3f);
    EXPECT_NEAR(State().PanVelocityWorld.Magnitude(), velocity.Magnitude() * std::exp(-9 * kFrame), 1e-3f);

    // A drag whose last step did not move leaves nothing to glide.
    Pivot().FeedPanInput({400, 900}, true);
    Pivot().FeedPanInput({500, 900}, false);
    // Repeating the same point makes the last step zero, and that step decides the release
    // velocity, not the faster one before it.
    Pivot().FeedPanInput({500, 900}, false);
    Pivot().FeedPanEnd();
    const Vector3 still = State().TargetPivot;
    Pivot().Update();
    EXPECT_EQ(State().TargetPivot, still);
}

TEST_F(CameraRigTest, DraggingPastTheBoundsLetsAThirdThroughThenSnapsBack) {
    AddBounds({0, 0, 0}, {40, 10, 40});
    loop.Tick(kFrame);
    const PivotCameraState::PivotLimits limits = State().GetBoundsClamp();
    // Inside, the camera keeps 0.5 from the box: its own x and z are within [-19.5, 19.5].
    const Vector3 offset = camera->transform().position() - State().Pivot;
    // The limits apply to the pivot but are derived from the camera's position, so adding the
    // offset must give the camera's range: 20 - 0.5 = 19.5. With the starting pose the offset on x
    // is about -10.6, which puts maxX near 30.1.
    EXPECT_NEAR(limits.maxX + offset.x, 19.5f, 1e-3f);
    EXPECT_NEAR(limits.minZ + offset.z, -19.5f, 1e-3f);

    // One pan step that would take the pivot 10 past the limit on x.
    const Vector3 start = State().TargetPivot;
    const float want = limits.maxX + 10 - start.x;
    Pivot().FeedPanInput({540, 960}, true);
    // Find a screen point whose ground step is exactly `want` along -x: search along the screen.
    Vector2 b{540, 960};
    // Each round shifts the point by 5 pixels per unit of remaining error; moving left enlarges
    // the step on x. It stops within 0.001 or after 60 rounds, and the ASSERT_GT below catches a
    // search that fell well short.
    for (int i = 0; i < 60; ++i) {
        const float stepX = (Ground({540, 960}).x - Ground(b).x) * 1.8f;
        if (std::fabs(stepX - want) < 1e-3f) break;
        b.x -= (want - stepX) * 5;
    }
    const Vector3 gStart = Ground({540, 960}), gEnd = Ground(b);
    // Where the pivot would land without bounds, using the same factor of 1.8 as a real pan.
    const Vector3 raw = start + Vector3{(gStart.x - gEnd.x) * 1.8f, 0, (gStart.z - gEnd.z) * 1.8f};
    Pivot().FeedPanInput(b, false);
    ASSERT_GT(raw.x, limits.maxX + 5);
    // Only 0.35 of the excess gets through: 10 past the limit becomes 3.5 past it.
    EXPECT_NEAR(State().TargetPivot.x, limits.maxX + (raw.x - limits.maxX) * 0.35f, 1e-2f);

    // Released: the target snaps to the limit and the camera eases there without passing it.
    Pivot().FeedPanEnd();
    // One Update is enough for the target to snap back; the pivot itself follows over the frames
    // below.
    Pivot().Update();
    EXPECT_NEAR(State().TargetPivot.x, limits.maxX, 1e-3f);
    float previous = State().Pivot.x;
    for (int i = 0; i < 120; ++i) {
        loop.Tick(kFrame);
        // Covers both sides: a pivot beyond the limit may not move further out, and one still
        // inside may not pass the limit on its way.
        EXPECT_LE(State().Pivot.x, std::max(previous, limits.maxX) + 1e-4f);
        previous = State().Pivot.x;
    }
    EXPECT_NEAR(State().Pivot.x, limits.maxX, 1e-2f);
}

// --- pinches -----------------------------------------------------------------------------------------------

struct PinchCase {
    // Becomes part of the generated test name, so it must be unique in the suite and use only
    // letters, digits and underscores.
    const char* name;
    float spreadPixels;  // positive spreads the fingers (nearer)
};

class PinchTest : public CameraRigTest, public ::testing::WithParamInterface<PinchCase> {};

TEST_P(PinchTest, PastTheLimitsTheDistanceOvershootsBySquareRootThenReturns) {
    // A fast zoom so one gesture reaches either limit.
    tiers.high.ZoomSpeed = 0.2f;
    // Setup runs a second time so that the changed zoom speed takes effect.
    controller->Setup();
    const float spread = GetParam().spreadPixels;
    const float startDistance = State().TargetDistance;
    Input::BeginTouch(0, {340, 960});
    Input::BeginTouch(1, {740, 960});
    // This frame registers both fingers, 400 pixels apart, as the start of the pinch; the moves
    // below are measured from that spread.
    loop.Tick(kFrame);
    ASSERT_EQ(State().State, GestureState::Pinch);
    Input::MoveTouch(0, {340 - spread / 2, 960});
    Input::MoveTouch(1, {740 + spread / 2, 960});
    loop.RunFrames(5, kFrame);  // held: the cap follows the target's tilt
    // From a start of about 21.2, spreading by 800 gives 21.2 - 160 = -138.8, and closing by 390
    // gives 21.2 + 78 = 99.2.
    const float raw = startDistance - spread * 0.2f;
    // The cap of 70 holds at a tilt of 30 degrees. At the starting 45 degrees it would be 35 / sin
    // 45, about 49.5, which is why the frames above are needed before comparing.
    const float min = 6, max = 70;
    const float expected =
        raw < min ? min - std::sqrt(min - raw) * 0.35f : max + std::sqrt(raw - max) * 0.35f;
    // Past the near limit: 6 - sqrt(144.8) * 0.35, about 1.79. Past the cap: 70 + sqrt(29.2) *
    // 0.35, about 71.89.
    EXPECT_NEAR(State().TargetDistance, expected, 1e-2f);

    Input::EndTouch(0);
    Input::EndTouch(1);
    loop.Tick(kFrame);  // the fingers lift: the pinch ends
    ASSERT_EQ(State().State, GestureState::None);
    const float before = State().TargetDistance;
    loop.Tick(kFrame);
    const float limit = raw < min ? min : max;
    // Each frame closes kFrame * 0.35 of the gap, so an overshoot of 1.89 shrinks by only about
    // 0.011 in the first frame.
    EXPECT_NEAR(State().TargetDistance, before + (limit - before) * kFrame * 0.35f, 1e-3f);
    // The return is slow: a gap of 4.2 needs almost 13 seconds to fall below 0.05, so a much
    // shorter run would fail.
    loop.RunFor(30.0, kFrame);
    EXPECT_NEAR(State().TargetDistance, limit, 0.05f);
}

// Closing by 390 leaves the fingers 10 pixels apart, at 535 and 545, so they come close without
// crossing.
INSTANTIATE_TEST_SUITE_P(Limits, PinchTest,
                         ::testing::Values(PinchCase{"PastMinDistance", 800}, PinchCase{"PastTheCap", -390}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(CameraRigTest, APinchKeepsTheGroundPointUnderTheFingersMidpoint) {
    // Away from the centre of the view on purpose: a zoom that ignored the fingers and kept the
    // centre fixed would shift this ground point.
    const Vector2 mid{700, 1200};
    const Vector3 anchor = Ground(mid);
    Input::BeginTouch(0, {mid.x - 150, mid.y});
    Input::BeginTouch(1, {mid.x + 150, mid.y});
    loop.Tick(kFrame);
    Input::MoveTouch(0, {mid.x - 250, mid.y});
    Input::MoveTouch(1, {mid.x + 250, mid.y});
    for (int i = 0; i < 120; ++i) loop.Tick(kFrame);  // fingers held: the smoothing settles
    EXPECT_LT(Vector3::Distance(Ground(mid), anchor), 0.05f);
}

TEST_F(CameraRigTest, ABlockedCollectDragDoesNotPanButStillZooms) {
    // The block is set before the finger lands, so the whole drag of 20 steps, 400 pixels in
    // total, has to leave the target pivot exactly where it was.
    freeCamera->SetCollectDragPanBlocked(true);
    const Vector3 start = State().TargetPivot;
    Input::BeginTouch(0, {540, 960});
    loop.Tick(kFrame);
    for (int i = 1; i <= 20; ++i) {
        Input::MoveTouch(0, {540.0f + i * 20, 960});
        loop.Tick(kFrame);
    }
    EXPECT_EQ(State().TargetPivot, start);
    const float distance = State().TargetDistance;
    // The first finger now rests at 940, so the second lands 40 pixels from it. Moving to 1050
    // widens the gap to 110, which must bring the camera nearer.
    Input::BeginTouch(1, {900, 960});
    loop.Tick(kFrame);
    Input::MoveTouch(1, {1050, 960});
    loop.Tick(kFrame);
    EXPECT_LT(State().TargetDistance, distance - 1);
}

// --- glides, follows and areas -----------------------------------------------------------------------------

TEST_F(CameraRigTest, AGlideEndsWithinTheHeightLimitsAndCallsBack) {
    // Requested height and the height reached: 1 is raised to 6, 100 is lowered to 35, and 20 is
    // within the range and stays.
    const std::array<std::pair<float, float>, 3> table{{{1, 6}, {100, 35}, {20, 20}}};
    for (auto [height, expected] : table) {
        int done = 0;
        // Without the offset the camera itself travels to the point, so its x ends at 3. Free
        // camera input is off as soon as the glide starts.
        follow->FollowTarget(Vector3{3, height, 4}, false, 0.4f, [&] { ++done; });
        EXPECT_FALSE(freeCamera->IsInputEnabled());
        loop.RunFor(0.6, kFrame);
        EXPECT_EQ(done, 1);
        EXPECT_NEAR(camera->transform().position().y, expected, 1e-3f);
        EXPECT_NEAR(camera->transform().position().x, 3, 1e-3f);
    }
}

TEST_F(CameraRigTest, AnyNewMoveKillsTheRunningGlideWithoutItsCallback) {
    int done = 0;
    follow->FollowTarget(Vector3{3, 10, 4}, true, 1.0f, [&] { ++done; });
    loop.RunFor(0.2, kFrame);
    // Cleared here so that only the interruption caused by the second move is counted.
    interrupts = 0;
    follow->FollowTarget(Vector3{-3, 10, 4}, false, 0.3f, {});
    EXPECT_EQ(interrupts, 1);
    // The first glide had 0.8 seconds left, so its callback would have fired within this run had
    // it survived.
    loop.RunFor(1.5, kFrame);
    EXPECT_EQ(done, 0);
    EXPECT_NEAR(camera->transform().position().x, -3, 1e-3f);
}

TEST_F(CameraRigTest, FollowingImmediatelyStartsAtTheOffsetAndRampsUp) {
    auto& target = GameObject::Create("Person").transform();
    target.SetPosition({5, 0, 5});
    follow->FollowTarget(target, true);
    // The target's (5, 0, 5) plus the offset (-10, 14, -10), reached at once without a frame
    // passing.
    EXPECT_EQ(camera->transform().position(), (Vector3{-5, 14, -5}));
    target.SetPosition({6, 0, 5});
    loop.Tick(kFrame);
    // First frame: the catch-up rate is only 1/60 of the way to followSpeed.
    const float rate = kFrame * 4 / 1;  // followSpeed 4 over switchFollowDuration 1
    // The target moved 1 on x. The rate is 4 / 60, about 0.067, and the step is that times 1 / 60,
    // so the camera advances only about 0.0011.
    EXPECT_NEAR(camera->transform().position().x, -5 + 1 * kFrame * rate, 1e-4f);
    follow->StopFollow();
    EXPECT_FALSE(follow->IsFollowing());
}

TEST_F(CameraRigTest, FittingAnAreaShowsEveryCornerFromTheNearestPosition) {
    // Kept from before the move, because the distance used for the tilt is measured along this
    // direction and the camera's own changes.
    const Vector3 startForward = camera->transform().forward();
    follow->FollowTargetArea({-3, 0, -2}, {4, 0, 3}, true, 0.3f, {}, 1);
    loop.RunFor(0.5, kFrame);
    // Read before showsAll runs, since that helper repositions the real camera.
    const Vector3 end = camera->transform().position();

    // The search judged each candidate with the tilt for its distance to the ground along the view it
    // started from; judge the end position and one slightly nearer the same way.
    const std::array<Vector3, 4> corners{Vector3{-4, 0, -3}, Vector3{5, 0, -3}, Vector3{-4, 0, 4},
                                         Vector3{5, 0, 4}};
    auto showsAll = [&](Vector3 at) {
        // Height divided by the downward part of the starting view: at a height of 15 this is 15 /
        // 0.707, about 21.2.
        const float d = at.y / -startForward.y;
        const float tilt = freeCamera->GetTiltAngleForDistance(std::clamp(d, 6.0f, 35.0f));
        camera->transform().SetPositionAndRotation(at, PitchYawRotation(tilt, 45));
        for (const Vector3& c : corners) {
            const Vector3 v = camera->WorldToViewportPoint(c);
            // A corner behind the camera can still project into the 0 to 1 range, so its depth is
            // checked too. The other limits keep a margin of 2 percent at each edge.
            if (v.z <= 0 || v.x < 0.02f || v.x > 0.98f || v.y < 0.02f || v.y > 0.98f) return false;
        }
        return true;
    };
    EXPECT_TRUE(showsAll(end));
    // The offset points from the area to the camera, so subtracting moves 0.05 closer. Losing a
    // corner there proves that the end position is the nearest fit to within that step.
    EXPECT_FALSE(showsAll(end - SafeNormalize(follow->FollowOffset()) * 0.05f));
}

TEST_F(CameraRigTest, AnAreaTooLargeToFitGetsHalfwayAlongTheOffset) {
    follow->FollowTargetArea({-5000, 0, -5000}, {5000, 0, 5000}, true, 0.1f, {});
    loop.RunFor(0.3, kFrame);
    // The area is centred on the origin, so the expected position is simply half the offset, (-5,
    // 7, -5).
    const Vector3 expected = follow->FollowOffset() * 0.5f;
    EXPECT_LT(Vector3::Distance(camera->transform().position(), expected), 1e-2f);
}

// --- fades and hiding the world ----------------------------------------------------------------------------

// A scene that waits for the black moment must not wait for ever on a camera without its pass.
TEST_F(CameraRigTest, WithoutItsShaderAFadeStillCallsBack) {
    effects->shader.clear();
    int calls = 0;
    effects->ShowAndHideFadeEffect(0.3f, 0.3f, [&] { ++calls; });
    effects->ShowFadeEffect(0.3f, [&] { ++calls; });
    // No frame runs in this test, so both callbacks must have been made inside the calls
    // themselves.
    EXPECT_EQ(calls, 2);
}

TEST_F(CameraRigTest, AFadeOutAndInCallsBackAtBlackAndSwitchesThePassOff) {
    effects->shader = "Hidden/CameraEffects";
    int calls = 0;
    effects->ShowAndHideFadeEffect(0.3f, 0.3f, [&] {
        ++calls;
        // Checked inside the callback because black lasts only for that moment; by the end of the
        // run the colour is white again.
        EXPECT_EQ(effects->EffectMaterial()->GetColor("_Color"), platform::Color::Black());
    });
    EXPECT_TRUE(effects->enabled());
    // Longer than the two phases of 0.3 seconds together, leaving time for the pass to switch off.
    loop.RunFor(0.8, kFrame);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(effects->EffectMaterial()->GetColor("_Color"), platform::Color::White());
    EXPECT_FALSE(effects->enabled());

    // A grey-out keeps the pass running; so does bloom.
    effects->ShowGrayScaleEffect(1, 2);
    loop.RunFor(2.2, kFrame);
    EXPECT_FLOAT_EQ(effects->EffectMaterial()->GetFloat("_Saturation"), 1);
    EXPECT_TRUE(effects->enabled());
    EXPECT_EQ(effects->RenderPass(1080, 1920).blitCount, 1);
}

TEST_F(CameraRigTest, HidingTheWorldRemovesOnlyTheDefaultLayer) {
    const int ui = platform::Layers::NameToLayer("UI");
    // A negative layer index would make the shifts below undefined, so the test stops here if the
    // name is not found.
    ASSERT_GE(ui, 0);
    // Bit 0 is the default layer. The second bit shows that hiding clears a single bit instead of
    // the whole mask, and that showing again restores it.
    camera->SetCullingMask((1 << 0) | (1 << ui));
    controller->ChangeSceneRenderActivity(false);
    EXPECT_EQ(camera->cullingMask(), 1 << ui);
    controller->ChangeSceneRenderActivity(true);
    EXPECT_EQ(camera->cullingMask(), (1 << 0) | (1 << ui));
}

// --- the follow settings -----------------------------------------------------------------------------------

// The game's follow values: a glide "with offset" ends looking at its point from the free camera's own
// heading and tilt, so the point is in the middle of the view, and a follow catches up with its target.
TEST_F(CameraRigTest, TheGamesFollowValuesLookAtTheirPointAndCatchUp) {
    const FollowCameraSettings& game = FollowCameraSettings::Instance();
    // Stops here if the settings were not loaded, since the checks below would then say nothing
    // about the game's own values.
    ASSERT_TRUE(FollowCameraSettings::IsLoaded());
    game.ApplyTo(*follow);
    const Vector3 point{3, 0, 1};
    follow->FollowTarget(point, true, 0.4f);
    loop.RunFor(1.0, kFrame);
    const Vector3 view = camera->WorldToViewportPoint(point);
    EXPECT_NEAR(view.x, 0.5f, 0.02f);
    EXPECT_NEAR(view.y, 0.5f, 0.02f);

    GameObject& target = GameObject::Create("Target");
    target.transform().SetPosition({12, 0, 6});
    // Not immediate, so the camera begins where the glide ended and has to close the distance
    // through the ramp within the 3 seconds that follow.
    follow->FollowTarget(target.transform(), false);
    loop.RunFor(3.0, kFrame);
    EXPECT_LT(
        Vector3::Distance(camera->transform().position(), target.transform().position() + game.followOffset),
        0.05f);
}

struct FollowValuesCase {
    const char* name;
    float followSpeed, switchFollowDuration;
    // What the two values above must be after Initialize; equal to them when the input is
    // accepted.
    float keptSpeed, keptDuration;
};

class FollowCameraSettingsTest : public ::testing::TestWithParam<FollowValuesCase> {};

// The ramp divides by its duration and a negative rate would push the camera away: such content is refused
// for the defaults, with a warning, the other value kept.
TEST_P(FollowCameraSettingsTest, ValuesThatCannotDriveAFollowAreRefused) {
    const FollowValuesCase& c = GetParam();
    FollowCameraSettings settings;
    settings.followOffset = {-1, 2, -1};
    settings.followSpeed = c.followSpeed;
    settings.switchFollowDuration = c.switchFollowDuration;
    // Has to exist before Initialize runs in order to catch its warning.
    platform::ScopedLogCapture log;
    settings.Initialize();
    EXPECT_EQ(settings.followSpeed, c.keptSpeed);
    EXPECT_EQ(settings.switchFollowDuration, c.keptDuration);
    EXPECT_EQ(settings.followOffset, (Vector3{-1, 2, -1}));
    // Works in both directions: a corrected value must be reported, and the valid row must stay
    // silent.
    EXPECT_EQ(log.Contains("[FollowCameraSettings]"),
              c.keptSpeed != c.followSpeed || c.keptDuration != c.switchFollowDuration);
}

// A negative speed becomes 0, and a zero or negative duration becomes 1. Each bad row breaks one
// value, so the other shows that it is left alone.
INSTANTIATE_TEST_SUITE_P(Content, FollowCameraSettingsTest,
                         ::testing::Values(FollowValuesCase{"Valid", 4, 0.5f, 4, 0.5f},
                                           FollowValuesCase{"NegativeSpeed", -2, 0.5f, 0, 0.5f},
                                           FollowValuesCase{"ZeroDuration", 4, 0, 4, 1},
                                           FollowValuesCase{"NegativeDuration", 4, -1, 4, 1}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace hw::ui
