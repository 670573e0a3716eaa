/*
 * Keeps a duplicate-free list of names in memory and writes it to preferences as one JSON array.
 * Load replaces whatever is in memory, so names added but not saved are lost by it.
 */
#include "people/clothes/ClothNameList.h"

#include <algorithm>

#include "people/clothes/StoredJsonList.h"
#include "platform/runtime/Json.h"
#include "platform/runtime/Preferences.h"

namespace hw::people {

void ClothNameList::Load() {
    names_.clear();
    for (std::string& name : LoadStoredJsonList<std::string>(key_, "Clothes")) {
        // Repeats in the stored array are dropped, the first one keeping its place.
        if (!Contains(name)) names_.push_back(std::move(name));
    }
}

bool ClothNameList::Contains(std::string_view name) const {
    return std::find(names_.begin(), names_.end(), name) != names_.end();
}

bool ClothNameList::AddUnsaved(std::string_view name) {
    if (Contains(name)) return false;
    names_.emplace_back(name);
    return true;
}

void ClothNameList::Add(std::string_view name) {
    if (AddUnsaved(name)) Save();
}

void ClothNameList::Save() const {
    platform::Preferences::Current().SetString(key_, platform::Dump(names_));
}

}  // namespace hw::people
