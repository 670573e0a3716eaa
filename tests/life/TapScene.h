#pragma once

#include "people/household/HousePeopleContainer.h"
#include "people/person/Person.h"
#include "platform/engine/Camera.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/NavMesh.h"
#include "platform/engine/Physics.h"
#include "platform/engine/Transform.h"

namespace hw::life::test_support {

// The household, and a camera looking straight down on a 24 x 24 floor whose middle 20 x 20 is walkable:
// what the tests of house taps stand on.
struct TapScene {
    people::HousePeopleContainer* household = nullptr;
    platform::Camera* camera = nullptr;

    static TapScene Build() {
        TapScene scene;
        scene.household =
            &platform::GameObject::Create("Household").AddComponent<people::HousePeopleContainer>();
        scene.household->Construct(nullptr);
        scene.camera = &platform::GameObject::Create("Camera").AddComponent<platform::Camera>();
        scene.camera->SetTaggedMain(true);
        scene.camera->transform().SetPosition({0, 30, 0});
        scene.camera->transform().SetRotation(platform::Quaternion::Euler(90, 0, 0));
        auto& floor = platform::GameObject::Create("Floor").AddComponent<platform::BoxCollider>();
        floor.SetCenter({0, -0.05f, 0});
        floor.SetSize({24, 0.1f, 24});
        platform::NavMesh::SetData(platform::NavMeshData({{-10, -10, 10, 10, 0}}));
        return scene;
    }

    // A person of the household standing at a point.
    static people::Person& AddPerson(people::HousePeopleContainer& household, int id, platform::Vector3 at) {
        household.AddHousePerson(id, false);
        people::Person* person = household.GetPerson(id);
        person->transform().SetPosition(at);
        return *person;
    }
};

}  // namespace hw::life::test_support
