#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/Math.h"

namespace hw::platform {

// Named shader inputs: colours, floats, vectors and textures (textures by asset key). Reading a name
// that was never set gives zero (a clear colour, an empty key).
class MaterialProperties {
  public:
    void SetColor(std::string_view name, Color value);
    Color GetColor(std::string_view name) const;
    bool HasColor(std::string_view name) const { return Find(name, Kind::Color) != nullptr; }
    void SetFloat(std::string_view name, float value);
    float GetFloat(std::string_view name) const;
    bool HasFloat(std::string_view name) const { return Find(name, Kind::Float) != nullptr; }
    void SetInt(std::string_view name, int value) { SetFloat(name, static_cast<float>(value)); }
    int GetInt(std::string_view name) const { return static_cast<int>(GetFloat(name)); }
    void SetVector(std::string_view name, Vector4 value);
    Vector4 GetVector(std::string_view name) const;
    bool HasVector(std::string_view name) const { return Find(name, Kind::Vector) != nullptr; }
    void SetTexture(std::string_view name, std::string_view textureKey);
    const std::string& GetTexture(std::string_view name) const;
    bool HasTexture(std::string_view name) const { return Find(name, Kind::Texture) != nullptr; }
    // Any property of that name.
    bool HasProperty(std::string_view name) const;
    bool isEmpty() const { return properties_.empty(); }
    void Clear() { properties_.clear(); }

  private:
    enum class Kind { Color, Float, Vector, Texture };
    struct Property {
        std::string name;
        Kind kind;
        Vector4 value;  // colour as r, g, b, a; float in x
        std::string texture;
    };
    const Property* Find(std::string_view name, Kind kind) const;
    Property& Slot(std::string_view name, Kind kind);

    std::vector<Property> properties_;
};

// A material: a shader name, named properties and keywords. Copies are independent.
class Material : public MaterialProperties {
  public:
    explicit Material(std::string shaderName = "Standard", std::string name = {});

    const std::string& name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }
    const std::string& shader() const { return shader_; }
    void SetShader(std::string shaderName) { shader_ = std::move(shaderName); }
    int renderQueue() const { return renderQueue_; }
    void SetRenderQueue(int queue) { renderQueue_ = queue; }

    // "_Color" and the "_MainTex" texture with its offset and scale.
    Color color() const { return GetColor("_Color"); }
    void SetColor(Color c) { MaterialProperties::SetColor("_Color", c); }
    using MaterialProperties::SetColor;
    const std::string& mainTexture() const { return GetTexture("_MainTex"); }
    void SetMainTexture(std::string_view key) { SetTexture("_MainTex", key); }
    Vector2 mainTextureOffset() const { return offset_; }
    void SetMainTextureOffset(Vector2 offset) { offset_ = offset; }
    Vector2 mainTextureScale() const { return scale_; }
    void SetMainTextureScale(Vector2 scale) { scale_ = scale; }

    void EnableKeyword(std::string_view keyword);
    void DisableKeyword(std::string_view keyword);
    bool IsKeywordEnabled(std::string_view keyword) const;

    // Takes the shader, properties and keywords of another material, keeping this one's name.
    void CopyPropertiesFromMaterial(const Material& other);

  private:
    std::string shader_;
    std::string name_;
    int renderQueue_ = -1;  // the shader's own
    Vector2 offset_;
    Vector2 scale_ = Vector2::One();
    std::vector<std::string> keywords_;
};

// Per-renderer overrides that leave the shared material untouched.
class MaterialPropertyBlock : public MaterialProperties {};

// Values and keywords every shader sees.
class Shader {
  public:
    static void SetGlobalVector(std::string_view name, Vector4 value);
    static Vector4 GetGlobalVector(std::string_view name);
    static void SetGlobalFloat(std::string_view name, float value);
    static float GetGlobalFloat(std::string_view name);
    static void SetGlobalColor(std::string_view name, Color value);
    static Color GetGlobalColor(std::string_view name);
    static void EnableKeyword(std::string_view keyword);
    static void DisableKeyword(std::string_view keyword);
    static bool IsKeywordEnabled(std::string_view keyword);
    static void ResetGlobals();
};

}  // namespace hw::platform
