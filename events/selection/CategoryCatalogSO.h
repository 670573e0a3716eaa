#pragma once

#include <string>
#include <vector>

#include "platform/engine/ScriptableSingleton.h"
#include "platform/runtime/Json.h"

namespace hw::events {

// The category data assets to load, by address (content/graphs/categories/ADDRESS.json), in order.
struct CategoryCatalogSO : platform::ScriptableSingleton<CategoryCatalogSO> {
    static constexpr const char* kAssetPath = "CategoryCatalogSO";

    std::vector<std::string> categories;

    const std::vector<std::string>& Categories() const { return categories; }
};
HW_JSON_RECORD(CategoryCatalogSO, categories)

}  // namespace hw::events
