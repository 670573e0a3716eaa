/*
 * Checks when the shared highlight overlay moves between furniture markers, and what interrupts,
 * hides or redirects it. The fixture builds a house with one controller, one overlay and a fixed
 * timing; tests add pieces to it, run a frame, call Setup() to start the cycle, and then advance
 * simulated time. Observations come from the controller's current helper, sampled after every
 * frame, and from the overlay's renderer, material and mesh. Selections, taps, popups and an
 * active graph then act on that running cycle, and the last test replaces a piece's model while
 * keeping its marker.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "core/effects/Outline.h"
#include "house/rooms/ILiveActionState.h"
#include "house/rooms/InteractiveHelper.h"
#include "house/rooms/InteractiveHelperController.h"
#include "house/rooms/InteractiveObject.h"
#include "house/rooms/RoomObject.h"
#include "house/rooms/RoomObjectHandler.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Material.h"
#include "platform/engine/Renderer.h"
#include "platform/engine/Template.h"
#include "platform/engine/Transform.h"
#include "platform/runtime/FrameLoop.h"
#include "platform/runtime/Log.h"
#include "tests/support/FakeGraphActivity.h"
#include "tests/support/PopupTestTools.h"
#include "ui/popups/BasePopup.h"
#include "ui/popups/PopupManager.h"

namespace hw::house {
namespace {

using platform::GameObject;
using platform::Vector3;

// A live action that is free or taken, set by the test.
class FakeAction : public platform::Component, public ILiveActionState {
  public:
    // Free by default, so a marker takes part in the cycle unless a test clears this.
    bool idle = true;
    bool IsIdle() const override { return idle; }
};

// When each marker's fade began, in scene seconds.
struct Shown {
    // Name of the piece, taken from the parent of the helper's object; the helper itself sits on a
    // child called "Use".
    std::string marker;
    double at;
};

// Shared scene for the tests: everything hangs under root_, and the raw pointers below refer to
// objects of that tree, so they are valid only while root_ lives.
class InteractiveHelperTest : public ::testing::Test {
  protected:
    InteractiveHelperTest() {
        root_ = &GameObject::Create("House");
        GameObject& overlay = GameObject::Create("Overlay", &root_->transform());
        overlayFilter_ = &overlay.AddComponent<platform::MeshFilter>();
        overlayRenderer_ = &overlay.AddComponent<platform::MeshRenderer>();
        overlayRenderer_->SetSharedMaterial(std::make_shared<platform::Material>("Highlight"));
        controller_ = &root_->AddComponent<InteractiveHelperController>();
        controller_->overlayMeshFilter = overlayFilter_;
        controller_->overlayRenderer = overlayRenderer_;
        controller_->alphaCurve = platform::AnimationCurve::Linear(0, 0, 1, 1);
        // With these values a marker's slot lasts 1.5 s (duration 1 plus delay 0.5) and a pass
        // opens with a wait of 1 s. Two markers therefore appear at about 1 s and 2.5 s, and the
        // first one again at 5 s. The times expected below all follow from this.
        controller_->totalDelay = 1;
        controller_->delay = 0.5f;
        controller_->duration = 1;
        controller_->outlineExample = &root_->AddComponent<core::Outline>();
        // The outline here is just the example for the controller, so it is kept off; the tests
        // look at the marker's own outline instead.
        controller_->outlineExample->SetEnabled(false);
    }
    // The destructor body runs before the members are destroyed, so the whole tree goes while
    // loop_ still exists.
    ~InteractiveHelperTest() override { GameObject::DestroyImmediate(root_); }

    // A spot of a piece with one live action and a marker over its model.
    InteractiveHelper& Marker(const std::string& name) {
        // The spot and the view are siblings under the piece. The helper therefore reaches the
        // model through ViewMesh, and Watch() finds the piece's name one level above the helper.
        GameObject& piece = GameObject::Create(name, &root_->transform());
        piece.AddComponent<RoomObject>();
        GameObject& spot = GameObject::Create("Use", &piece.transform());
        InteractiveObject& object = spot.AddComponent<InteractiveObject>();
        spot.AddComponent<FakeAction>();
        GameObject& view = GameObject::Create("View", &piece.transform());
        // Raised off the origin so that a test can tell whether the overlay was moved onto the
        // view.
        view.transform().SetLocalPosition({0, 0.5f, 0});
        platform::MeshFilter& mesh = view.AddComponent<platform::MeshFilter>();
        mesh.SetSharedMesh("mesh/" + name);
        view.AddComponent<platform::MeshRenderer>();
        InteractiveHelper& helper = spot.AddComponent<InteractiveHelper>();
        helper.ViewMesh = &mesh;
        object.SetHelper(&helper);
        return helper;
    }

    // Runs the scene for `seconds`, noting every marker that the overlay is newly put on.
    std::vector<Shown> Watch(double seconds) {
        // A marker is noted when it differs from the one seen a frame earlier. One already current
        // when the watch begins is not reported, and the same marker shown twice counts again only
        // if a frame without it, or with another one, lies between.
        std::vector<Shown> shown;
        const double end = loop_.Time() + seconds;
        InteractiveHelper* last = controller_->CurrentHelper();
        while (loop_.Time() < end) {
            loop_.RunFrames(1);
            InteractiveHelper* current = controller_->CurrentHelper();
            // The time is read after the frame has run, so it can lag the real change by up to a
            // frame; the checks allow two frames either way.
            if (current && current != last)
                shown.push_back({current->transform().parent()->name(), loop_.Time()});
            last = current;
        }
        return shown;
    }

    float Opacity() const { return overlayRenderer_->sharedMaterial()->GetFloat("_Opacity"); }
    // The overlay can be hidden by its object or by its renderer alone, so both must be on.
    bool OverlayShown() const {
        return overlayRenderer_->gameObject().activeSelf() && overlayRenderer_->enabled();
    }

    platform::FrameLoop loop_;
    GameObject* root_ = nullptr;
    platform::MeshFilter* overlayFilter_ = nullptr;
    platform::MeshRenderer* overlayRenderer_ = nullptr;
    InteractiveHelperController* controller_ = nullptr;
};

constexpr double kFrame = 1.0 / 60.0;

TEST_F(InteractiveHelperTest, TheCycleShowsEachMarkerInTurnAndSkipsOneDestroyedMeanwhile) {
    Marker("Bed");
    InteractiveHelper& sofa = Marker("Sofa");
    Marker("Lamp");
    loop_.RunFrames(1);
    controller_->Setup();

    // Two seconds cover the bed at about 1 s and stop before the sofa's turn at 2.5 s, which
    // leaves time to destroy the sofa first.
    std::vector<Shown> first = Watch(2);
    ASSERT_EQ(first.size(), 1u);
    EXPECT_EQ(first[0].marker, "Bed");
    EXPECT_NEAR(first[0].at, 1 + kFrame, 2 * kFrame);  // after totalDelay
    // The sofa goes before its turn: the lamp takes the sofa's slot, and the pass is one slot shorter.
    GameObject::Destroy(&sofa.gameObject());
    // Runs on to 5.5 s. With the lamp in the second slot the pass ends at 2.5 + 1.5 = 4 s, and the
    // bed returns after the 1 s wait, at 5 s. Had the sofa kept a slot, the bed would return at
    // 6.5 s.
    std::vector<Shown> rest = Watch(3.5);
    ASSERT_EQ(rest.size(), 2u);
    EXPECT_EQ(rest[0].marker, "Lamp");
    EXPECT_NEAR(rest[0].at, 2.5 + kFrame, 2 * kFrame);  // duration + delay after the bed
    EXPECT_EQ(rest[1].marker, "Bed");
    EXPECT_NEAR(rest[1].at, 5 + kFrame, 2 * kFrame);  // the lamp's slot, then totalDelay
}

TEST_F(InteractiveHelperTest, AMarkerInUseIsSkippedButItsSlotStillPasses) {
    InteractiveHelper& bed = Marker("Bed");
    Marker("Sofa");
    bed.InteractiveObject()->GetComponent<FakeAction>()->idle = false;
    EXPECT_FALSE(bed.AvailableForShowInteractiveObject());
    loop_.RunFrames(1);
    controller_->Setup();

    std::vector<Shown> shown = Watch(3);
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].marker, "Sofa");
    // The bed's slot from 1 s to 2.5 s passes with nothing shown. If a busy marker gave up its
    // slot, the sofa would appear at 1 s already.
    EXPECT_NEAR(shown[0].at, 2.5 + kFrame, 2 * kFrame);
}

TEST_F(InteractiveHelperTest, ASelectionWithoutBounceTargetStopsTheCycleAndHoldsTheOverlay) {
    Marker("Bed");
    InteractiveHelper& sofa = Marker("Sofa");
    loop_.RunFrames(1);
    controller_->Setup();
    // Stops 0.2 s into the bed's fade, so the selection has to take the overlay away from another
    // marker.
    Watch(1.2);
    ASSERT_TRUE(controller_->IsCycleRunning());

    controller_->SelectObject(&sofa, nullptr);
    EXPECT_FALSE(controller_->IsCycleRunning());
    // The sofa is already current when this watch starts, so an empty list means the overlay
    // stayed put. Ten seconds would hold two full passes of 4 s each.
    std::vector<Shown> shown = Watch(10);
    EXPECT_TRUE(shown.empty());
    EXPECT_EQ(controller_->CurrentHelper(), &sofa);
    EXPECT_TRUE(OverlayShown());
    EXPECT_NEAR(Opacity(), 0.75f, 1e-4);
    EXPECT_EQ(overlayFilter_->sharedMesh(), "mesh/Sofa");
    // The overlay sits on the sofa's view mesh.
    EXPECT_NEAR(overlayFilter_->transform().position().y, 0.5f, 1e-4);
}

TEST_F(InteractiveHelperTest, ASelectionWithBounceTargetOutlinesTheMarkerAndResumesTheCycle) {
    InteractiveHelper& bed = Marker("Bed");
    loop_.RunFrames(1);
    controller_->Setup();
    // With a bounce target the selection is temporary: the cycle stops and the outline comes on at
    // once, and within 0.6 s both are back as they were.
    controller_->SelectObject(&bed, &bed.ViewMesh->transform());
    EXPECT_FALSE(controller_->IsCycleRunning());
    ASSERT_NE(bed.Outline(), nullptr);
    EXPECT_TRUE(bed.Outline()->enabled());
    loop_.RunFor(0.6);
    EXPECT_TRUE(controller_->IsCycleRunning());
    EXPECT_FALSE(bed.Outline()->enabled());
}

TEST_F(InteractiveHelperTest, TheOverlayIsHiddenWhilePopupOrEventAndTheFadeRunsOn) {
    GameObject& ui = GameObject::Create("Popups", &root_->transform());
    ui::PopupManager& popups = ui.AddComponent<ui::PopupManager>();
    popups.Construct(nullptr);
    ui::BasePopup* popup = testing::AddScenePopup<ui::BasePopup>(popups, "Popup");
    test::FakeGraphActivity graphs;
    Marker("Bed");
    loop_.RunFrames(1);
    controller_->Setup();
    // Lands about 0.3 s into the bed's fade, which runs from 1 s to 2 s on a linear curve. The
    // further 0.2 s below stays inside that rise, so a larger opacity proves that the fade kept
    // running while hidden.
    loop_.RunFor(1.3);
    ASSERT_TRUE(OverlayShown());

    popups.ShowPopup(popup);
    EXPECT_FALSE(overlayRenderer_->enabled());
    const float before = Opacity();
    loop_.RunFor(0.2);
    EXPECT_GT(Opacity(), before);  // the animation itself goes on
    popup->Hide(true);
    // After the popup hides, a frame is allowed before the overlay must be back; the graph flag
    // below is expected to act at once in both directions.
    loop_.RunFrames(1);
    EXPECT_TRUE(overlayRenderer_->enabled());

    graphs.IsGraphActive().SetValue(true);
    EXPECT_FALSE(overlayRenderer_->enabled());
    graphs.IsGraphActive().SetValue(false);
    EXPECT_TRUE(overlayRenderer_->enabled());
    // The popups are destroyed while the local graphs object is still alive; the fixture's
    // destructor would get to them only after it is gone.
    GameObject::DestroyImmediate(&ui);
}

TEST_F(InteractiveHelperTest, ATapBouncesTheTargetBackToItsScaleThenBlinksTheMarker) {
    InteractiveHelper& bed = Marker("Bed");
    GameObject& target = GameObject::Create("Bounce", &bed.transform());
    // A scale other than 1 shows that the bounce returns to the target's own scale and not to a
    // unit scale.
    target.transform().SetLocalScale({2, 2, 2});
    bed.BounceTarget = &target.transform();
    loop_.RunFrames(1);
    controller_->Setup();
    InteractiveObject& object = *bed.InteractiveObject();

    object.OnClick();
    loop_.RunFor(0.1);
    EXPECT_NE(target.transform().localScale(), (Vector3{2, 2, 2}));
    // The overlay is not put on the marker until the bounce is over.
    EXPECT_EQ(controller_->CurrentHelper(), nullptr);
    // A second tap mid-bounce starts over from the remembered scale.
    object.OnClick();
    loop_.RunFor(0.3);
    EXPECT_EQ(target.transform().localScale(), (Vector3{2, 2, 2}));
    EXPECT_EQ(controller_->CurrentHelper(), &bed);
    EXPECT_FALSE(controller_->IsCycleRunning());  // the blink holds the cycle
    EXPECT_TRUE(OverlayShown());
}

TEST_F(InteractiveHelperTest, AMarkerWithoutMeshesNeitherBouncesNorBlinks) {
    platform::ScopedLogCapture log;
    InteractiveHelper& bed = Marker("Bed");
    // Two separate failures are covered: a helper with no mesh filter at all, met through a tap,
    // and further down a filter that carries no mesh, met through a direct blink. Each has its own
    // log line.
    bed.ViewMesh = nullptr;
    loop_.RunFrames(1);
    bed.InteractiveObject()->OnClick();
    EXPECT_TRUE(log.ContainsExactly("The value of ViewMesh is not assigned!"));

    InteractiveHelper& sofa = Marker("Sofa");
    sofa.ViewMesh->SetSharedMesh({});
    controller_->BlinkObject(&sofa);
    EXPECT_TRUE(log.ContainsExactly("Can not show helper mesh"));
    EXPECT_EQ(controller_->CurrentHelper(), nullptr);
}

// A piece whose spot carries a marker over the model, as the furniture templates build it.
platform::Template MarkedModel(const std::string& mesh) {
    // The mesh name is captured by value because the builder runs later, at Instantiate, when the
    // caller's string may be gone.
    return platform::Template("Marked" + mesh, [mesh](GameObject& root, const nlohmann::json*) {
        auto& piece = root.AddComponent<RoomObject>();
        GameObject& model = GameObject::Create("Model", &root.transform());
        platform::MeshFilter& filter = model.AddComponent<platform::MeshFilter>();
        filter.SetSharedMesh(mesh);
        GameObject& use = GameObject::Create("Use", &root.transform());
        InteractiveObject& spot = use.AddComponent<InteractiveObject>();
        InteractiveHelper& marker = use.AddComponent<InteractiveHelper>();
        marker.ViewMesh = &filter;
        spot.SetHelper(&marker);
        piece.InteractiveObjects.push_back(&spot);
    });
}

TEST_F(InteractiveHelperTest, AModelSwapKeepsTheSpotsMarkerInTheCycleWithTheNewModel) {
    GameObject* built = MarkedModel("mesh/old").Instantiate(&root_->transform());
    RoomObject* piece = built->GetComponent<RoomObject>();
    InteractiveHelper* marker = piece->InteractiveObjects[0]->Helper();
    loop_.RunFrames(1);
    // One frame is enough for the marker to be listed by the controller, even before Setup().
    ASSERT_EQ(controller_->Helpers(), std::vector<InteractiveHelper*>{marker});

    RoomObjectHandler handler;
    // No area is passed, so the swap has to work without one.
    handler.Initialize(nullptr, piece);
    RoomObject* swapped = handler.HandleRoomObjectChange(MarkedModel("mesh/new"));
    ASSERT_NE(swapped, nullptr);
    loop_.RunFrames(1);  // the old piece and the new model's own spot go at the end of the frame
    // The marker must be the very same object as before the swap, while its ViewMesh now points
    // into the new model, since the old filter goes with the old piece.
    ASSERT_EQ(swapped->InteractiveObjects[0]->Helper(), marker);
    ASSERT_NE(marker->ViewMesh, nullptr);
    EXPECT_EQ(marker->ViewMesh->sharedMesh(), "mesh/new");
    // A single entry means that the new model's own marker has left the list and the kept one was
    // not added twice.
    EXPECT_EQ(controller_->Helpers(), std::vector<InteractiveHelper*>{marker});
    controller_->Setup();
    std::vector<Shown> shown = Watch(1.5);
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(overlayFilter_->sharedMesh(), "mesh/new");
}

}  // namespace
}  // namespace hw::house
