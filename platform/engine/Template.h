#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include "platform/engine/Math.h"

namespace hw::platform {

class GameObject;
class Transform;

// Builds the contents of a new instance under its root; data is the template's JSON, or nullptr.
using TemplateBuilder = std::function<void(GameObject& root, const nlohmann::json* data)>;

// A stored object tree ("prefab"): a builder, optionally fed by JSON given at registration.
class Template {
  public:
    Template() = default;
    Template(std::string key, TemplateBuilder builder, std::optional<nlohmann::json> data = std::nullopt);

    const std::string& key() const { return key_; }
    bool IsValid() const { return static_cast<bool>(builder_); }
    const nlohmann::json* data() const { return data_ ? &*data_ : nullptr; }

    // A new tree under parent (local pose as built). The root is named after the key; Awake and
    // OnEnable run once the whole tree exists. nullptr when the builder throws (logged).
    GameObject* Instantiate(Transform* parent = nullptr) const;
    // The same, then placed at a world position and rotation.
    GameObject* Instantiate(Vector3 position, Quaternion rotation, Transform* parent = nullptr) const;

  private:
    GameObject* Build(Transform* parent, const Vector3* position, const Quaternion* rotation) const;

    std::string key_;
    TemplateBuilder builder_;
    std::optional<nlohmann::json> data_;
};

}  // namespace hw::platform
