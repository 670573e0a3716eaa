/*
 * Checks who is under the player's control and how taps and time change what that person does. A
 * test makes somebody active and gives the selection a tap, made from a point in the world; the
 * tap ends as a person-to-person touch, a press on a ground button, a walk order with its marker,
 * or nothing. A controlled person who stays idle is handed back to house simulation after a wait,
 * and a person who loses control is handed back once their action ends. Time moves through the
 * frame loop in fixed steps, so the waits are counted in simulated seconds.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <ostream>
#include <set>
#include <string>
#include <vector>

#include "core/utils/DeviceTierDetector.h"
#include "core/utils/DistanceTrigger.h"
#include "events/GraphsActionSystemController.h"
#include "house/buying/BuyAreaGroundButtonView.h"
#include "house/buying/LockedAreaGroundButtonView.h"
#include "life/P2PActionsController.h"
#include "life/interaction/InteractivePersonController.h"
#include "life/interaction/SelectInteractivePersonController.h"
#include "people/household/HousePeopleContainer.h"
#include "people/person/Person.h"
#include "people/person/PersonAnimationAction.h"
#include "people/person/PersonLiveActionController.h"
#include "people/person/PersonTemplates.h"
#include "platform/engine/Animator.h"
#include "platform/engine/Camera.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/NavMesh.h"
#include "platform/engine/Physics.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/TemplateRegistry.h"
#include "platform/engine/Transform.h"
#include "platform/runtime/FrameLoop.h"
#include "platform/runtime/Log.h"
#include "platform/runtime/Preferences.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiFactory.h"
#include "tests/life/TapScene.h"
#include "ui/camera/CameraController.h"
#include "ui/camera/CameraEffects.h"
#include "ui/camera/FollowCameraHandler.h"
#include "ui/camera/FreeCameraHandler.h"
#include "ui/input/TouchControllerSettings.h"
#include "ui/popups/BasePopup.h"
#include "ui/popups/PopupManager.h"
#include "ui/views/MovePointFeedbackView.h"

namespace hw::life {
namespace {

using people::Person;
using people::PersonLiveActionController;
using platform::GameObject;
using platform::Vector3;

// Person-to-person actions whose busy people a test chooses.
class FakeP2P : public P2PActionsController {
  public:
    // People put in here count as busy in a person-to-person action, whatever else they are doing.
    std::set<const Person*> busy;
    int touches = 0;
    void HandleActivationTouch(Person* person, bool isBusyPerson) override {
        ++touches;
        // The base class still has to handle the touch, since LastActivationTouch, which the tests
        // read, comes from there.
        P2PActionsController::HandleActivationTouch(person, isBusyPerson);
    }
    bool IsPersonInPlayerP2PAction(const Person* person) const override { return busy.count(person) > 0; }
};

// A camera looking straight down on a 24 x 24 floor whose middle 20 x 20 is walkable, the household, the
// selection with its walk marker, and the scripted-event flag.
class PersonSelectionTest : public ::testing::Test {
  protected:
    PersonSelectionTest() {
        platform::Preferences::SetCurrent(platform::Preferences::CreateInMemory());
        people::RegisterPersonTemplates(platform::TemplateRegistry::Global());
        graphs_.Construct();

        const test_support::TapScene scene = test_support::TapScene::Build();
        household_ = scene.household;
        camera_ = scene.camera;

        GameObject& marker = GameObject::Create("Marker");
        auto& view = GameObject::Create("MovePoint").AddComponent<ui::MovePointFeedbackView>();
        view.movementTarget = &marker.AddComponent<platform::Animator>();
        view.distanceTrigger = &marker.AddComponent<core::DistanceTrigger>();
        // The marker starts hidden, so one that is shown in a test comes from a walk order.
        marker.SetActive(false);

        GameObject& root = GameObject::Create("Selection");
        selection_ = &root.AddComponent<SelectInteractivePersonController>();
        interactive_ = &root.AddComponent<InteractivePersonController>();
        interactive_->movePointFeedbackView = &view;
        // The fake and the marker view are both in place before Setup runs, so the selection
        // starts with them.
        selection_->SetP2PActionsController(p2p_);
        selection_->Setup();
    }
    // The people are deleted while the scene still exists, and one frame runs before the reset.
    // The household, camera and controller pointers lead into the scene and must not be used after
    // it.
    ~PersonSelectionTest() override {
        household_->DeleteAllPeople();
        loop_.RunFrames(1, 0.02);
        platform::SceneManager::Reset();
        platform::NavMesh::Clear();
        platform::Preferences::SetCurrent(nullptr);
    }

    Person& AddPerson(int id, Vector3 at) { return test_support::TapScene::AddPerson(*household_, id, at); }
    // A furniture action done where the person stands, for as long as it is given.
    static people::PersonAnimationAction& Chore() {
        // Each call makes a new object, which belongs to the scene, so the reference holds until
        // the scene is reset.
        return GameObject::Create("Chore").AddComponent<people::PersonAnimationAction>();
    }
    // Handed back to its own life: doing what house simulation chose, or about to look again (this house
    // has no furniture).
    static bool LivesAlone(const Person& person) {
        // Both states have to count: without furniture a person handed back may find nothing to do
        // and go on waiting for a new action.
        const PersonLiveActionController& live = Live(person);
        return live.IsInHouseSimulation() || live.IsWaitingForNewAction();
    }
    static PersonLiveActionController& Live(const Person& person) {
        // The controller is used without a check for null, so the person must have one, as those
        // made by AddPerson do.
        return *person.GetPersonController<PersonLiveActionController>();
    }
    // The point is projected through the camera where it stands now. The tap then hits whatever
    // lies nearest along that ray, which need not be the point itself.
    void Tap(Vector3 world) {
        const Vector3 screen = camera_->WorldToScreenPoint(world);
        selection_->HandleTap({screen.x, screen.y});
    }
    // Time moves in steps of 0.05 s, so something due at a given moment may show up a step later;
    // the tests leave room for that.
    void Run(double seconds) { loop_.RunFor(seconds, 0.05); }

    platform::FrameLoop loop_;
    platform::ScopedLogCapture log_;
    events::GraphsActionSystemController graphs_{nullptr};
    std::shared_ptr<FakeP2P> p2p_ = std::make_shared<FakeP2P>();
    people::HousePeopleContainer* household_ = nullptr;
    platform::Camera* camera_ = nullptr;
    SelectInteractivePersonController* selection_ = nullptr;
    InteractivePersonController* interactive_ = nullptr;
};

// ---- tap routing ----

enum class Target { Person, BuyButton, LockedButton, Floor, Nothing };

// The rows of the table fill these fields by position, so a new field has to go in with a value in
// each row.
struct RouteCase {
    const char* name;
    Target target;
    bool activeBusy;
    bool tappedBusy;
    bool toP2P;
    // The busy flag expected with the touch: true if either the controlled or the tapped person is
    // busy. It is compared only when toP2P is set.
    bool busyToP2P;
    bool walks;
    bool restartsWait;  // the idle active person lives alone again within 10 s
};

// GoogleTest finds this by its name and argument types, and prints the case name in place of the
// raw bytes of the struct.
void PrintTo(const RouteCase& c, std::ostream* os) {
    *os << c.name;
}

class TapRoutingTest : public PersonSelectionTest, public ::testing::WithParamInterface<RouteCase> {};

TEST_P(TapRoutingTest, TheNearestHitDecidesWhereTheTapGoes) {
    const RouteCase& c = GetParam();
    Person& active = AddPerson(1, {0, 0, 0});
    Person& other = AddPerson(2, {5, 0, 0});
    GameObject& buy = GameObject::Create("Buy");
    buy.AddComponent<house::BuyAreaGroundButtonView>();
    // The ray of a tap finds the button by this collider; without it the tap would go on to the
    // floor below.
    buy.AddComponent<platform::BoxCollider>().SetCenter({0, 0.25f, 0});
    buy.transform().SetPosition({-5, 0, 0});
    GameObject& locked = GameObject::Create("Locked");
    locked.AddComponent<house::LockedAreaGroundButtonView>();
    locked.AddComponent<platform::BoxCollider>().SetCenter({0, 0.25f, 0});
    locked.transform().SetPosition({-5, 0, 5});
    if (c.activeBusy) p2p_->busy.insert(&active);
    if (c.tappedBusy) p2p_->busy.insert(&other);
    selection_->SetPersonActive(&active);
    // This is the ground for the last checks: being made active takes the person out of their own
    // life, so living alone later means they were handed back.
    ASSERT_FALSE(LivesAlone(active));

    // Indexed by Target, so the order must stay that of the enum. The last point, x = 14, lies
    // past the edge of the floor, which ends at 12, so the ray meets nothing there.
    const Vector3 at[] = {{5, 0, 0}, {-5, 0, 0}, {-5, 0, 5}, {0, 0, 5}, {14, 0, 0}};
    Tap(at[static_cast<int>(c.target)]);

    EXPECT_EQ(p2p_->touches, c.toP2P ? 1 : 0);
    if (c.toP2P) {
        EXPECT_EQ(p2p_->LastActivationTouch()->person, &other);
        EXPECT_EQ(p2p_->LastActivationTouch()->isBusyPerson, c.busyToP2P);
    }
    EXPECT_EQ(interactive_->IsMovePointShown(), c.walks);
    // A walk is an action of the person like any other, so the marker and the current action go
    // together.
    EXPECT_EQ(Live(active).CurrentAction().Value() != nullptr, c.walks);
    // Ten seconds have to cover the walk of 5 units in the Floor case and the 7 s wait that starts
    // after it.
    Run(10);
    EXPECT_EQ(LivesAlone(active), c.restartsWait);
    EXPECT_EQ(selection_->ActivePerson(), &active);  // a tap never changes who is controlled
}

// SetPersonActive by itself starts no wait; the tap does. A tap that meets nothing and one on a
// locked button leave the person under control after 10 s, while the other targets start the wait.
// In the two busy cases the touch still goes to the person-to-person actions, with the flag set.
INSTANTIATE_TEST_SUITE_P(
    Cases, TapRoutingTest,
    ::testing::Values(RouteCase{"IdlePerson", Target::Person, false, false, true, false, false, true},
                      RouteCase{"ActiveBusy", Target::Person, true, false, true, true, false, true},
                      RouteCase{"TappedBusy", Target::Person, false, true, true, true, false, true},
                      RouteCase{"BuyButton", Target::BuyButton, false, false, false, false, false, true},
                      RouteCase{"LockedButton", Target::LockedButton, false, false, false, false, false,
                                false},
                      RouteCase{"Floor", Target::Floor, false, false, false, false, true, true},
                      RouteCase{"Nothing", Target::Nothing, false, false, false, false, false, false}),
    [](const auto& info) { return std::string(info.param.name); });

struct IgnoreCase {
    const char* name;
    // Puts up whatever must stop the tap; it gets the fixture and the selection to do it with.
    std::function<void(PersonSelectionTest&, SelectInteractivePersonController&)> block;
};

class IgnoredTapTest : public PersonSelectionTest, public ::testing::WithParamInterface<IgnoreCase> {};

TEST_P(IgnoredTapTest, ATapIsDroppedBeforeTheRayIsCast) {
    Person& active = AddPerson(1, {0, 0, 0});
    selection_->SetPersonActive(&active);
    // The obstacle comes after the selection, so the tap is all it can stop.
    GetParam().block(*this, *selection_);
    // With nothing in the way this tap would start a walk, as the Floor case above shows.
    Tap({0, 0, 5});
    EXPECT_FALSE(interactive_->IsMovePointShown());
    EXPECT_EQ(Live(active).CurrentAction().Value(), nullptr);
    // A dropped tap does not start the idle wait either, so the person is still under control
    // after more than 7 s.
    Run(10);
    EXPECT_FALSE(LivesAlone(active));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, IgnoredTapTest,
    ::testing::Values(IgnoreCase{"TapHandlingOff",
                                 [](PersonSelectionTest&, SelectInteractivePersonController& selection) {
                                     // This switches off the handling of taps as a whole, unlike
                                     // SetActivePersonWaitActivity, which concerns the wait.
                                     selection.SetActivity(false);
                                 }},
                      IgnoreCase{"PopupOpen",
                                 [](PersonSelectionTest&, SelectInteractivePersonController&) {
                                     auto& popups =
                                         GameObject::Create("Popups").AddComponent<ui::PopupManager>();
                                     GameObject& obj = platform::UiFactory::CreateNode("Popup").gameObject();
                                     // The node is switched off before it gets its popup, so it is
                                     // ShowPopup that opens it.
                                     obj.SetActive(false);
                                     auto& popup = obj.AddComponent<ui::BasePopup>();
                                     popups.popups.push_back(&popup);
                                     popups.Construct(nullptr);
                                     popups.ShowPopup(&popup);
                                 }},
                      IgnoreCase{"PointerOverInterface",
                                 [](PersonSelectionTest&, SelectInteractivePersonController&) {
                                     platform::Canvas& canvas = platform::UiFactory::CreateCanvas("Hud");
                                     platform::RectTransform& cover =
                                         platform::UiFactory::CreateNode("Cover", &canvas.transform());
                                     // The cover fills the canvas, so the pointer is over the
                                     // interface wherever the tap lands, and the image gives it
                                     // something to hit.
                                     platform::UiFactory::Stretch(cover);
                                     cover.gameObject().AddComponent<platform::Image>();
                                 }}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(PersonSelectionTest, AmongEquallyNearHitsTheFirstReportedWinsAndOnlyANearerOneReplacesIt) {
    Person& active = AddPerson(1, {0, 0, 0});
    Person& first = AddPerson(2, {5, 0, 0});
    AddPerson(3, {5, 0, 0});  // the same box, made later
    selection_->SetPersonActive(&active);
    Tap({5, 0, 0});
    // The last touch is empty until one has arrived, so it is checked before it is read.
    ASSERT_TRUE(p2p_->LastActivationTouch());
    EXPECT_EQ(p2p_->LastActivationTouch()->person, &first);

    // This box stands half a unit higher, so the ray from above meets it first. It was made last,
    // so it can win by distance alone.
    Person& taller = AddPerson(4, {5, 0.5f, 0});
    Tap({5, 0, 0});
    EXPECT_EQ(p2p_->LastActivationTouch()->person, &taller);
}

// A tap reaches the house from as far as the player's camera may stand, past the least reach: as far as
// the far side of the box the camera stands in. Without that box the least reach holds.
TEST_F(PersonSelectionTest, ATapReachesTheHouseFromAsFarAsThePlayersCameraMayStand) {
    // The camera settings are chosen by device tier; a fixed tier keeps the farthest distance the
    // same on every machine.
    core::DeviceTierDetector::SetCurrentTier(core::DeviceTier::High);
    ui::FreeCameraSettingsByTier tiers = ui::FreeCameraSettingsByTier();
    ui::TouchControllerSettings touch = ui::TouchControllerSettings();
    GameObject& root = GameObject::Create("CameraRoot");
    auto& free = root.AddComponent<ui::FreeCameraHandler>();
    auto& follow = root.AddComponent<ui::FollowCameraHandler>();
    auto& controller = root.AddComponent<ui::CameraController>();
    // The free and the follow handler know each other, so they are linked both ways before the
    // controller is set up.
    free.SetFollowCameraHandler(&follow);
    free.SetCameraSettingsByTier(&tiers);
    follow.SetFreeCameraHandler(&free);
    controller.SetTouchControllerSettings(&touch);
    controller.SetSceneCamera(camera_);
    controller.SetFreeCameraHandler(&free);
    controller.SetFollowCameraHandler(&follow);
    controller.SetCameraEffects(&root.AddComponent<ui::CameraEffects>());
    controller.Setup();
    controller.Construct();

    Person& active = AddPerson(1, {0, 0, 0});
    AddPerson(2, {10, 0, 10});
    selection_->SetPersonActive(&active);
    // Zoomed out as far as the camera allows, over the floor's near corner, looking down.
    const float farthest = free.Controller()->State().FarthestDistance();
    // Guards the premise of the test: a camera that could not go well past the least reach would
    // let the first tap hit, and the two taps would not differ.
    ASSERT_GT(farthest, SelectInteractivePersonController::kLeastTapReach + 5);
    camera_->transform().SetPositionAndRotation({-10, farthest, -10}, platform::Quaternion::Euler(90, 0, 0));
    Tap({10, 0, 10});
    // There is no box yet, so the ray ends at the least reach, above the floor, and never gets to
    // the person at (10, 0, 10).
    EXPECT_EQ(p2p_->touches, 0);

    auto& box = GameObject::Create("CameraBounds").AddComponent<platform::BoxCollider>();
    // On this layer the box is passed over by the tap's ray, so it can lengthen the reach without
    // being hit itself.
    box.gameObject().SetLayer(platform::Physics::kIgnoreRaycastLayer);
    box.SetSize({24, 4, 24});
    free.SetCameraBounds(&box, 20);
    // The same tap from the same place now gets through, because the reach goes to the far side of
    // the box.
    Tap({10, 0, 10});
    EXPECT_EQ(p2p_->touches, 1);
}

// ---- the idle wait ----

enum class Interrupt { None, Action, Event, SwitchOff };

struct WaitCase {
    const char* name;
    Interrupt interrupt;  // from 3 s to 8 s
    // Counted in seconds from the moment the person is made active.
    double resumesAt;
};

class AutoResumeTest : public PersonSelectionTest, public ::testing::WithParamInterface<WaitCase> {};

TEST_P(AutoResumeTest, AnIdleControlledPersonLivesAloneAgainAfterSevenQuietSeconds) {
    const WaitCase& c = GetParam();
    Person& person = AddPerson(1, {0, 0, 0});
    people::PersonAnimationAction& action = Chore();
    const double start = loop_.Time();
    double resumedAt = -1;
    // Goes frame by frame, unlike Run, to catch the first moment at which the person lives alone.
    // The small margin keeps rounding in the summed steps from adding a frame.
    auto run = [&](double seconds) {
        const double until = loop_.Time() + seconds;
        while (loop_.Time() < until - 1e-9) {
            loop_.Tick(0.05);
            // Just the first moment is kept, so what the person does afterwards cannot change the
            // result.
            if (resumedAt < 0 && LivesAlone(person)) resumedAt = loop_.Time() - start;
        }
    };
    // Unlike SetPersonActive, this starts the wait without a tap. With one person in the house the
    // random choice is certain.
    selection_->SetRandomPersonActive();
    ASSERT_EQ(selection_->ActivePerson(), &person);

    run(3);
    switch (c.interrupt) {
        case Interrupt::None:
            break;
        case Interrupt::Action:
            // An action of 5 s begun at 3 s ends at 8 s, the same moment at which the other two
            // interruptions are lifted below.
            Live(person).DoAction(&action, false, 5);
            break;
        case Interrupt::Event:
            graphs_.IsGraphActive().SetValue(true);
            break;
        case Interrupt::SwitchOff:
            selection_->SetActivePersonWaitActivity(false);
            break;
    }
    run(5);
    if (c.interrupt == Interrupt::Event) graphs_.IsGraphActive().SetValue(false);
    if (c.interrupt == Interrupt::SwitchOff) selection_->SetActivePersonWaitActivity(true);
    // This takes the clock to 18 s, past the latest expected return at 15 s.
    run(10);
    // Allows for two steps of 0.05 s and a little rounding.
    EXPECT_NEAR(resumedAt, c.resumesAt, 0.11);
}

// An interruption makes the wait start over and not go on: with 3 s already waited, a release at 8
// s gives 8 + 7 = 15, where going on would give 8 + 4 = 12.
INSTANTIATE_TEST_SUITE_P(Cases, AutoResumeTest,
                         ::testing::Values(WaitCase{"Untouched", Interrupt::None, 7},
                                           WaitCase{"ActionInBetween", Interrupt::Action, 15},
                                           WaitCase{"EventInBetween", Interrupt::Event, 15},
                                           WaitCase{"SwitchedOffAndOn", Interrupt::SwitchOff, 15}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(PersonSelectionTest, TheSwitchOffStopsTheWaitForGood) {
    Person& person = AddPerson(1, {0, 0, 0});
    selection_->SetRandomPersonActive();
    selection_->SetActivePersonWaitActivity(false);
    Tap({0, 0, 5});  // a routed tap starts no wait either
    // Long enough for the walk to the tapped point and a full 7 s wait after it.
    Run(20);
    EXPECT_FALSE(LivesAlone(person));
}

// ---- selection ----

TEST_F(PersonSelectionTest, SelectingTheActivePersonAgainLeavesNoResumeWatch) {
    Person& person = AddPerson(1, {0, 0, 0});
    int selections = 0;
    selection_->OnSelectPerson().Add([&] { ++selections; });
    selection_->SetPersonActive(&person);
    selection_->SetPersonActive(&person);
    // Choosing the same person again is still reported to the listeners.
    EXPECT_EQ(selections, 2);
    // If the second call took the person for a former one, an idle person would be handed back at
    // once while still being the controlled one.
    EXPECT_FALSE(selection_->HasOldPersonWatch(&person));
    EXPECT_FALSE(LivesAlone(person));
}

TEST_F(PersonSelectionTest, AFormerPersonFinishesItsActionThenLivesAloneUnlessSelectedAgainFirst) {
    Person& a = AddPerson(1, {0, 0, 0});
    Person& b = AddPerson(2, {3, 0, 0});
    Person& idle = AddPerson(3, {-3, 0, 0});
    people::PersonAnimationAction& action = Chore();

    // An idle former person goes back at once.
    selection_->SetPersonActive(&idle);
    selection_->SetPersonActive(&a);
    EXPECT_TRUE(LivesAlone(idle));
    // Without an action to wait for there is nothing to watch.
    EXPECT_FALSE(selection_->HasOldPersonWatch(&idle));

    // A busy one once the action ends.
    Live(a).DoAction(&action, false, 2);
    selection_->SetPersonActive(&b);
    // The action goes on after control has moved to b, and the watch is what remembers to hand a
    // back at its end.
    EXPECT_TRUE(selection_->HasOldPersonWatch(&a));
    // After 1 s the 2 s action is still running; after 2.2 s it has ended, and the watch has done
    // its work and is gone.
    Run(1);
    EXPECT_FALSE(LivesAlone(a));
    Run(1.2);
    EXPECT_TRUE(LivesAlone(a));
    EXPECT_FALSE(selection_->HasOldPersonWatch(&a));

    // Selected again before the end: the watch goes, and the person stays with the player.
    selection_->SetPersonActive(&a);
    Live(a).DoAction(&action, false, 2);
    selection_->SetPersonActive(&b);
    ASSERT_TRUE(selection_->HasOldPersonWatch(&a));
    selection_->SetPersonActive(&a);
    EXPECT_FALSE(selection_->HasOldPersonWatch(&a));
    // The action ends within these 3 s, and this time its end hands nobody back.
    Run(3);
    EXPECT_FALSE(LivesAlone(a));
}

TEST_F(PersonSelectionTest, WhenTheControlledPersonLeavesARemainingOneTakesOver) {
    Person& a = AddPerson(1, {0, 0, 0});
    Person& b = AddPerson(2, {3, 0, 0});
    Person& c = AddPerson(3, {-3, 0, 0});
    selection_->SetPersonActive(&a);
    household_->RemoveHousePerson(1);
    // Control has passed on within the removal itself, since no frame is run in between.
    Person* next = selection_->ActivePerson();
    // Either of the two may be chosen, so the rest of the test follows whichever it is.
    EXPECT_TRUE(next == &b || next == &c);
    Run(7.2);  // the new one's wait runs
    EXPECT_TRUE(LivesAlone(*next));

    // The last one leaving leaves nobody to control, and nothing runs for the departed one.
    household_->RemoveHousePerson(next == &b ? 3 : 2);
    household_->RemoveHousePerson(household_->GetPersonId(*next));
    loop_.RunFrames(2, 0.02);
    EXPECT_EQ(selection_->ActivePerson(), nullptr);
    // Nothing is checked after this on purpose: it runs past a full wait, in which a timer still
    // holding the departed person would use them.
    Run(8);
}

// ---- walk orders and the marker ----

struct WalkCase {
    const char* name;
    Vector3 tap;
    bool busy;
    // Tells how the marker must look: available for an order that is carried out, unavailable for
    // one that is refused.
    bool available;
    // Where the marker must stand. For an order that is carried out it is also where the person
    // must end up.
    Vector3 markerAt;
};

void PrintTo(const WalkCase& c, std::ostream* os) {
    *os << c.name;
}

class WalkOrderTest : public PersonSelectionTest, public ::testing::WithParamInterface<WalkCase> {};

TEST_P(WalkOrderTest, AFloorTapSendsTheIdlePersonOrShowsWhyNot) {
    const WalkCase& c = GetParam();
    Person& person = AddPerson(1, {0, 0, 0});
    selection_->SetPersonActive(&person);
    // Something under way first: a walk for the free person, a long action for the busy one.
    people::PersonAnimationAction& chore = Chore();
    if (c.busy) {
        // The busy person gets both the flag and a running action. The action would last 60 s, so
        // it is still there after the 4 s run unless the refused order stops it.
        p2p_->busy.insert(&person);
        Live(person).DoAction(&chore, false, 60);
    } else {
        // This walk leads towards negative x, away from the points tapped below. A person who
        // faces positive x at the end has therefore dropped it for the new order.
        Tap({-5, 0, 0});
        Run(0.3);
    }
    // Taken in the middle of the first walk, so a person who kept walking would be well away from
    // here after 4 s.
    const Vector3 before = person.transform().position();

    Tap(c.tap);
    EXPECT_TRUE(interactive_->IsMovePointShown());
    EXPECT_EQ(interactive_->IsMovePointAvailable(), c.available);
    EXPECT_LT(Vector3::Distance(interactive_->MovePointPosition(), c.markerAt), 1e-3f);
    Run(4);
    const Vector3 after = person.transform().position();
    if (c.available) {
        EXPECT_LT(Vector3::Distance(after, c.markerAt), 0.05f);
        EXPECT_GT(person.transform().forward().x, 0.99f);  // facing the way it walked
        EXPECT_FALSE(interactive_->IsMovePointShown());    // reached
        EXPECT_EQ(Live(person).CurrentAction().Value(), nullptr);
    } else if (c.busy) {
        EXPECT_EQ(Live(person).CurrentAction().Value(), &chore);
        EXPECT_LT(Vector3::Distance(after, before), 1e-3f);
    } else {
        // An order to a point that cannot be reached also ends the walk under way; the person does
        // not go on to the earlier goal.
        EXPECT_LT(Vector3::Distance(after, before), 1e-3f);  // stopped where it was
        EXPECT_EQ(Live(person).CurrentAction().Value(), nullptr);
        EXPECT_TRUE(interactive_->IsMovePointShown());
    }
    Live(person).StopCurrentLiveAction();  // the chore goes with this scope
}

// The walkable area ends at x = 10. A tap at 10.5 is half a unit outside and is moved to (10, 0,
// 0); one at 11.5 is too far out to be moved, so the marker stays on the tapped point and shows it
// as unavailable. For the busy person the point is fine and the refusal comes from being busy.
INSTANTIATE_TEST_SUITE_P(Cases, WalkOrderTest,
                         ::testing::Values(WalkCase{"OnTheWalkableArea", {6, 0, 0}, false, true, {6, 0, 0}},
                                           WalkCase{"NearTheEdge", {10.5f, 0, 0}, false, true, {10, 0, 0}},
                                           WalkCase{"OffTheArea", {11.5f, 0, 0}, false, false, {11.5f, 0, 0}},
                                           WalkCase{"BusyPerson", {6, 0, 0}, true, false, {6, 0, 0}}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(PersonSelectionTest, AScriptedEventHidesTheMarkerUntilTheNextWalkOrder) {
    Person& person = AddPerson(1, {0, 0, 0});
    selection_->SetPersonActive(&person);
    Tap({8, 0, 0});
    ASSERT_TRUE(interactive_->IsMovePointShown());
    graphs_.IsGraphActive().SetValue(true);
    // The rise of the flag hides the marker at once, with no frame in between.
    EXPECT_FALSE(interactive_->IsMovePointShown());
    graphs_.IsGraphActive().SetValue(false);
    // The end of the event does not bring the marker back; it takes a new order to show it.
    EXPECT_FALSE(interactive_->IsMovePointShown());
    Tap({0, 0, 8});
    EXPECT_TRUE(interactive_->IsMovePointShown());
}

}  // namespace
}  // namespace hw::life
