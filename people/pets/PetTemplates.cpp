/*
 * Turns the pet content file into templates, one for each accepted pet kind. The catalogue is read
 * and filtered on first use and then shared; Register walks it and gives the registry a builder
 * per kind, which assembles the pet with its collider, agent and clip player.
 */
#include "people/pets/PetTemplates.h"

#include <algorithm>

#include "people/person/AnimationInfo.h"
#include "people/pets/Pet.h"
#include "platform/engine/ContentPaths.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/NavMeshAgent.h"
#include "platform/engine/Physics.h"
#include "platform/engine/SettingsLoader.h"
#include "platform/engine/TemplateRegistry.h"
#include "platform/runtime/Log.h"

namespace hw::people {

HW_JSON_RECORD(PetTemplateData, petType, speed, size, idleClip, walkClip, chanceToSkipAudioClip, randomSound,
               soundOnClick)
HW_JSON_RECORD(PetTemplatesData, pets)

namespace {

std::vector<PetTemplateData> LoadCatalogue() {
    PetTemplatesData data;
    platform::SettingsLoader::LoadFile(platform::ContentPaths::Resolve(PetTemplates::kContentFile), data);
    std::vector<PetTemplateData> kinds;
    for (PetTemplateData& pet : data.pets) {
        // The first accepted entry of a kind wins. Refused entries are not remembered, so if a
        // kind appears with speed 0 and then with speed 2, the second one is kept.
        const bool seen = std::any_of(kinds.begin(), kinds.end(),
                                      [&](const PetTemplateData& k) { return k.petType == pet.petType; });
        // A speed of zero or less is refused, since such a pet could never reach a spot.
        if (!core::IsPetKind(pet.petType) || seen || pet.speed <= 0) {
            platform::Log::Warning(std::string(PetTemplates::kContentFile) + ": pet entry of kind " +
                                   std::to_string(static_cast<int>(pet.petType)) + " skipped");
            continue;
        }
        kinds.push_back(std::move(pet));
    }
    return kinds;
}

void BuildPet(platform::GameObject& root, const PetTemplateData& data) {
    Pet& pet = root.AddComponent<Pet>();
    pet.PetType = data.petType;
    pet.idleClip = data.idleClip;
    pet.walkClip = data.walkClip;
    pet.chanceToSkipAudioClip = data.chanceToSkipAudioClip;
    pet.randomSound = data.randomSound;
    pet.soundOnClick = data.soundOnClick;
    auto& body = root.AddComponent<platform::BoxCollider>();
    // Raising the centre by half the height puts the bottom of the box at the root's origin: a
    // height of 0.6 gives a centre at 0.3 and a box from 0 to 0.6.
    body.SetCenter({0, data.size.y / 2, 0});
    body.SetSize(data.size);
    auto& agent = root.AddComponent<platform::NavMeshAgent>();
    agent.SetSpeed(data.speed);
    agent.SetUpdateRotation(false);  // the pet turns itself toward where it walks
    // The agent stays off until Pet::MoveToPoint enables it for a walk, and StopMovement turns it
    // off again.
    agent.SetEnabled(false);
    pet.navmeshAgent = &agent;
    pet.animationPlayer = &root.AddComponent<platform::ClipPlayer>();
}

}  // namespace

// Code that creates a pet must build its key here too, so that it matches the one used in
// Register.
std::string PetTemplates::TemplateKey(core::PetType petType) {
    return "Pet_" + std::string(core::EnumName(petType));
}

const std::vector<PetTemplateData>& PetTemplates::Catalogue() {
    // A function-local static is initialised once, so later changes to the content file are not
    // picked up while the program runs.
    static const std::vector<PetTemplateData> catalogue = LoadCatalogue();
    return catalogue;
}

void PetTemplates::Register(platform::TemplateRegistry& templates) {
    // Each builder captures its own copy of the entry and does not depend on the catalogue when it
    // runs later.
    for (const PetTemplateData& data : Catalogue())
        templates.Register(
            TemplateKey(data.petType),
            [data](platform::GameObject& root, const nlohmann::json*) { BuildPet(root, data); });
}

}  // namespace hw::people
