/*
 * Scans the authored list in order; entries with an empty template key are passed over, so a later
 * filled entry of the same kind can still match.
 */
#include "people/household/NPCModelsContainer.h"

#include <algorithm>

namespace hw::people {

const std::string* NPCModelsContainer::GetNPCModel(NPCModelType npcModelType) const {
    auto it =
        std::find_if(modelsToTypes.begin(), modelsToTypes.end(), [npcModelType](const PersonModelToType& e) {
            return e.npcModelType == npcModelType && !e.personModelPrefab.empty();
        });
    return it == modelsToTypes.end() ? nullptr : &it->personModelPrefab;
}

}  // namespace hw::people
