#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Material.h"
#include "platform/engine/Math.h"

namespace hw::platform {

class Transform;

// Draws its object with a list of material slots. Nothing is drawn here: the state is what tests and
// front ends read.
//
// Shared materials may be used by many renderers. Reading material() or materials() first gives the slot
// its own copy (named "<name> (Instance)"), so changing it leaves the shared one alone; setting a
// shared material again drops the copy.
class Renderer : public Component {
  public:
    Renderer() = default;

    Material* sharedMaterial() const { return slots_.empty() ? nullptr : slots_.front().material.get(); }
    void SetSharedMaterial(std::shared_ptr<Material> material);
    std::vector<std::shared_ptr<Material>> sharedMaterials() const;
    void SetSharedMaterials(std::vector<std::shared_ptr<Material>> materials);
    int materialCount() const { return static_cast<int>(slots_.size()); }

    // The first slot's own copy (nullptr without materials).
    Material* material();
    // Every slot's own copy.
    std::vector<Material*> materials();
    // The given material becomes the first slot's own material (no copy is made of it).
    void SetMaterial(std::shared_ptr<Material> material);

    // Overrides for the whole renderer, or for one slot (materialIndex >= 0).
    void SetPropertyBlock(const MaterialPropertyBlock& block, int materialIndex = -1);
    void GetPropertyBlock(MaterialPropertyBlock& out, int materialIndex = -1) const;
    bool HasPropertyBlock() const;

    int sortingOrder() const { return sortingOrder_; }
    void SetSortingOrder(int order) { sortingOrder_ = order; }
    const std::string& sortingLayerName() const { return sortingLayerName_; }
    void SetSortingLayerName(std::string name) { sortingLayerName_ = std::move(name); }

    // The mesh's box in local space, and the world box around it.
    Bounds localBounds() const { return localBounds_; }
    void SetLocalBounds(Bounds b) { localBounds_ = b; }
    Bounds bounds() const;

  private:
    struct Slot {
        std::shared_ptr<Material> material;
        bool instanced = false;
        MaterialPropertyBlock block;
    };
    void Instance(Slot& slot);

    std::vector<Slot> slots_;
    MaterialPropertyBlock block_;
    int sortingOrder_ = 0;
    std::string sortingLayerName_ = "Default";
    Bounds localBounds_{{}, {0.5f, 0.5f, 0.5f}};
};

class MeshRenderer : public Renderer {};

// The mesh of a mesh renderer, by asset key.
class MeshFilter : public Component {
  public:
    const std::string& sharedMesh() const { return mesh_; }
    void SetSharedMesh(std::string meshKey) { mesh_ = std::move(meshKey); }

  private:
    std::string mesh_;
};

class SkinnedMeshRenderer : public Renderer {
  public:
    const std::string& sharedMesh() const { return mesh_; }
    void SetSharedMesh(std::string meshKey) { mesh_ = std::move(meshKey); }
    const std::vector<Transform*>& bones() const { return bones_; }
    void SetBones(std::vector<Transform*> bones) { bones_ = std::move(bones); }
    Transform* rootBone() const { return rootBone_; }
    void SetRootBone(Transform* bone) { rootBone_ = bone; }
    bool updateWhenOffscreen() const { return updateWhenOffscreen_; }
    void SetUpdateWhenOffscreen(bool update) { updateWhenOffscreen_ = update; }

  private:
    std::string mesh_;
    std::vector<Transform*> bones_;
    Transform* rootBone_ = nullptr;
    bool updateWhenOffscreen_ = false;
};

// A sprite (by asset key) in the scene, tinted and optionally mirrored.
class SpriteRenderer : public Renderer {
  public:
    const std::string& sprite() const { return sprite_; }
    void SetSprite(std::string spriteKey) { sprite_ = std::move(spriteKey); }
    Color color() const { return color_; }
    void SetColor(Color c) { color_ = c; }
    bool flipX() const { return flipX_; }
    void SetFlipX(bool flip) { flipX_ = flip; }
    bool flipY() const { return flipY_; }
    void SetFlipY(bool flip) { flipY_ = flip; }

  private:
    std::string sprite_;
    Color color_ = Color::White();
    bool flipX_ = false;
    bool flipY_ = false;
};

// A polyline with a colour fading from start to end.
class LineRenderer : public Renderer {
  public:
    Color startColor() const { return startColor_; }
    void SetStartColor(Color c) { startColor_ = c; }
    Color endColor() const { return endColor_; }
    void SetEndColor(Color c) { endColor_ = c; }
    const std::vector<Vector3>& positions() const { return positions_; }
    void SetPositions(std::vector<Vector3> positions) { positions_ = std::move(positions); }

  private:
    Color startColor_ = Color::White();
    Color endColor_ = Color::White();
    std::vector<Vector3> positions_;
};

}  // namespace hw::platform
