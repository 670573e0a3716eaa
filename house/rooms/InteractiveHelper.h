#pragma once

#include <string>

#include "platform/engine/Component.h"
#include "platform/engine/WeakRef.h"

namespace hw::platform {
class MeshFilter;
class Transform;
}  // namespace hw::platform

namespace hw::core {
class Outline;
}

namespace hw::house {

class InteractiveObject;

// The highlight marker of something the player can tap (a furniture spot, or any other tappable thing).
// It joins the scene's highlight cycle once built, when it has a mesh to show, and leaves it when
// destroyed.
class InteractiveHelper : public platform::Component {
  public:
    // Authored. A ready-made outline mesh (asset key; empty: none), the mesh whose copy fades in as the
    // highlight, and what bounces when the marker is selected or its object tapped.
    std::string Mesh;
    platform::MeshFilter* ViewMesh = nullptr;
    platform::Transform* BounceTarget = nullptr;

    house::InteractiveObject* InteractiveObject() const { return interactiveObject_; }
    void SetInteractiveObject(house::InteractiveObject* object) { interactiveObject_ = object; }

    // A furniture model swap brings a new view mesh: the marker joins the cycle again with it.
    void SetupMeshFilter(platform::MeshFilter* viewMesh);
    // Asks the highlight to blink this marker.
    void Select();
    // Without an object always; otherwise only while nobody uses or approaches any of its actions.
    bool AvailableForShowInteractiveObject() const;

    // The outline effect, made on first need and kept from then on.
    core::Outline* Outline() const { return outline_.Get(); }
    void SetOutline(core::Outline* outline);

  protected:
    void Start() override;
    void OnDestroy() override;

  private:
    bool HasMesh() const { return !Mesh.empty() || ViewMesh != nullptr; }
    void Register();
    void Unregister();

    house::InteractiveObject* interactiveObject_ = nullptr;
    platform::WeakRef<core::Outline> outline_;
    bool registered_ = false;
};

}  // namespace hw::house
