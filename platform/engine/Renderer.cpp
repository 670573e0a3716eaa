/*
 * Manages a renderer's material slots, each with a material, a flag for whether it is the slot's
 * own, and property overrides. Shared setters clear the flag; the next access through material()
 * or materials() copies the material and sets it. The renderer-wide property block is kept apart
 * from those of the slots.
 */
#include "platform/engine/Renderer.h"

#include <utility>

#include "platform/engine/Transform.h"

namespace hw::platform {

void Renderer::SetSharedMaterial(std::shared_ptr<Material> material) {
    if (slots_.empty()) slots_.emplace_back();
    slots_.front().material = std::move(material);
    slots_.front().instanced = false;
}

std::vector<std::shared_ptr<Material>> Renderer::sharedMaterials() const {
    std::vector<std::shared_ptr<Material>> out;
    out.reserve(slots_.size());
    for (const auto& s : slots_) out.push_back(s.material);
    return out;
}

void Renderer::SetSharedMaterials(std::vector<std::shared_ptr<Material>> materials) {
    // Slots that survive the resize keep their property blocks; slots cut off lose theirs.
    slots_.resize(materials.size());
    for (std::size_t i = 0; i < materials.size(); ++i) {
        slots_[i].material = std::move(materials[i]);
        slots_[i].instanced = false;
    }
}

void Renderer::Instance(Slot& slot) {
    // The flag makes repeated access return the same copy, so edits to it persist.
    if (slot.instanced || !slot.material) return;
    auto copy = std::make_shared<Material>(*slot.material);
    copy->SetName(slot.material->name() + " (Instance)");
    slot.material = std::move(copy);
    slot.instanced = true;
}

Material* Renderer::material() {
    if (slots_.empty()) return nullptr;
    Instance(slots_.front());
    return slots_.front().material.get();
}

std::vector<Material*> Renderer::materials() {
    std::vector<Material*> out;
    out.reserve(slots_.size());
    for (auto& s : slots_) {
        Instance(s);
        out.push_back(s.material.get());
    }
    return out;
}

void Renderer::SetMaterial(std::shared_ptr<Material> material) {
    if (slots_.empty()) slots_.emplace_back();
    slots_.front().material = std::move(material);
    // Flagged as owned, so material() hands back this very object instead of a copy.
    slots_.front().instanced = true;
}

void Renderer::SetPropertyBlock(const MaterialPropertyBlock& block, int materialIndex) {
    if (materialIndex < 0) {
        block_ = block;
        return;
    }
    auto i = static_cast<std::size_t>(materialIndex);
    // Index 2 on a renderer with one slot grows it to three; the added slots have no material, yet
    // materialCount() includes them.
    if (i >= slots_.size()) slots_.resize(i + 1);
    slots_[i].block = block;
}

void Renderer::GetPropertyBlock(MaterialPropertyBlock& out, int materialIndex) const {
    if (materialIndex < 0) {
        out = block_;
        return;
    }
    auto i = static_cast<std::size_t>(materialIndex);
    // Reading past the last slot yields an empty block and adds no slot.
    out = i < slots_.size() ? slots_[i].block : MaterialPropertyBlock{};
}

bool Renderer::HasPropertyBlock() const {
    if (!block_.isEmpty()) return true;
    for (const auto& s : slots_)
        if (!s.block.isEmpty()) return true;
    return false;
}

Bounds Renderer::bounds() const {
    const Transform& t = transform();
    // Mapping the corners lets the world box follow the object's rotation as well as its scale.
    return localBounds_.MapCorners([&t](Vector3 p) { return t.TransformPoint(p); });
}

}  // namespace hw::platform
