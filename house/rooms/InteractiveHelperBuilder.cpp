/*
 * Builds the highlight's objects in code: a root with the controller and a disabled example
 * outline, and two inactive children, one for the fading overlay and one for ready-made outline
 * meshes. The controller's fields are filled in after it is added. Its Setup, which starts the
 * cycle, is left to the caller.
 */
#include "house/rooms/InteractiveHelperBuilder.h"

#include <memory>

#include "core/effects/Outline.h"
#include "house/rooms/InteractiveHelperController.h"
#include "platform/engine/AnimationCurve.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Material.h"
#include "platform/engine/Renderer.h"

namespace hw::house {

using platform::GameObject;

InteractiveHelperController& BuildInteractiveHelperController() {
    GameObject& root = GameObject::Create("InteractiveHelperController");
    GameObject& overlay = GameObject::Create("HelperOverlay", &root.transform());
    auto& overlayFilter = overlay.AddComponent<platform::MeshFilter>();
    auto& overlayRenderer = overlay.AddComponent<platform::MeshRenderer>();
    auto material = std::make_shared<platform::Material>("Highlight", "InteractiveHelperOverlay");
    // Fade switches the overlay on before its first step writes an opacity, so the material has to
    // start invisible.
    material->SetFloat(InteractiveHelperController::kOpacity, 0);
    overlayRenderer.SetSharedMaterial(std::move(material));
    overlay.SetActive(false);
    GameObject& outlineMesh = GameObject::Create("HelperOutlineMesh", &root.transform());
    auto& outlineFilter = outlineMesh.AddComponent<platform::MeshFilter>();
    outlineMesh.AddComponent<platform::MeshRenderer>();
    outlineMesh.SetActive(false);
    auto& controller = root.AddComponent<InteractiveHelperController>();
    controller.overlayMeshFilter = &overlayFilter;
    controller.overlayRenderer = &overlayRenderer;
    controller.outlineMeshFilter = &outlineFilter;
    controller.outlineExample = &root.AddComponent<core::Outline>();
    controller.outlineExample->SetEnabled(false);
    // Up to half opacity and back within one fade.
    controller.alphaCurve = platform::AnimationCurve({{0, 0, 0, 0}, {0.5f, 0.5f, 0, 0}, {1, 0, 0, 0}});
    // With these seconds the first marker lights up 6 s after the cycle starts and the next one
    // 1.5 + 1 = 2.5 s later; a blink lasts 0.75 s.
    controller.totalDelay = 6;
    controller.delay = 1;
    controller.duration = 1.5f;
    return controller;
}

}  // namespace hw::house
