/*
 * Tests a mixed set of small scene and UI helpers: toggles, scene-to-canvas positions, distance
 * and time triggers, random choices, motion, label sizing, drags and a few engine wrappers. The
 * shared fixture resets the global screen, input and random state and owns a frame loop, and the
 * tests advance that loop to let game time pass. Many of them build an object switched off, fill
 * in its fields and then enable it, because these components begin their work on enable or start.
 * Destroyed objects disappear at the end of a frame, so a test runs a frame before it looks at the
 * result.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "core/utils/AtlasLoader.h"
#include "core/utils/DelayedStartAnimation.h"
#include "core/utils/DelayedVisibility.h"
#include "core/utils/DeviceTierShaderKeyword.h"
#include "core/utils/DistanceTrigger.h"
#include "core/utils/RandomActive.h"
#include "core/utils/RandomTexture.h"
#include "core/utils/Reflection.h"
#include "core/utils/Rotator.h"
#include "core/utils/ScreenShotMaker.h"
#include "core/utils/TransformExtensions.h"
#include "core/utils/WindController.h"
#include "platform/engine/Animator.h"
#include "platform/engine/Camera.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Input.h"
#include "platform/engine/Material.h"
#include "platform/engine/Renderer.h"
#include "platform/engine/Screen.h"
#include "platform/engine/Transform.h"
#include "platform/runtime/FrameLoop.h"
#include "platform/runtime/Random.h"
#include "platform/ui/Button.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiFactory.h"
#include "ui/views/GenderToggleButtonView.h"
#include "ui/views/IgnoreLayoutObject.h"
#include "ui/views/MovePointFeedbackView.h"
#include "ui/views/TextSizeUpdater.h"

namespace hw::core {
namespace {

using platform::Color;
using platform::GameObject;
using platform::Image;
using platform::RectTransform;
using platform::Transform;
using platform::Vector2;
using platform::Vector3;
using platform::Mathf::PerlinNoise;

constexpr float kFrame = platform::FrameLoop::kDefaultFrame;

// A fresh world on its own loop and a 1000 x 2000 screen.
class Utils2Test : public ::testing::Test {
  protected:
    // The fixed seed makes the random draws repeat from run to run, so the checks on ranges and
    // counts below cannot fail by chance.
    Utils2Test() {
        platform::Screen::Reset();
        platform::Screen::SetSize(1000, 2000);
        platform::Input::Reset();
        platform::Random::InitState(11);
        loop_.Tick();
    }
    // Input, screen and shader values are global and outlive the fixture, so a touch or a wind
    // vector left here would reach the next test.
    ~Utils2Test() override {
        platform::Input::Reset();
        platform::Screen::Reset();
        platform::Shader::ResetGlobals();
    }

    // A UI node anchored at its parent's bottom-left corner with rect (x, y, w, h).
    static RectTransform& Node(const std::string& name, Transform* parent, platform::Rect r) {
        RectTransform& rt = platform::UiFactory::CreateNode(name, parent);
        // With both anchors at one point, sizeDelta is the node's real size, and with the pivot at
        // the same corner the anchored position is its lower-left corner.
        rt.SetAnchors({0, 0}, {0, 0});
        rt.SetPivot({0, 0});
        rt.SetSizeDelta({r.width, r.height});
        rt.SetAnchoredPosition({r.x, r.y});
        return rt;
    }

    platform::FrameLoop loop_;
};

// ---- Toggle views ----

class GenderToggleTest : public Utils2Test {
  protected:
    GenderToggleTest() {
        GameObject::Create("EventSystem").AddComponent<platform::EventSystem>();
        Transform& canvas = platform::UiFactory::CreateCanvas("Main").transform();
        RectTransform& track = Node("Track", &canvas, {0, 0, 200, 80});
        button_ = &track.gameObject().AddComponent<platform::Button>();
        track.gameObject().AddComponent<Image>();
        iconOn_ = &Node("IconOn", &track, {0, 0, 40, 40}).gameObject().AddComponent<Image>();
        iconOff_ = &Node("IconOff", &track, {0, 0, 40, 40}).gameObject().AddComponent<Image>();
        labelOn_ = &Node("LabelOn", &canvas, {300, 0, 40, 40}).gameObject().AddComponent<Image>();
        labelOff_ = &Node("LabelOff", &canvas, {400, 0, 40, 40}).gameObject().AddComponent<Image>();
        // The icons lie on top of the track, so they are taken out of hit testing and the track
        // remains what a tap hits.
        iconOn_->SetRaycastTarget(false);
        iconOff_->SetRaycastTarget(false);

        GameObject& holder = GameObject::Create("Toggle");
        holder.SetActive(false);
        view_ = &holder.AddComponent<ui::GenderToggleButtonView>();
        view_->button = button_;
        view_->iconOn = iconOn_;
        view_->iconOff = iconOff_;
        view_->labelOn = labelOn_;
        view_->labelOff = labelOff_;
        view_->labelOnColor = kOnColor;
        view_->labelOffColor = kOffColor;
        view_->padding = 20;
        view_->transitionDuration = 0.4f;
        // The holder first becomes active here, with all its references, colours and timings in
        // place.
        holder.SetActive(true);
    }

    float X(Image* image) const { return image->rectTransform()->anchoredPosition().x; }

    // The look of a settled switch: the state's icon shown at its end, labels in the state's colours.
    void ExpectSettled(bool on) const {
        Image* shown = on ? iconOn_ : iconOff_;
        Image* hidden = on ? iconOff_ : iconOn_;
        EXPECT_FLOAT_EQ(shown->color().a, 1);
        EXPECT_FLOAT_EQ(hidden->color().a, 0);
        // The track is 200 wide with a padding of 20, so the two ends are at 20 and at 200 - 20 =
        // 180.
        EXPECT_FLOAT_EQ(X(shown), on ? 180 : 20);
        // The on colour marks the label of the current state, not always labelOn_: when the switch
        // is off, labelOff_ wears it.
        EXPECT_EQ(labelOn_->color(), on ? kOnColor : kOffColor);
        EXPECT_EQ(labelOff_->color(), on ? kOffColor : kOnColor);
    }

    static constexpr Color kOnColor{1, 0, 0, 1};
    static constexpr Color kOffColor{0, 0, 1, 1};
    platform::Button* button_ = nullptr;
    Image *iconOn_ = nullptr, *iconOff_ = nullptr, *labelOn_ = nullptr, *labelOff_ = nullptr;
    ui::GenderToggleButtonView* view_ = nullptr;
};

TEST_F(GenderToggleTest, InitializeShowsTheStateAtOnceAndAClickAnimatesToTheOther) {
    view_->Initialize(true);
    ExpectSettled(true);
    ASSERT_NE(view_->IsActive(), nullptr);
    std::vector<bool> seen;
    // A new subscriber first receives the current value. Skip(1) drops it, so seen holds changes
    // alone.
    platform::Subscription watch = view_->IsActive()->Skip(1).Subscribe([&](bool v) { seen.push_back(v); });

    // The button is selected beforehand, so the null check after the click shows that the click
    // cleared the selection.
    platform::EventSystem::current()->SetSelectedGameObject(&button_->gameObject());
    ASSERT_TRUE(button_->Click());
    EXPECT_EQ(seen, std::vector<bool>{false});
    EXPECT_EQ(platform::EventSystem::current()->currentSelectedGameObject(), nullptr);
    // The off icon starts from the far end and slides across; the fades take half the time.
    EXPECT_FLOAT_EQ(X(iconOff_), 180);
    // Halfway through the 0.4 s transition the old icon has finished fading, while the new one is
    // still on its way to 20.
    loop_.RunFor(0.2, kFrame);
    EXPECT_GT(X(iconOff_), 20);
    EXPECT_NEAR(iconOn_->color().a, 0, 0.05f);
    // 0.2 + 0.3 = 0.5 s is past the end of the transition, so the final look can be checked
    // exactly.
    loop_.RunFor(0.3, kFrame);
    ExpectSettled(false);

    // A second click before the first settles takes over from where it is.
    ASSERT_TRUE(button_->Click());
    // After 0.1 s the switch is a quarter of the way to on, and the next click sends it back to
    // off. An animation left running from the earlier click would disturb the settled look.
    loop_.RunFor(0.1, kFrame);
    ASSERT_TRUE(button_->Click());
    loop_.RunFor(0.5, kFrame);
    ExpectSettled(false);
    watch.Dispose();
}

TEST_F(GenderToggleTest, WithoutBothIconsOrOutsideARectNothingChanges) {
    view_->iconOff = nullptr;
    view_->Initialize(true);
    // The icon is still where it was created, at 0, not at either end of the track. Initialize
    // gives up before it changes anything if an icon is missing.
    EXPECT_FLOAT_EQ(X(iconOn_), 0);
    EXPECT_EQ(labelOn_->color(), Color::White());

    // An icon whose parent is a plain transform has no track to slide along.
    view_->iconOff = iconOff_;
    Transform& plain = GameObject::Create("Plain").transform();
    iconOn_->transform().SetParent(&plain);
    view_->Initialize(false);
    EXPECT_EQ(labelOn_->color(), Color::White());
}

TEST_F(GenderToggleTest, ClicksAfterDestroyReachNothing) {
    view_->Initialize(false);
    // The view is on its own object, apart from the button. The button lives on, so the view has
    // to take its listener off when it is destroyed.
    GameObject::Destroy(&view_->gameObject());
    loop_.RunFrames(1);
    EXPECT_EQ(button_->onClick().ListenerCount(), 0u);
    EXPECT_TRUE(button_->Click());
}

// ---- Scene to canvas positions ----

TEST_F(Utils2Test, SceneToCanvasPositions) {
    GameObject& camObj = GameObject::Create("Camera");
    auto& camera = camObj.AddComponent<platform::Camera>();
    // The camera looks along +z from 10 units back, which puts the scene's origin in the middle of
    // its view.
    camObj.transform().SetPosition({0, 0, -10});
    Transform& canvas = platform::UiFactory::CreateCanvas("Main").transform();
    RectTransform& parent = Node("Parent", &canvas, {0, 0, 400, 300});
    RectTransform& rect = Node("Marker", &parent, {0, 0, 10, 10});
    auto* canvasRect = dynamic_cast<RectTransform*>(&canvas);
    ASSERT_NE(canvasRect, nullptr);

    // The centre of the view sits at the centre of the rect, and at the centre of the canvas.
    EXPECT_EQ(TransformExtensions::GetAnchoredPositionFromScene(rect, &camera, {0, 0, 0}, parent),
              (Vector2{0, 0}));
    const Vector3 world =
        TransformExtensions::GetCanvasWorldPositionFromScene(*canvasRect, &camera, {0, 0, 0});
    // The canvas covers the 1000 x 2000 screen, so its middle is at (500, 1000).
    EXPECT_NEAR(world.x, 500, 0.01f);
    EXPECT_NEAR(world.y, 1000, 0.01f);
    EXPECT_EQ(world.z, 0);

    // A point at the view's right-hand edge lands half the rect's width right of its centre.
    const Vector3 edge = camera.ViewportToWorldPoint({1, 0.5f, 10});
    const Vector2 anchored = TransformExtensions::GetAnchoredPositionFromScene(rect, &camera, edge, parent);
    // The parent is 400 wide, so the right-hand edge is 200 from its centre. The vertical middle
    // of the view stays at 0.
    EXPECT_NEAR(anchored.x, 200, 0.01f);
    EXPECT_NEAR(anchored.y, 0, 0.01f);

    // Without a camera both conversions return zero, so a caller cannot tell that result from a
    // real point at the centre.
    EXPECT_EQ(TransformExtensions::GetAnchoredPositionFromScene(rect, nullptr, edge, parent),
              (Vector2{0, 0}));
    EXPECT_EQ(TransformExtensions::GetCanvasWorldPositionFromScene(*canvasRect, nullptr, edge),
              (Vector3{0, 0, 0}));
}

// ---- Tap-target marker and distance trigger ----

TEST_F(Utils2Test, DistanceTriggerFiresEveryFrameWithinRangeUntilCleared) {
    auto& trigger = GameObject::Create("Trigger").AddComponent<DistanceTrigger>();
    Transform& walker = GameObject::Create("Walker").transform();
    // The trigger stands at the origin, so the walker begins 5 units away, well outside the
    // distance of 1.
    walker.SetPosition({5, 0, 0});
    int fired = 0;
    trigger.FollowObject(&walker, 1, [&] { ++fired; });
    loop_.RunFrames(3);
    EXPECT_EQ(fired, 0);
    walker.SetPosition({0, 0, 1});  // exactly at the distance: not below it
    loop_.RunFrames(1);
    EXPECT_EQ(fired, 0);
    walker.SetPosition({0.5f, 0, 0});
    loop_.RunFrames(3);
    // Three frames in range give three calls. The trigger does not stop by itself after firing;
    // its action or its owner has to clear it.
    EXPECT_EQ(fired, 3);

    // The action may hand the trigger a new job while it runs.
    int replaced = 0;
    // The action replaces itself in the trigger while it is still running. The new job has no
    // target, so it never fires and replaced stays 0.
    trigger.FollowObject(&walker, 1, [&] { trigger.FollowObject(nullptr, 0, [&] { ++replaced; }); });
    loop_.RunFrames(3);
    EXPECT_EQ(replaced, 0);
    EXPECT_EQ(trigger.Target(), nullptr);

    // A destroyed target stops it (the destroy lands at the end of the frame).
    trigger.FollowObject(&walker, 1, [&] { ++fired; });
    GameObject::Destroy(&walker.gameObject());
    loop_.RunFrames(1);
    // Counted after the frame in which the walker goes, because the trigger may still fire during
    // that frame.
    const int before = fired;
    loop_.RunFrames(3);
    EXPECT_EQ(fired, before);
}

TEST_F(Utils2Test, MoveMarkerShowsHidesAndWaitsForArrival) {
    auto& view = GameObject::Create("Feedback").AddComponent<ui::MovePointFeedbackView>();
    view.Show({1, 2, 3}, true);  // no marker yet
    EXPECT_FALSE(view.IsVisible());
    int reached = 0;
    Transform& walker = GameObject::Create("Walker").transform();
    // Without a distance trigger there is nothing to measure with, so the callback runs at once
    // and the caller is not left waiting.
    view.FollowUntilReached(&walker, 1, [&] { ++reached; });
    EXPECT_EQ(reached, 1);

    GameObject& marker = GameObject::Create("Marker");
    // The marker starts switched off, so it can only be visible later because Show turned it on.
    marker.SetActive(false);
    view.movementTarget = &marker.AddComponent<platform::Animator>();
    view.Show({1, 2, 3}, false);
    EXPECT_TRUE(view.IsVisible());
    EXPECT_EQ(marker.transform().position(), (Vector3{1, 2, 3}));
    // The false argument selects this animation; the marker is moved and shown in that case too.
    EXPECT_EQ(view.movementTarget->TriggerHistory(), std::vector<std::string>{"NotAvailable"});
    view.Hide();
    EXPECT_FALSE(view.IsVisible());

    view.distanceTrigger = &view.gameObject().AddComponent<DistanceTrigger>();
    // At 10 units the walker is out of range, so the first request just waits. Only the request
    // without a target adds to reached, from 1 to 2.
    walker.SetPosition({10, 0, 0});
    view.FollowUntilReached(&walker, 1, [&] { ++reached; });
    view.FollowUntilReached(nullptr, 1, [&] { ++reached; });  // no target: at once
    EXPECT_EQ(reached, 2);
}

// ---- Delays ----

TEST_F(Utils2Test, DelayedStartWaitsGameTimeAndDisablingCancels) {
    GameObject& obj = GameObject::Create("Sign");
    obj.SetActive(false);
    auto& delayed = obj.AddComponent<DelayedStartAnimation>();
    delayed.animator = &obj.AddComponent<platform::Animator>();
    delayed.animation = &obj.AddComponent<platform::ClipPlayer>();
    delayed.clip = {"Sway", 1.0f, true};
    delayed.trigger = "Start";
    delayed.delay = 0.5f;
    loop_.SetTimeScale(2);  // game time runs twice as fast
    obj.SetActive(true);
    // 0.2 s at double speed is 0.4 s of game time, still short of the 0.5 s delay.
    loop_.RunFor(0.2, kFrame);
    EXPECT_TRUE(delayed.animator->TriggerHistory().empty());
    obj.SetActive(false);
    // Far more than the delay passes while the object is off, so a wait that went on running would
    // have fired by now.
    loop_.RunFor(1.0, kFrame);
    EXPECT_TRUE(delayed.animator->TriggerHistory().empty());

    obj.SetActive(true);  // starts the wait over
    // Again 0.4 s of game time. Had the first 0.4 s been kept, the total of 0.8 s would have set
    // off the trigger.
    loop_.RunFor(0.2, kFrame);
    EXPECT_TRUE(delayed.animator->TriggerHistory().empty());
    // This brings game time to 0.6 s, past the delay; the animator and the clip start together.
    loop_.RunFor(0.1, kFrame);
    EXPECT_EQ(delayed.animator->TriggerHistory(), std::vector<std::string>{"Start"});
    EXPECT_TRUE(delayed.animation->IsPlaying("Sway"));
    EXPECT_FALSE(delayed.IsWaiting());
}

TEST_F(Utils2Test, DelayedStartRandomDelayStaysInItsRange) {
    for (int i = 0; i < 20; ++i) {
        GameObject& obj = GameObject::Create("Sign");
        obj.SetActive(false);
        auto& delayed = obj.AddComponent<DelayedStartAnimation>();
        delayed.animator = &obj.AddComponent<platform::Animator>();
        delayed.trigger = "Go";
        delayed.useRandomDelay = true;
        delayed.delayRange = {0.2f, 0.4f};
        delayed.delay = 5;  // ignored with a random delay
        obj.SetActive(true);
        // 0.15 s is below the shortest delay of 0.2 s, and the 0.45 s reached below is above the
        // longest, 0.4 s. Every draw must therefore fire between the two checks, which the fixed
        // delay of 5 would not.
        loop_.RunFor(0.15, kFrame);
        EXPECT_TRUE(delayed.animator->TriggerHistory().empty());
        loop_.RunFor(0.3, kFrame);
        EXPECT_EQ(delayed.animator->TriggerHistory().size(), 1u);
    }
}

TEST_F(Utils2Test, DelayedVisibilitySetsTheTargetAfterTheDelayUnlessDisabled) {
    GameObject& target = GameObject::Create("Bubble");
    GameObject& obj = GameObject::Create("Timer");
    obj.SetActive(false);
    auto& delayed = obj.AddComponent<DelayedVisibility>();
    // The target is a different object from the timer, so hiding it does not disable the component
    // that counts the time.
    delayed.target = &target;
    delayed.visibility = false;
    delayed.delay = 1;
    obj.SetActive(true);
    loop_.RunFor(0.5, kFrame);
    obj.SetActive(false);
    loop_.RunFor(1.0, kFrame);
    EXPECT_TRUE(target.activeSelf());
    obj.SetActive(true);
    // Only 0.9 s of the new wait has passed. With the 0.5 s from before the interruption it would
    // have been 1.4 s, and the target would already be hidden.
    loop_.RunFor(0.9, kFrame);
    EXPECT_TRUE(target.activeSelf());
    loop_.RunFor(0.2, kFrame);
    EXPECT_FALSE(target.activeSelf());
}

// ---- Random choices ----

int ActiveCount(const std::vector<Transform*>& variants) {
    int n = 0;
    for (Transform* t : variants) n += t->gameObject().activeSelf() ? 1 : 0;
    return n;
}

TEST_F(Utils2Test, RandomActiveShowsExactlyOneOnStartAndOnEnableUnlessStartOnly) {
    for (bool playOnStart : {false, true}) {
        GameObject& obj = GameObject::Create("Variants");
        obj.SetActive(false);
        auto& random = obj.AddComponent<RandomActive>();
        random.playOnStart = playOnStart;
        for (int i = 0; i < 4; ++i)
            random.transforms.push_back(&GameObject::Create("V", &obj.transform()).transform());
        obj.SetActive(true);
        loop_.RunFrames(1);
        EXPECT_EQ(ActiveCount(random.transforms), 1) << playOnStart;

        obj.SetActive(false);
        // All four are switched on by hand, so the next enable shows whether a new choice is made:
        // one left means it was, four means it was not.
        for (Transform* t : random.transforms) t->gameObject().SetActive(true);
        obj.SetActive(true);
        loop_.RunFrames(1);
        EXPECT_EQ(ActiveCount(random.transforms), playOnStart ? 4 : 1) << playOnStart;
    }
    // Every variant comes up over enough draws.
    GameObject& obj = GameObject::Create("Variants");
    // This object is active while its list is still empty, so the draws that count are the direct
    // calls to ChooseOne.
    auto& random = obj.AddComponent<RandomActive>();
    for (int i = 0; i < 3; ++i) random.transforms.push_back(&GameObject::Create("V").transform());
    std::vector<int> hits(3);
    for (int i = 0; i < 200; ++i) {
        random.ChooseOne();
        for (int k = 0; k < 3; ++k)
            hits[static_cast<size_t>(k)] +=
                random.transforms[static_cast<size_t>(k)]->gameObject().activeSelf();
    }
    // 200 draws over three variants give about 67 each. The limit of 30 leaves ample room for
    // uneven luck.
    for (int h : hits) EXPECT_GT(h, 30);
    random.transforms.clear();
    random.ChooseOne();  // an empty list does nothing
}

TEST_F(Utils2Test, RandomTextureChangesOnlyTheRenderersOwnMaterial) {
    auto shared = std::make_shared<platform::Material>("Standard", "Wall");
    shared->SetMainTexture("plain");
    GameObject& obj = GameObject::Create("Wall");
    obj.SetActive(false);
    auto& renderer = obj.AddComponent<platform::MeshRenderer>();
    renderer.SetSharedMaterial(shared);
    // The textures are set before the object is enabled, since the choice is made at that moment.
    obj.AddComponent<RandomTexture>().textures = {"brick", "stone"};
    obj.SetActive(true);
    const std::string& chosen = renderer.material()->mainTexture();
    // material() is the renderer's own copy. Writing to the shared material would repaint every
    // object that uses it, which the check on "plain" rules out.
    EXPECT_TRUE(chosen == "brick" || chosen == "stone") << chosen;
    EXPECT_EQ(shared->mainTexture(), "plain");

    GameObject& bare = GameObject::Create("Bare");
    bare.AddComponent<RandomTexture>().textures = {"brick"};  // no renderer: nothing to change
}

// ---- Per-frame motion ----

TEST_F(Utils2Test, RotatorAccumulatesItsSpeedOverGameTime) {
    GameObject& obj = GameObject::Create("Fan");
    obj.AddComponent<Rotator>().speed = {0, 90, 0};
    loop_.RunFor(1.0, 0.1);
    const Vector3 forward = obj.transform().forward();
    // A quarter turn about y takes forward (0, 0, 1) to (1, 0, 0); the first frame may land either side.
    EXPECT_NEAR(forward.x, 1, 0.02f);
    EXPECT_NEAR(forward.z, 0, 0.16f);
}

TEST(PerlinNoiseTest, SmoothBoundedAndHalfOnTheLattice) {
    float lo = 1, hi = 0;
    for (int i = -200; i <= 200; ++i) {
        for (int j = -20; j <= 20; ++j) {
            // The uneven steps spread the samples over many places inside the cells, on both sides
            // of zero.
            const float x = static_cast<float>(i) * 0.173f, y = static_cast<float>(j) * 0.291f;
            const float n = PerlinNoise(x, y);
            lo = std::min(lo, n);
            hi = std::max(hi, n);
            // Continuity: a small step moves the value only a little.
            EXPECT_LT(std::fabs(PerlinNoise(x + 0.001f, y) - n), 0.01f);
        }
    }
    EXPECT_GE(lo, 0.0f);
    EXPECT_LE(hi, 1.0f);
    EXPECT_LT(lo, 0.3f);  // it covers a wide part of the range
    EXPECT_GT(hi, 0.7f);
    // Whole-number coordinates, negative and large ones included, are the lattice points. Gradient
    // noise is zero there, which is the middle of the 0 to 1 range.
    for (float p : {-3.0f, 0.0f, 7.0f, 12345.0f}) EXPECT_FLOAT_EQ(PerlinNoise(p, 2 * p), 0.5f);
    EXPECT_EQ(PerlinNoise(1.25f, 3.5f), PerlinNoise(1.25f, 3.5f));
    // Swapping the arguments must give another value; noise that is symmetric in x and y would be
    // mirrored along the diagonal.
    EXPECT_NE(PerlinNoise(1.25f, 0), PerlinNoise(0, 1.25f));
}

TEST_F(Utils2Test, WindPublishesAUnitGroundDirectionAndStrength) {
    GameObject& obj = GameObject::Create("Wind");
    auto& wind = obj.AddComponent<WindController>();
    wind.maxStrength = 4;
    std::vector<float> strengths, headings;
    for (int i = 0; i < 50; ++i) {
        loop_.RunFor(0.5, kFrame);
        // Shaders receive the wind as one global vector: the ground direction in x and z, and the
        // strength in w. The direction has length 1, so the strength is not mixed into it.
        const platform::Vector4 v = platform::Shader::GetGlobalVector("_Wind");
        EXPECT_NEAR(v.x * v.x + v.z * v.z, 1, 1e-4f);
        EXPECT_EQ(v.y, 0);
        EXPECT_EQ(v.w, wind.currentStrength);
        EXPECT_GE(v.w, 0);
        EXPECT_LE(v.w, 4);
        EXPECT_FLOAT_EQ(wind.currentDir.x, v.x);
        strengths.push_back(v.w);
        headings.push_back(std::atan2(v.z, v.x));
    }
    EXPECT_GE(wind.seed, 0);
    EXPECT_LE(wind.seed, 100);
    // Both drift over time.
    for (const auto* series : {&strengths, &headings})
        EXPECT_GT(*std::max_element(series->begin(), series->end()) -
                      *std::min_element(series->begin(), series->end()),
                  0.1f);
}

// ---- Label size ----

class TextSizeTest : public Utils2Test {
  protected:
    TextSizeTest() {
        Transform& canvas = platform::UiFactory::CreateCanvas("Main").transform();
        RectTransform& node = Node("Label", &canvas, {0, 0, 10, 10});
        node.gameObject().SetActive(false);
        label_ = &node.gameObject().AddComponent<platform::Text>();
        // Text width is now easy to predict: "abcd" is about 40 wide and fits in the limit of 100,
        // while the 24 characters of the longer text would need about 240 and are cut to 100.
        label_->SetFontSize(20);  // 10 pixels a character
        updater_ = &node.gameObject().AddComponent<ui::TextSizeUpdater>();
        updater_->maxSize = {100, 30};
        // The object is enabled after the label has been added, so the updater can find it without
        // being given a reference.
        node.gameObject().SetActive(true);
        rect_ = &node;
    }
    platform::Text* label_ = nullptr;
    ui::TextSizeUpdater* updater_ = nullptr;
    RectTransform* rect_ = nullptr;
};

TEST_F(TextSizeTest, ResizesANextFrameToThePreferredWidthUpToTheLimit) {
    ASSERT_EQ(updater_->text, label_);  // picked up from its own object
    label_->SetText("abcd");
    EXPECT_EQ(rect_->sizeDelta(), (Vector2{10, 10}));  // waits a frame for the layout
    loop_.RunFrames(2);
    // Only the width follows the text. The height is always the y of maxSize.
    EXPECT_EQ(rect_->sizeDelta(), (Vector2{label_->preferredWidth(), 30}));
    EXPECT_LT(label_->preferredWidth(), 100);
    label_->SetText("a much longer label text");
    loop_.RunFrames(2);
    EXPECT_EQ(rect_->sizeDelta(), (Vector2{100, 30}));
}

TEST_F(TextSizeTest, TheSameTextTwiceAndOtherLabelsResizeNothing) {
    label_->SetText("abcd");
    loop_.RunFrames(2);
    // An odd size set by hand makes a resize visible: if the unchanged text caused one, the 1 x 1
    // would be gone.
    rect_->SetSizeDelta({1, 1});
    label_->SetText("abcd");
    loop_.RunFrames(2);
    EXPECT_EQ(rect_->sizeDelta(), (Vector2{1, 1}));

    auto& other = Node("Other", rect_->parent(), {0, 0, 5, 5}).gameObject().AddComponent<platform::Text>();
    other.SetText("something else");
    // Resizing waits for a later frame, so the pending flag is checked here; the size alone could
    // not yet show a mistake.
    EXPECT_FALSE(updater_->IsResizePending());

    // Disabled, it no longer listens.
    updater_->SetEnabled(false);
    label_->SetText("new");
    loop_.RunFrames(2);
    EXPECT_EQ(rect_->sizeDelta(), (Vector2{1, 1}));
}

// ---- Drags inside scroll views ----

TEST_F(Utils2Test, ADragStartedOnAnIgnoreLayoutObjectLeavesTheScrollViewStill) {
    GameObject::Create("EventSystem").AddComponent<platform::EventSystem>();
    Transform& canvas = platform::UiFactory::CreateCanvas("Main").transform();
    RectTransform& view = Node("Scroll", &canvas, {0, 0, 500, 500});
    view.gameObject().AddComponent<Image>();
    auto& scroll = view.gameObject().AddComponent<platform::ScrollRect>();
    // The content is 1000 high in a view of 500. At y = -500 its top meets the top of the view,
    // and scrolling can raise it as far as 0.
    RectTransform& content = Node("Content", &view, {0, -500, 500, 1000});
    scroll.SetContent(&content);
    scroll.SetHorizontal(false);
    RectTransform& knob = Node("Knob", &content, {0, 900, 100, 100});  // on screen at (0..100, 400..500)
    knob.gameObject().AddComponent<Image>();
    knob.gameObject().AddComponent<ui::IgnoreLayoutObject>();

    // Clamped movement has no elastic pull at the ends, so the positions after a drag are exact.
    scroll.SetMovementType(platform::ScrollRect::MovementType::Clamped);
    // Every touch change gets a frame of its own, because input is read once a frame and a press
    // and a move in the same frame would not be seen as a drag.
    auto drag = [&](Vector2 from, Vector2 to) {
        platform::Input::BeginTouch(0, from);
        loop_.RunFrames(1);
        platform::Input::MoveTouch(0, to);
        loop_.RunFrames(1);
        platform::Input::EndTouch(0);
        loop_.RunFrames(2);
    };
    // The press at (50, 420) is on the knob. The finger goes up by 200, but the content must not
    // follow.
    drag({50, 420}, {50, 620});
    EXPECT_FLOAT_EQ(content.anchoredPosition().y, -500);
    drag({300, 100}, {300, 300});  // the same drag on the list itself scrolls it
    // The content follows the finger: -500 + 200 = -300, still inside the range.
    EXPECT_FLOAT_EQ(content.anchoredPosition().y, -300);
}

// ---- Tier keyword, screenshots, atlases, reflection ----

TEST_F(Utils2Test, LowTierKeywordOnlyOnTheTwoLowestTiers) {
    const std::pair<DeviceTier, bool> table[] = {{DeviceTier::UltraLow, true},
                                                 {DeviceTier::Low, true},
                                                 {DeviceTier::Medium, false},
                                                 {DeviceTier::High, false}};
    for (auto [tier, on] : table) {
        // The keyword is global and stays on from one row to the next, so the Medium row also
        // checks that Apply turns it off again. The low tiers have to come first for that.
        DeviceTierShaderKeyword::Apply(tier);
        EXPECT_EQ(platform::Shader::IsKeywordEnabled("HARDWARE_TIER_LOW"), on) << DeviceTierName(tier);
    }
}

TEST_F(Utils2Test, ScreenShotRendersOnceAndRestoresTheCamera) {
    GameObject& obj = GameObject::Create("Portrait");
    auto& camera = obj.AddComponent<platform::Camera>();
    auto own = std::make_shared<platform::RenderTexture>();
    // The camera has a target of its own and is disabled, so the test can tell whether both are
    // put back.
    camera.SetTargetTexture(own);
    camera.SetEnabled(false);
    auto& maker = obj.AddComponent<ScreenShotMaker>();
    // No camera has been assigned yet, and the answer is a null texture.
    EXPECT_EQ(maker.GetTextureFromCamera({4, 4}), nullptr);
    maker.camera = &camera;
    auto texture = maker.GetTextureFromCamera({256, 128});
    ASSERT_NE(texture, nullptr);
    EXPECT_EQ(texture->width, 256);
    EXPECT_EQ(texture->height, 128);
    EXPECT_FALSE(texture->mipChain);
    EXPECT_EQ(camera.renderCount(), 1);
    // The camera's own target was not drawn into. The one render went to the new texture, after
    // which the old target was set again.
    EXPECT_EQ(own->renderCount, 0);
    EXPECT_EQ(camera.targetTexture(), own);
    EXPECT_FALSE(camera.enabled());
}

TEST_F(Utils2Test, AtlasLoaderAnswersOnlyTheSharedTag) {
    GameObject& obj = GameObject::Create("Atlases");
    auto& loader = obj.AddComponent<AtlasLoader>();
    // Construct is what makes this loader reachable through Instance.
    loader.Construct();
    EXPECT_EQ(AtlasLoader::Instance(), &loader);
    loader.sharedAtlas = std::make_shared<SpriteAtlas>(SpriteAtlas{"Icons"});
    auto hd = std::make_shared<SpriteAtlas>(SpriteAtlas{"IconsHD"});
    // The shared atlas gives the tag to answer to, and the priority atlas, once set, is the one
    // handed out for it.
    loader.SetPriority(hd);
    std::vector<std::shared_ptr<SpriteAtlas>> answers;
    loader.RequestAtlas("Icons", [&](std::shared_ptr<SpriteAtlas> a) { answers.push_back(a); });
    // For an unknown tag the callback is not called at all, not even with null, so answers ends up
    // with a single entry.
    loader.RequestAtlas("Other", [&](std::shared_ptr<SpriteAtlas> a) { answers.push_back(a); });
    EXPECT_EQ(answers, std::vector<std::shared_ptr<SpriteAtlas>>{hd});
    GameObject::Destroy(&obj);
    loop_.RunFrames(1);
    // The static pointer is cleared when the loader goes; otherwise later callers would reach a
    // destroyed object.
    EXPECT_EQ(AtlasLoader::Instance(), nullptr);
}

struct BaseRecord {
    int level = 0;
};
struct Record : BaseRecord {
    std::string title;
    // Registration sits inside the class because only a member can name the private secret_. The
    // inherited level is registered under Record too, so a lookup does not have to search the
    // base.
    static void Open() {
        Reflection::Register<Record>("title", &Record::title);
        Reflection::Register<Record>("level", &BaseRecord::level);
        Reflection::Register<Record>("secret", &Record::secret_);
    }
    int Secret() const { return secret_; }

  private:
    int secret_ = 0;
};

TEST(ReflectionTest, MembersByNameIncludingInheritedAndPrivate) {
    // Names are unknown until they are registered, so this has to run before the first access.
    Record::Open();
    Record r;
    // The value's type must match the member's, so the text is passed as std::string; a bare
    // literal would arrive as a character pointer.
    EXPECT_TRUE(Reflection::SetValue(r, "title", std::string("Chef")));
    EXPECT_TRUE(Reflection::SetValue(r, "level", 3));
    EXPECT_TRUE(Reflection::SetValue(r, "secret", 7));
    EXPECT_EQ(Reflection::GetValue<std::string>(r, "title"), "Chef");
    EXPECT_EQ(Reflection::GetValue<int>(r, "level"), 3);
    EXPECT_EQ(r.Secret(), 7);
    // An unknown name reads as the type's default. A reader cannot tell it from a stored 0,
    // whereas SetValue does report failure.
    EXPECT_EQ(Reflection::GetValue<int>(r, "missing"), 0);
    EXPECT_EQ(Reflection::GetValue<int>(r, "title"), 0);  // another type reads as the default
    EXPECT_FALSE(Reflection::SetValue(r, "level", std::string("x")));
    EXPECT_FALSE(Reflection::SetValue(r, "missing", 1));
    // Neither of the refused writes changed the record.
    EXPECT_EQ(r.level, 3);
}

}  // namespace
}  // namespace hw::core
