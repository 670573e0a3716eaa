/*
 * Builds a small house scene with a camera, a household, a canvas, one piece of furniture and the
 * selection and menu controllers, and offers helpers that tap on it and read back what is shown. A
 * test adds people, makes one active through selection_, calls Tap with a world position, lets
 * time pass with Run, and then looks at the buttons, the tooltip or a person's current action.
 * Preferences, clock, scene and navigation mesh are process-wide, so the destructor clears them
 * for the next test.
 */
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "events/GraphsActionSystemController.h"
#include "house/rooms/InteractiveObject.h"
#include "life/P2PActionsController.h"
#include "life/interaction/InteractivePersonController.h"
#include "life/interaction/PersonInteractiveActionsController.h"
#include "life/interaction/SelectInteractivePersonController.h"
#include "people/household/HousePeopleContainer.h"
#include "people/person/Person.h"
#include "people/person/PersonAnimationAction.h"
#include "people/person/PersonLiveActionController.h"
#include "people/person/PersonTemplates.h"
#include "platform/engine/Camera.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/NavMesh.h"
#include "platform/engine/Physics.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/TemplateRegistry.h"
#include "platform/engine/Transform.h"
#include "platform/runtime/DeviceClock.h"
#include "platform/runtime/FrameLoop.h"
#include "platform/runtime/Log.h"
#include "platform/runtime/Preferences.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiFactory.h"
#include "tests/life/TapScene.h"
#include "ui/views/WorldToUIFollower.h"

namespace hw::life::test_support {

using people::ActionState;
using people::Person;
using people::PersonAnimationAction;
using people::PersonLiveActionController;
using platform::GameObject;
using platform::Vector2;
using platform::Vector3;

// The tap scene, the selection, the interface over the house and a piece of furniture at (0, 0, 5) with two
// actions done where the person stands.
class HouseMenuFixture : public ::testing::Test {
  protected:
    // The in-memory store and the virtual clock are installed first, so that whatever is built
    // after them finds the test's own and not the device's.
    HouseMenuFixture() {
        platform::Preferences::SetCurrent(platform::Preferences::CreateInMemory());
        device_->SetElapsedSource(nullptr);
        platform::DeviceClock::SetCurrent(device_);
        people::RegisterPersonTemplates(platform::TemplateRegistry::Global());
        graphs_.Construct();
        const TapScene scene = TapScene::Build();
        household_ = scene.household;
        camera_ = scene.camera;

        platform::Canvas& canvas = platform::UiFactory::CreateCanvas("WorldToUI", -5);
        auto& root = *canvas.gameObject().GetComponent<platform::RectTransform>();
        platform::UiFactory::Stretch(root);
        follower_ = &canvas.gameObject().AddComponent<ui::WorldToUIFollower>();
        follower_->Construct(nullptr);
        follower_->viewParentRoot = &root;
        follower_->viewRoot = &platform::UiFactory::CreateNode("ViewRoot", &canvas.transform());
        platform::UiFactory::Stretch(*follower_->viewRoot);

        GameObject& piece = GameObject::Create("Piece");
        piece.transform().SetPosition({0, 0, 5});
        object_ = &piece.AddComponent<house::InteractiveObject>();
        piece.AddComponent<platform::BoxCollider>().SetCenter({0, 0.4f, 0});
        // Both actions belong to the same piece, and actions_ keeps them in the order they were
        // added, so tests can name one by its index.
        for (int i = 0; i < 2; ++i) {
            auto& action = piece.AddComponent<PersonAnimationAction>();
            action.SetupInteractiveObject(object_);
            actions_.push_back(&action);
        }

        GameObject& selectionRoot = GameObject::Create("Selection");
        selection_ = &selectionRoot.AddComponent<SelectInteractivePersonController>();
        selectionRoot.AddComponent<InteractivePersonController>();
        selection_->SetP2PActionsController(std::make_shared<P2PActionsController>());
        selection_->Setup();
        menu_.Setup();
    }
    // The order matters: menu and people go while the scene is still there, and one frame runs
    // before the reset so that work put off to the next frame still finds its objects. The clock
    // and the preferences go last, since the steps before may still use them.
    ~HouseMenuFixture() override {
        menu_.Dispose();
        household_->DeleteAllPeople();
        loop_.RunFrames(1, 0.02);
        platform::SceneManager::Reset();
        platform::NavMesh::Clear();
        platform::DeviceClock::SetCurrent(nullptr);
        platform::Preferences::SetCurrent(nullptr);
    }

    Person& AddPerson(int id, Vector3 at) { return test_support::TapScene::AddPerson(*household_, id, at); }
    // The controller is dereferenced unchecked, so the person must have one.
    static PersonLiveActionController& Live(const Person& person) {
        return *person.GetPersonController<PersonLiveActionController>();
    }
    // The point must lie in the camera's view; its depth is dropped, and the controller gets only
    // the screen x and y.
    void Tap(Vector3 world) {
        const Vector3 screen = camera_->WorldToScreenPoint(world);
        selection_->HandleTap({screen.x, screen.y});
    }
    // Actions without a view are skipped, so positions here need not match actions_: if only
    // actions_[1] is shown, its button is at index 0.
    std::vector<platform::Button*> MenuButtons() const {
        std::vector<platform::Button*> buttons;
        for (auto* action : actions_)
            if (auto* button = menu_.GetActionView(action)) buttons.push_back(button);
        return buttons;
    }
    GameObject* Find(const std::string& name) const {
        for (auto* child :
             follower_->viewRoot->gameObject().GetComponentsInChildren<platform::RectTransform>())
            if (child->gameObject().name() == name) return &child->gameObject();
        return nullptr;
    }
    // An absent tooltip and an empty one both give an empty string.
    std::string TooltipText() const {
        GameObject* tooltip = Find("ActionTooltip");
        auto* text = tooltip ? tooltip->GetComponentInChildren<platform::Text>() : nullptr;
        return text ? text->text() : std::string();
    }
    void Run(double seconds) { loop_.RunFor(seconds, 0.05); }

    // Declared first, so it is destroyed last, after menu_ and the other members.
    platform::FrameLoop loop_;
    std::shared_ptr<platform::VirtualDeviceClock> device_ =
        std::make_shared<platform::VirtualDeviceClock>(platform::DateTime::FromParts(2026, 3, 1, 12, 0, 0));
    platform::ScopedLogCapture log_;
    events::GraphsActionSystemController graphs_{nullptr};
    // The raw pointers are borrowed from the scene and must not be used after its reset.
    people::HousePeopleContainer* household_ = nullptr;
    platform::Camera* camera_ = nullptr;
    ui::WorldToUIFollower* follower_ = nullptr;
    house::InteractiveObject* object_ = nullptr;
    std::vector<PersonAnimationAction*> actions_;
    SelectInteractivePersonController* selection_ = nullptr;
    PersonInteractiveActionsController menu_;
};

}  // namespace hw::life::test_support
