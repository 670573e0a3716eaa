/*
 * Builds in code the object trees that a person, its models and the things it holds are
 * instantiated from. RegisterPersonTemplates ties each template key to a builder function, with
 * JSON data where the builder reads it. A person starts without a model: BuildPerson wires only
 * the controllers, and PersonModelController::SetModel later instantiates a model template under
 * ModelRoot. The builders fill fields that the components mark as authored, so the pointers
 * between components must be set here before a controller uses them.
 */
#include "people/person/PersonTemplates.h"

#include <string>
#include <utility>
#include <vector>

#include "core/effects/Outline.h"
#include "people/clothes/ClothEnums.h"
#include "people/clothes/EyesColorizationController.h"
#include "people/clothes/PersonBodySlicesController.h"
#include "people/clothes/PersonClothController.h"
#include "people/person/AdditionalLightPersonController.h"
#include "people/person/HumanBodyBones.h"
#include "people/person/Person.h"
#include "people/person/PersonAgingController.h"
#include "people/person/PersonAnimationController.h"
#include "people/person/PersonEffectController.h"
#include "people/person/PersonLiveActionController.h"
#include "people/person/PersonModel.h"
#include "people/person/PersonModelController.h"
#include "people/person/PersonMovementController.h"
#include "people/person/PersonSkinController.h"
#include "platform/engine/Animator.h"
#include "platform/engine/ClipPlayer.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/NavMeshAgent.h"
#include "platform/engine/Physics.h"
#include "platform/engine/Renderer.h"
#include "platform/engine/TemplateRegistry.h"
#include "platform/engine/Transform.h"

