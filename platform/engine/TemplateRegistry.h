#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <string_view>

#include "platform/engine/Template.h"

namespace hw::platform {

// Templates by key. The game registers its builders at start-up; instantiating an unknown key is a
// logged error and gives nullptr.
class TemplateRegistry {
  public:
    static TemplateRegistry& Global();

    // Replaces an earlier template of the same key.
    void Register(std::string key, TemplateBuilder builder);
    void Register(std::string key, TemplateBuilder builder, nlohmann::json data);
    // Data read once from a JSON file (relative paths are under content/); false (logged) when the
    // file is missing or does not parse, and nothing is registered.
    bool RegisterFromFile(std::string key, TemplateBuilder builder, const std::filesystem::path& file);
    void Unregister(std::string_view key);
    void Clear() { templates_.clear(); }

    bool Contains(std::string_view key) const { return Find(key) != nullptr; }
    const Template* Find(std::string_view key) const;

    GameObject* Instantiate(std::string_view key, Transform* parent = nullptr) const;
    GameObject* Instantiate(std::string_view key, Vector3 position, Quaternion rotation,
                            Transform* parent = nullptr) const;

  private:
    const Template* FindOrLog(std::string_view key) const;
    std::map<std::string, Template, std::less<>> templates_;
};

// Shorthands over the global registry and over a template in hand.
GameObject* Instantiate(std::string_view key, Transform* parent = nullptr);
GameObject* Instantiate(std::string_view key, Vector3 position, Quaternion rotation,
                        Transform* parent = nullptr);
GameObject* Instantiate(const Template& source, Transform* parent = nullptr);
GameObject* Instantiate(const Template& source, Vector3 position, Quaternion rotation,
                        Transform* parent = nullptr);

}  // namespace hw::platform
