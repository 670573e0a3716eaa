/*
 * Stores shader inputs as a flat list of named, typed entries, used both by materials and by the
 * values shared between all shaders. Setters go through Slot, which creates an entry when needed,
 * and getters through Find, which never does. Keywords are plain string lists whose enable calls
 * keep them free of duplicates. The Shader functions forward to a single Globals object that lives
 * until the program ends.
 */
#include "platform/engine/Material.h"

#include <algorithm>
#include <utility>

namespace hw::platform {

// A plain scan in which name and kind must both match, so one name can hold a float and a colour
// side by side without either replacing the other.
const MaterialProperties::Property* MaterialProperties::Find(std::string_view name, Kind kind) const {
    for (const auto& p : properties_)
        if (p.kind == kind && p.name == name) return &p;
    return nullptr;
}

// The returned reference is for immediate use: adding another property may move the list's
// storage.
MaterialProperties::Property& MaterialProperties::Slot(std::string_view name, Kind kind) {
    for (auto& p : properties_)
        if (p.kind == kind && p.name == name) return p;
    properties_.push_back(Property{std::string(name), kind, {}, {}});
    return properties_.back();
}

void MaterialProperties::SetColor(std::string_view name, Color value) {
    Slot(name, Kind::Color).value = {value.r, value.g, value.b, value.a};
}

Color MaterialProperties::GetColor(std::string_view name) const {
    const Property* p = Find(name, Kind::Color);
    // Undoes the packing in SetColor, where r, g, b and a sit in x, y, z and w.
    return p ? Color{p->value.x, p->value.y, p->value.z, p->value.w} : Color::Clear();
}

void MaterialProperties::SetFloat(std::string_view name, float value) {
    Slot(name, Kind::Float).value.x = value;
}

float MaterialProperties::GetFloat(std::string_view name) const {
    const Property* p = Find(name, Kind::Float);
    return p ? p->value.x : 0.0f;
}

void MaterialProperties::SetVector(std::string_view name, Vector4 value) {
    Slot(name, Kind::Vector).value = value;
}

Vector4 MaterialProperties::GetVector(std::string_view name) const {
    const Property* p = Find(name, Kind::Vector);
    return p ? p->value : Vector4{};
}

void MaterialProperties::SetTexture(std::string_view name, std::string_view textureKey) {
    Slot(name, Kind::Texture).texture.assign(textureKey);
}

const std::string& MaterialProperties::GetTexture(std::string_view name) const {
    // Gives the reference something lasting to point to when the name is not set. A reference to a
    // stored key, by contrast, holds only until the properties change.
    static const std::string empty;
    const Property* p = Find(name, Kind::Texture);
    return p ? p->texture : empty;
}

bool MaterialProperties::HasProperty(std::string_view name) const {
    return std::any_of(properties_.begin(), properties_.end(),
                       [name](const Property& p) { return p.name == name; });
}

Material::Material(std::string shaderName, std::string name)
    : shader_(std::move(shaderName)), name_(std::move(name)) {}

void Material::EnableKeyword(std::string_view keyword) {
    // The check keeps each keyword at most once, so enabling twice still needs only one disable.
    if (!IsKeywordEnabled(keyword)) keywords_.emplace_back(keyword);
}

void Material::DisableKeyword(std::string_view keyword) {
    std::erase(keywords_, keyword);
}

bool Material::IsKeywordEnabled(std::string_view keyword) const {
    return std::find(keywords_.begin(), keywords_.end(), keyword) != keywords_.end();
}

void Material::CopyPropertiesFromMaterial(const Material& other) {
    // The assignment replaces every member, including render queue, texture offset and scale, so
    // the name is set aside first and put back afterwards.
    std::string keep = std::move(name_);
    *this = other;
    name_ = std::move(keep);
}

// ---- globals ----

namespace {
struct Globals {
    MaterialProperties values;
    std::vector<std::string> keywords;
};
Globals& TheGlobals() {
    // Created on first use and never destroyed, so code running during static teardown can still
    // reach it.
    static Globals* globals = new Globals();
    return *globals;
}
}  // namespace

void Shader::SetGlobalVector(std::string_view name, Vector4 value) {
    TheGlobals().values.SetVector(name, value);
}
Vector4 Shader::GetGlobalVector(std::string_view name) {
    return TheGlobals().values.GetVector(name);
}
void Shader::SetGlobalFloat(std::string_view name, float value) {
    TheGlobals().values.SetFloat(name, value);
}
float Shader::GetGlobalFloat(std::string_view name) {
    return TheGlobals().values.GetFloat(name);
}
void Shader::SetGlobalColor(std::string_view name, Color value) {
    TheGlobals().values.SetColor(name, value);
}
Color Shader::GetGlobalColor(std::string_view name) {
    return TheGlobals().values.GetColor(name);
}

void Shader::EnableKeyword(std::string_view keyword) {
    if (!IsKeywordEnabled(keyword)) TheGlobals().keywords.emplace_back(keyword);
}
void Shader::DisableKeyword(std::string_view keyword) {
    std::erase(TheGlobals().keywords, keyword);
}
bool Shader::IsKeywordEnabled(std::string_view keyword) {
    const auto& k = TheGlobals().keywords;
    return std::find(k.begin(), k.end(), keyword) != k.end();
}
void Shader::ResetGlobals() {
    // Drops values and keywords together by assigning a fresh object; the object itself stays in
    // place, so references to it remain valid.
    TheGlobals() = Globals{};
}

}  // namespace hw::platform