namespace hw::people {

namespace {

using platform::GameObject;
using platform::Transform;
using platform::Vector3;

GameObject& Child(GameObject& parent, const char* name, Vector3 localPosition = {}) {
    GameObject& child = GameObject::Create(name, &parent.transform());
    child.transform().SetLocalPosition(localPosition);
    return child;
}

// Wires the controllers by raw pointers to components on the same object tree, so they live and go
// together. The data argument is unused: all persons start alike.
void BuildPerson(GameObject& root, const nlohmann::json*) {
    Person& person = root.AddComponent<Person>();
    GameObject& modelRoot = Child(root, "ModelRoot");
    GameObject& refill = Child(root, "RefillObjects");
    GameObject& spawnEffect = Child(root, "SpawnEffect");
    // Off until the first teleport switches it on.
    spawnEffect.SetActive(false);

    // What a tap on the person hits.
    auto& body = root.AddComponent<platform::BoxCollider>();
    // The box is centred at half its height, so it spans 0 to 1.8 with the feet at the object's
    // origin.
    body.SetCenter({0, 0.9f, 0});
    body.SetSize({0.6f, 1.8f, 0.6f});

    auto& agent = root.AddComponent<platform::NavMeshAgent>();
    // Move enables the agent for a walk, and CheckWalk or Dispose disables it again.
    agent.SetEnabled(false);
    auto& player = root.AddComponent<platform::ClipPlayer>();

    auto& model = root.AddComponent<PersonModelController>();
    model.modelRoot = &modelRoot.transform();
    // Starts beside ModelRoot; SetModel moves it to the right hand of each model that has one.
    model.refillObjectsRoot = &refill.transform();
    model.refillObjectsPoints.push_back(&Child(refill, "Point_0").transform());
    auto& aging = root.AddComponent<PersonAgingController>();
    auto& animation = root.AddComponent<PersonAnimationController>();
    animation.animationPlayer = &player;
    auto& effects = root.AddComponent<PersonEffectController>();
    auto& movement = root.AddComponent<PersonMovementController>();
    movement.navmeshAgent = &agent;
    movement.personAnimationController = &animation;
    movement.spawnEffect = &spawnEffect;
    // The fill light of the room the person stands in.
    auto& light = root.AddComponent<AdditionalLightPersonController>();
    light.personModelController = &model;
    light.personMovementController = &movement;

    // The model controller first: the aging controller instantiates the model through it.
    auto& liveActions = root.AddComponent<PersonLiveActionController>();
    GameObject& move = Child(root, "SelectedPersonMoveAction");
    liveActions.selectedPersonMoveAction = &move.AddComponent<SelectedPersonMoveAction>();
    liveActions.selectedPersonMoveAction->movePoint = &Child(root, "SelectedPersonMovePoint").transform();
    person.personControllers = {&model, &aging, &animation, &effects, &movement, &liveActions};
}

const char* BoneName(HumanBodyBones bone) {
    static constexpr const char* kNames[] = {"Hips",     "Spine",     "Chest",    "Neck",     "Head",
                                             "LeftHand", "RightHand", "LeftFoot", "RightFoot"};
    // The enum's number picks the name, so the array has to keep the enum's order. A number past
    // the end, or a negative one turned into a huge unsigned, gives "Bone".
    const auto index = static_cast<std::size_t>(bone);
    return index < std::size(kNames) ? kNames[index] : "Bone";
}

// A model: a body mesh of the given height with the rig bones, skin colours and an outline.
void BuildPersonModel(GameObject& root, const nlohmann::json* data) {
    // Defaults cover a call without data or with a key left out. Height scales the rig: at 1.1 the
    // hips sit at 0.55 and the head at 1.023, at 1.8 they sit at 0.9 and 1.674.
    const float height = data ? data->value("height", 1.8f) : 1.8f;
    const std::string mesh = data ? data->value("mesh", std::string("Person")) : std::string("Person");

    PersonModel& model = root.AddComponent<PersonModel>();
    GameObject& rig = Child(root, "Rig");
    model.animator = &rig.AddComponent<platform::Animator>();
    model.outline = &root.AddComponent<core::Outline>();
    model.outline->SetEnabled(false);
    // Over the head: where the pointer of the selected person stands.
    model.activePersonStatus = &Child(root, "ActivePersonStatus", {0, height + 0.35f, 0}).transform();

    // Joints up the body scale with height, while the sideways offsets of hands and feet are
    // fixed.
    const std::pair<HumanBodyBones, Vector3> bones[] = {
        {HumanBodyBones::Hips, {0, height * 0.5f, 0}},
        {HumanBodyBones::Spine, {0, height * 0.6f, 0}},
        {HumanBodyBones::Chest, {0, height * 0.7f, 0}},
        {HumanBodyBones::Neck, {0, height * 0.85f, 0}},
        {HumanBodyBones::Head, {0, height * 0.93f, 0}},
        {HumanBodyBones::LeftHand, {-0.3f, height * 0.5f, 0}},
        {HumanBodyBones::RightHand, {0.3f, height * 0.5f, 0}},
        {HumanBodyBones::LeftFoot, {-0.1f, 0, 0}},
        {HumanBodyBones::RightFoot, {0.1f, 0, 0}},
    };
    auto& clothes = root.AddComponent<PersonClothController>();
    clothes.clothRoot = &Child(root, "Clothes").transform();
    for (const auto& [bone, position] : bones) {
        // Pieces find their bones by these names.
        GameObject& boneObject = Child(rig, BoneName(bone), position);
        // Model and clothes share these transforms; FindBone searches the model's list by enum
        // value.
        model.bones.push_back({bone, &boneObject.transform()});
        clothes.bones.push_back(&boneObject.transform());
    }

    GameObject& body = Child(root, "Body");
    auto& renderer = body.AddComponent<platform::SkinnedMeshRenderer>();
    renderer.SetSharedMesh(mesh);
    // PersonSkinController copies this material before tinting, so it stays as made here.
    renderer.SetSharedMaterial(std::make_shared<platform::Material>("Standard", "Skin"));
    // Only the whole body is listed; the slices are reached through the skin and slice
    // controllers.
    model.renderers.push_back(&renderer);

    auto& skin = root.AddComponent<PersonSkinController>();
    skin.mainSkinRenderer = &renderer;
    // The bare body in the slices clothes cover; each wears the skin.
    auto& slices = root.AddComponent<PersonBodySlicesController>();
    const std::pair<ClothBodySliceType, const char*> sliceNames[] = {
        {ClothBodySliceType::Head, "Head"},           {ClothBodySliceType::Neck, "Neck"},
        {ClothBodySliceType::Tors, "Tors"},           {ClothBodySliceType::Arms, "Arms"},
        {ClothBodySliceType::Hands, "Hands"},         {ClothBodySliceType::Legs, "Legs"},
        {ClothBodySliceType::LegsUnder, "LegsUnder"}, {ClothBodySliceType::Foot, "Foot"},
    };
    platform::SkinnedMeshRenderer* head = nullptr;
    for (const auto& [type, name] : sliceNames) {
        auto& slice = Child(body, name).AddComponent<platform::SkinnedMeshRenderer>();
        // Slice meshes are named after the model's, such as PersonModel_Adult_Male_0_Head.
        slice.SetSharedMesh(mesh + "_" + name);
        slices.bodySlicesData.push_back({type, &slice});
        // Entered in both lists: by type for the slice controller, and plain for the skin
        // controller, which puts its material on it.
        skin.bodySliceRenderers.push_back(&slice);
        if (type == ClothBodySliceType::Head) head = &slice;
    }
    auto& eyes = root.AddComponent<EyesColorizationController>();
    eyes.headSmr = head;

    skin.bodySlicesController = &slices;
    // The position in this list is the skinIndex SetModel passes on: five tones make 0 to 4 valid,
    // and false selects the colour over a texture.
    for (const platform::Color& tone : PersonSkinTones()) skin.skinColorsData.push_back({false, tone, {}});
    model.skinController = &skin;
    clothes.eyesColorizationController = &eyes;
    clothes.bodySlicesController = &slices;
    clothes.skinController = &skin;
    // With this set, SetModel takes its dressing branch and GetRenderers puts worn pieces before
    // the body.
    model.clothController = &clothes;
}

void BuildHandObject(GameObject& root, const nlohmann::json* data) {
    auto& renderer = root.AddComponent<platform::MeshRenderer>();
    (void)renderer;
    // Without data the object has a renderer but no mesh.
    if (data) root.AddComponent<platform::MeshFilter>().SetSharedMesh(data->value("mesh", std::string()));
}

}  // namespace

const std::vector<platform::Color>& PersonSkinTones() {
    // Built on the first call and kept for the whole run, so the returned reference stays valid.
    // The order matters, as a person's tone is chosen by its index.
    static const std::vector<platform::Color> tones = {{0.96f, 0.80f, 0.69f, 1},
                                                       {0.87f, 0.67f, 0.52f, 1},
                                                       {0.67f, 0.47f, 0.33f, 1},
                                                       {0.45f, 0.30f, 0.20f, 1},
                                                       {0.30f, 0.20f, 0.13f, 1}};
    return tones;
}

void RegisterPersonTemplates(platform::TemplateRegistry& templates) {
    templates.Register("Person", BuildPerson);

    struct ModelEntry {
        const char* key;
        float height;
    };
    // The keys the age groups name (content/settings/PersonAgeInfoContainer.json).
    const ModelEntry models[] = {
        {"PersonModel_Child_Male_0", 1.1f},   {"PersonModel_Child_Female_0", 1.1f},
        {"PersonModel_Teen_Male_0", 1.6f},    {"PersonModel_Teen_Female_0", 1.55f},
        {"PersonModel_Adult_Male_0", 1.8f},   {"PersonModel_Adult_Male_1", 1.85f},
        {"PersonModel_Adult_Female_0", 1.7f}, {"PersonModel_Adult_Female_1", 1.68f},
        {"PersonModel_Elder_Male_0", 1.75f},  {"PersonModel_Elder_Female_0", 1.65f},
    };
    for (const ModelEntry& entry : models) {
        // The key doubles as the mesh name, so one entry fixes the template, its body mesh and its
        // slice mesh names.
        templates.Register(entry.key, BuildPersonModel,
                           nlohmann::json{{"mesh", entry.key}, {"height", entry.height}});
    }

    const char* handObjects[] = {"Phone",    "Toothbrush",  "Guitar", "Microphone",
                                 "CupGlass", "Book_opened", "Spoon"};
    for (const char* name : handObjects) {
        // Key and mesh are both the prefixed name, so Phone gives HandObject_Phone.
        templates.Register(std::string("HandObject_") + name, BuildHandObject,
                           nlohmann::json{{"mesh", std::string("HandObject_") + name}});
    }
}

}  // namespace hw::people
