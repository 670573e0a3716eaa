/*
 * Checks the pointer that marks a selected person: when it is shown, where it stands and how it
 * moves. The fixture builds a popup manager, a scene camera under its controller, a view and the
 * pointer inside it, plus a target that hangs under a model. Tests give the pointer that target,
 * run frames and read its anchored position, rotation and active flag. Visibility needs a target,
 * no open popup and no running event, and the parameterized test goes through combinations of
 * these.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <ostream>

#include "platform/engine/Camera.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/runtime/FrameLoop.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiFactory.h"
#include "tests/support/FakeGraphActivity.h"
#include "ui/camera/CameraController.h"
#include "ui/popups/BasePopup.h"
#include "ui/popups/PopupManager.h"
#include "ui/views/PeopleScreenPositionFollower.h"

namespace hw::ui {
namespace {

using platform::GameObject;
using platform::Vector3;

// A camera at (0, 0, -10) looking along +z, a view of 1080 x 1920 for its viewport, and the pointer.
class SelectedPersonPointerTest : public ::testing::Test {
  protected:
    SelectedPersonPointerTest() {
        popups_ = &GameObject::Create("Popups").AddComponent<PopupManager>();
        GameObject& popupObject = platform::UiFactory::CreateNode("Popup").gameObject();
        // Inactive before the popup component is added, so it does not count as open until a test
        // shows it.
        popupObject.SetActive(false);
        popup_ = &popupObject.AddComponent<BasePopup>();
        popups_->popups.push_back(popup_);
        popups_->Construct(nullptr);

        GameObject& cameraRoot = GameObject::Create("CameraRoot");
        camera_ =
            &GameObject::Create("SceneCamera", &cameraRoot.transform()).AddComponent<platform::Camera>();
        camera_->transform().SetPosition({0, 0, -10});
        auto& controller = cameraRoot.AddComponent<CameraController>();
        controller.SetSceneCamera(camera_);
        controller.Construct();

        view_ = &platform::UiFactory::CreateNode("View");
        view_->SetSizeDelta({1080, 1920});
        platform::RectTransform& node = platform::UiFactory::CreateNode("Pointer", view_);
        pointer_ = &node.gameObject().AddComponent<PeopleScreenPositionFollower>();
        pointer_->rectTransform = &node;
        pointer_->viewRoot = view_;
        // Moves the pointer 40 up from the target's place on screen; the position tests below
        // build on this number.
        pointer_->offset = {0, 40};

        GameObject& model = GameObject::Create("Model");
        // The target is a child of the model: the pointer stands over the child and turns towards
        // the parent.
        status_ = &GameObject::Create("Status", &model.transform()).transform();
    }

    bool Shown() const { return pointer_->gameObject().activeSelf(); }

    platform::FrameLoop loop_;
    std::shared_ptr<test::FakeGraphActivity> graphs_ = std::make_shared<test::FakeGraphActivity>();
    PopupManager* popups_ = nullptr;
    BasePopup* popup_ = nullptr;
    platform::Camera* camera_ = nullptr;
    platform::RectTransform* view_ = nullptr;
    PeopleScreenPositionFollower* pointer_ = nullptr;
    platform::Transform* status_ = nullptr;
};

// One row of the visibility table: the three conditions to set up, then whether the pointer should
// be shown.
struct ActivityCase {
    bool target;
    bool popup;
    bool event;
    bool shown;
};

// GoogleTest prints the parameter through this operator, so a failure names the combination
// instead of raw bytes.
std::ostream& operator<<(std::ostream& out, const ActivityCase& c) {
    return out << "target " << c.target << ", popup " << c.popup << ", event " << c.event;
}

class PointerActivityTest : public SelectedPersonPointerTest,
                            public ::testing::WithParamInterface<ActivityCase> {};

TEST_P(PointerActivityTest, ShownOnlyWithATargetAndNeitherAPopupNorAnEvent) {
    const ActivityCase c = GetParam();
    EXPECT_FALSE(Shown());  // nobody is selected yet
    if (c.target) pointer_->SetTarget(status_);
    if (c.popup) popups_->ShowPopup(popup_);
    graphs_->IsGraphActive().SetValue(c.event);
    EXPECT_EQ(Shown(), c.shown);

    // Once the popup and the event are over, a pointer with a target comes back.
    if (c.popup) popup_->Hide(true);
    graphs_->IsGraphActive().SetValue(false);
    // With popup and event gone the target alone decides, so the expected value is c.target and
    // not c.shown.
    EXPECT_EQ(Shown(), c.target);
}

// Only the first row meets all the conditions. The next three each break a single one, and the
// last has popup and event at once.
INSTANTIATE_TEST_SUITE_P(Flags, PointerActivityTest,
                         ::testing::Values(ActivityCase{true, false, false, true},
                                           ActivityCase{false, false, false, false},
                                           ActivityCase{true, true, false, false},
                                           ActivityCase{true, false, true, false},
                                           ActivityCase{true, true, true, false}));

TEST_F(SelectedPersonPointerTest, ItStandsOverTheTargetAndPointsAtWhatCarriesIt) {
    // The model is moved first, because moving a parent carries its child along; the target is
    // then put back at the origin, one unit to the model's left.
    status_->parent()->SetPosition({1, 0, 0});
    status_->SetPosition({0, 0, 0});  // the middle of the screen
    pointer_->SetTarget(status_);
    // The pointer is placed as frames run, so one has to pass before its position is read. The
    // target projects to (0, 0), and the offset makes that (0, 40).
    loop_.RunFrames(1);
    EXPECT_NEAR(pointer_->rectTransform->anchoredPosition().x, 0.0f, 0.01f);
    EXPECT_NEAR(pointer_->rectTransform->anchoredPosition().y, 40.0f, 0.01f);
    // The carrier lies to the right on screen: the pointer turns a quarter.
    EXPECT_NEAR(pointer_->rectTransform->localRotation().EulerAngles().z, 90.0f, 0.01f);

    // The target goes with its model: the pointer hides until someone is selected again.
    GameObject::Destroy(&status_->parent()->gameObject());
    loop_.RunFrames(2);
    EXPECT_FALSE(Shown());
}

TEST_F(SelectedPersonPointerTest, ItBobsByItsAmplitude) {
    pointer_->SetTarget(status_);
    // The target is at the middle of the screen, so the resting height is the offset of 40, and an
    // amplitude of 10 makes the pointer swing between 30 and 50.
    pointer_->amplitude = {0, 10};
    pointer_->frequency = 3.0f;
    // Starting far outside the range lets the first sample replace both values.
    float lowest = 1e9f, highest = -1e9f;
    for (int frame = 0; frame < 180; ++frame) {
        loop_.RunFrames(1);
        const float y = pointer_->rectTransform->anchoredPosition().y;
        lowest = std::min(lowest, y);
        highest = std::max(highest, y);
    }
    // The height is sampled once a frame and may miss the exact turning points, hence the
    // tolerance of half a unit.
    EXPECT_NEAR(lowest, 30.0f, 0.5f);
    EXPECT_NEAR(highest, 50.0f, 0.5f);
}

}  // namespace
}  // namespace hw::ui
