#pragma once

#include <string>
#include <vector>

#include "people/types/NPCModelType.h"
#include "platform/engine/ScriptableSingleton.h"
#include "platform/runtime/Json.h"

namespace hw::people {

// A visitor kind and the person model template it is shown with.
struct PersonModelToType {
    NPCModelType npcModelType = NPCModelType::None;
    std::string personModelPrefab;
};
HW_JSON_RECORD(PersonModelToType, npcModelType, personModelPrefab)

// The body models of visitors (content/settings/NPCModelsContainer.json).
struct NPCModelsContainer : platform::ScriptableSingleton<NPCModelsContainer> {
    static constexpr const char* kAssetPath = "NPCModelsContainer";

    std::vector<PersonModelToType> modelsToTypes;

    // The template key of the first entry of the kind; nullptr without one (the visitor keeps its
    // ordinary model).
    const std::string* GetNPCModel(NPCModelType npcModelType) const;
};
HW_JSON_RECORD(NPCModelsContainer, modelsToTypes)

}  // namespace hw::people
