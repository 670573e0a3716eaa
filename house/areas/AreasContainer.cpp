/*
 * Looks up a room's catalogue entry, turns its template key into a loaded Area, and reads whole
 * catalogues from settings files. Templates are cached by weak reference, so a destroyed copy is
 * made again on the next request. Catalogues are cached by shared pointer, so callers share one
 * object. Failures are not cached, and a later call tries again.
 */
#include "house/areas/AreasContainer.h"

#include <map>
#include <string>

#include "house/areas/Area.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/SettingsLoader.h"
#include "platform/engine/TemplateRegistry.h"
#include "platform/engine/WeakRef.h"

namespace hw::house {

using namespace hw::platform;

namespace {

// Loaded room templates, kept inactive for the process (a template is read-only data to its readers).
Area* LoadedAreaTemplate(const std::string& key) {
    static std::map<std::string, WeakRef<Area>, std::less<>> loaded;
    static WeakRef<GameObject> root;
    if (auto found = loaded.find(key); found != loaded.end() && found->second.IsAlive())
        return found->second.Get();
    // Checked before the root is made, so an unknown key leaves no object behind.
    if (!TemplateRegistry::Global().Contains(key)) return nullptr;
    if (!root.IsAlive()) {
        GameObject& created = GameObject::Create("[AreaTemplates]");
        // Switched off before the first copy is placed under it, so that a template is never
        // active in the scene.
        created.SetActive(false);
        GameObject::DontDestroyOnLoad(&created);
        root = WeakRef<GameObject>(&created);
    }
    GameObject* copy = TemplateRegistry::Global().Instantiate(key, &root.Get()->transform());
    Area* area = copy ? copy->GetComponent<Area>() : nullptr;
    if (!area) {
        if (copy) GameObject::Destroy(copy);
        return nullptr;
    }
    // Assignment rather than emplace: the key may still hold a dead reference, which emplace would
    // keep.
    loaded[key] = WeakRef<Area>(area);
    return area;
}

}  // namespace

Area* AreaGroup::AreaPrefab() const {
    return newAreaPrefab.empty() ? nullptr : LoadedAreaTemplate(newAreaPrefab);
}

const AreaGroup* AreasContainer::GetAreaGroup(core::AreaType areaType) const {
    for (const AreaGroup& group : areaGroups)
        if (group.areaType == areaType) return &group;
    return nullptr;
}

std::vector<core::AreaType> AreasContainer::GetAllAreaTypes() const {
    std::vector<core::AreaType> types;
    types.reserve(areaGroups.size());
    for (const AreaGroup& group : areaGroups) types.push_back(group.areaType);
    return types;
}

std::shared_ptr<AreasContainer> AreasContainer::Load(std::string_view resourceName) {
    // std::less<> lets find take the string_view without building a string.
    static std::map<std::string, std::shared_ptr<AreasContainer>, std::less<>> cache;
    if (auto found = cache.find(resourceName); found != cache.end()) return found->second;
    std::shared_ptr<AreasContainer> loaded = SettingsLoader::Load<AreasContainer>(resourceName);
    if (loaded) cache.emplace(std::string(resourceName), loaded);
    return loaded;
}

}  // namespace hw::house
