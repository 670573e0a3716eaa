#pragma once

#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "house/customize/ModelsContainerSO.h"
#include "house/customize/SkinsContainerSO.h"

namespace hw::house {

// Lookups on the catalogue assets, by exact GUID.
struct CustomizeDbExtensions {
    // The first entry of that model, or nullptr (also for an absent container).
    static const ModelEntry* GetModelEntry(const ModelsContainerSO* models, std::string_view modelGuid) {
        if (!models) return nullptr;
        for (const ModelEntry& entry : models->entries)
            if (entry.modelGuid == modelGuid) return &entry;
        return nullptr;
    }
    // The skins of the first group of that model in skin order, empty entries kept; nothing for an absent
    // container or a model without a group.
    static std::optional<std::vector<std::shared_ptr<FurnitureSkinData>>> GetSkinsForModel(
        const SkinsContainerSO* skins, std::string_view modelGuid) {
        if (!skins) return std::nullopt;
        for (const ModelSkinsEntry& group : skins->entries) {
            if (group.attachModelGuid != modelGuid) continue;
            std::vector<std::shared_ptr<FurnitureSkinData>> result;
            result.reserve(group.skins.size());
            for (const SkinEntry& skin : group.skins) result.push_back(skin.skinData);
            return result;
        }
        return std::nullopt;
    }
};

}  // namespace hw::house
