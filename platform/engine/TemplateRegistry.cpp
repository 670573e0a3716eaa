/*
 * Builds object trees from stored builders and keeps the templates under their keys. Lookups by
 * key that instantiate pass through FindOrLog and end in Template::Build, as do the free
 * functions, which use either the global registry or the template they are given. Build creates a
 * suspended root, runs the builder, sets the pose and then lifts the suspension, and that order
 * decides what Awake can see.
 */
#include "platform/engine/TemplateRegistry.h"

#include <exception>
#include <fstream>
#include <sstream>
#include <utility>

#include "platform/engine/GameObject.h"
#include "platform/engine/ObjectWorld.h"
#include "platform/engine/Transform.h"
#include "platform/runtime/Json.h"
#include "platform/runtime/Log.h"

namespace hw::platform {

Template::Template(std::string key, TemplateBuilder builder, std::optional<nlohmann::json> data)
    : key_(std::move(key)), builder_(std::move(builder)), data_(std::move(data)) {}

GameObject* Template::Instantiate(Transform* parent) const {
    return Build(parent, nullptr, nullptr);
}

GameObject* Template::Instantiate(Vector3 position, Quaternion rotation, Transform* parent) const {
    return Build(parent, &position, &rotation);
}

// A null position or rotation leaves that part of the pose as the builder made it.
GameObject* Template::Build(Transform* parent, const Vector3* position, const Quaternion* rotation) const {
    if (!builder_) {
        Log::Error("Template '" + key_ + "' has no builder");
        return nullptr;
    }
    ObjectWorld& world = ObjectWorld::Get();
    GameObject& root = GameObject::Create(key_, parent);
    // Taken before foreign code runs: the builder, or the activation at the end, may destroy the
    // root. The token can still be read then, while the root reference must not be used once alive
    // is false.
    auto life = root.LifeToken();
    // Held inactive while building, so Awake sees the whole tree.
    world.SetSuspended(root, true);
    try {
        builder_(root, data());
    } catch (const std::exception& e) {
        Log::Error("Template '" + key_ + "' failed to build: " + e.what());
        // The half-built tree goes at once, unless the builder had already destroyed its root.
        if (life->alive) GameObject::DestroyImmediate(&root);
        return nullptr;
    }
    if (!life->alive) return nullptr;
    // Placed while still suspended, so Awake and OnEnable find the final world pose.
    if (position) root.transform().SetPosition(*position);
    if (rotation) root.transform().SetRotation(*rotation);
    // Lifting the suspension can run callbacks that destroy the new object, hence one more look at
    // the token before the pointer is handed out.
    world.SetSuspended(root, false);
    return life->alive ? &root : nullptr;
}

TemplateRegistry& TemplateRegistry::Global() {
    // Created on first use and never deleted, so code that runs during static destruction can
    // still reach it.
    static auto* registry = new TemplateRegistry();
    return *registry;
}

void TemplateRegistry::Register(std::string key, TemplateBuilder builder) {
    // The key is needed twice, in the map and in the template. Function arguments have no fixed
    // order of evaluation, so moving one string into both could leave either of them empty.
    std::string name = key;
    templates_.insert_or_assign(std::move(name), Template(std::move(key), std::move(builder)));
}

void TemplateRegistry::Register(std::string key, TemplateBuilder builder, nlohmann::json data) {
    std::string name = key;
    templates_.insert_or_assign(std::move(name),
                                Template(std::move(key), std::move(builder), std::move(data)));
}

bool TemplateRegistry::RegisterFromFile(std::string key, TemplateBuilder builder,
                                        const std::filesystem::path& file) {
    // With "a/b.json" this gives HW_CONTENT_DIR/a/b.json; an absolute path is used as it stands.
    std::filesystem::path path = file.is_relative() ? std::filesystem::path(HW_CONTENT_DIR) / file : file;
    std::ifstream in(path);
    if (!in) {
        Log::Error("Template '" + key + "': cannot read " + path.string());
        return false;
    }
    std::stringstream text;
    text << in.rdbuf();
    std::optional<nlohmann::json> data = ParseJson<nlohmann::json>(text.str(), path.string());
    if (!data) {
        Log::Error("Template '" + key + "': " + path.string() + " is not valid JSON");
        return false;
    }
    // Reached only with parsed data, so a failed read leaves an earlier template of this key in
    // place.
    Register(std::move(key), std::move(builder), std::move(*data));
    return true;
}

void TemplateRegistry::Unregister(std::string_view key) {
    // The map's std::less<> compares a string_view directly, without building a string. Erasing
    // ends the life of the Template, and with it any pointer Find gave out for this key.
    auto it = templates_.find(key);
    if (it != templates_.end()) templates_.erase(it);
}

const Template* TemplateRegistry::Find(std::string_view key) const {
    auto it = templates_.find(key);
    return it == templates_.end() ? nullptr : &it->second;
}

const Template* TemplateRegistry::FindOrLog(std::string_view key) const {
    const Template* found = Find(key);
    if (!found) Log::Error("Template not found: " + std::string(key));
    return found;
}

GameObject* TemplateRegistry::Instantiate(std::string_view key, Transform* parent) const {
    const Template* t = FindOrLog(key);
    return t ? t->Instantiate(parent) : nullptr;
}

GameObject* TemplateRegistry::Instantiate(std::string_view key, Vector3 position, Quaternion rotation,
                                          Transform* parent) const {
    const Template* t = FindOrLog(key);
    return t ? t->Instantiate(position, rotation, parent) : nullptr;
}

GameObject* Instantiate(std::string_view key, Transform* parent) {
    return TemplateRegistry::Global().Instantiate(key, parent);
}
GameObject* Instantiate(std::string_view key, Vector3 position, Quaternion rotation, Transform* parent) {
    return TemplateRegistry::Global().Instantiate(key, position, rotation, parent);
}
GameObject* Instantiate(const Template& source, Transform* parent) {
    return source.Instantiate(parent);
}
GameObject* Instantiate(const Template& source, Vector3 position, Quaternion rotation, Transform* parent) {
    return source.Instantiate(position, rotation, parent);
}

}  // namespace hw::platform
