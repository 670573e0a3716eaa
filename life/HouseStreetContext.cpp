/*
 * Ties a house scene's street to the StreetController and builds its paths and lamps from the
 * layout of that house. Start registers this context and OnDestroy takes it back. BuildPaths fills
 * transportPaths, walkerPaths and streetLighting with objects parented under this one, leaving
 * them as they were when there is no layout to load.
 */
#include "life/HouseStreetContext.h"

#include <filesystem>
#include <string>

#include "life/StreetController.h"
#include "life/street/StreetLayout.h"
#include "life/street/StreetLighting.h"
#include "life/street/StreetPath.h"
#include "platform/engine/ContentPaths.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Material.h"
#include "platform/engine/Renderer.h"
#include "platform/engine/SettingsLoader.h"
#include "platform/engine/Transform.h"
#include "platform/runtime/Log.h"
#include "platform/runtime/TextFormat.h"

namespace hw::life {

void HouseStreetContext::Start() {
    StreetController* controller = StreetController::Instance();
    if (!controller) {
        platform::Log::Error("[HouseStreetContext] StreetController Instance is missing in the scene!");
        return;
    }
    controller->RegisterContext(this);
}

void HouseStreetContext::OnDestroy() {
    if (StreetController* controller = StreetController::Instance();
        controller && controller->Context() == this)
        controller->UnregisterContext();
}

void HouseStreetContext::BuildPaths(int houseIndex) {
    const std::string asset = platform::Format(StreetLayout::kAssetFormat, houseIndex);
    // A house without a layout has a quiet street.
    if (!std::filesystem::exists(platform::ContentPaths::SettingsFile(asset))) return;
    std::shared_ptr<StreetLayout> layout = platform::SettingsLoader::Load<StreetLayout>(asset);
    if (!layout) return;
    auto build = [this](const std::vector<StreetPathData>& paths, const char* name,
                        std::vector<StreetPath*>& out) {
        for (const StreetPathData& data : paths) {
            // Built inactive: the curve is sampled when it is switched on with its points in place.
            platform::GameObject& object = platform::GameObject::Create(name);
            object.SetActive(false);
            // Parented without keeping the world position, so the layout's points are relative to
            // this context's own transform.
            object.transform().SetParent(&transform(), false);
            auto& path = object.AddComponent<StreetPath>();
            path.localPoints = data.points;
            path.resolution = data.resolution;
            object.SetActive(true);
            // A path the cars and walkers could not follow is left out.
            if (path.HasCurve()) out.push_back(&path);
        }
    };
    build(layout->transportPaths, "TransportPath", transportPaths);
    build(layout->walkerPaths, "WalkerPath", walkerPaths);
    // A layout without lamps leaves streetLighting and EnableStreetLighting untouched, so its
    // enableStreetLighting value counts only when there are lamps.
    if (layout->lamps.empty()) return;
    platform::GameObject& root = platform::GameObject::Create("StreetLighting", &transform());
    auto& lighting = root.AddComponent<StreetLighting>();
    platform::GameObject& lampObject = platform::GameObject::Create("Lamps", &root.transform());
    for (platform::Vector3 foot : layout->lamps) {
        platform::GameObject& lamp = platform::GameObject::Create("Lamp", &lampObject.transform());
        lamp.transform().SetLocalPosition(foot);
        auto& light = lamp.AddComponent<platform::MeshRenderer>();
        // One material per lamp, so a lamp's colour is not shared with the others. Alpha 0 makes
        // it start fully transparent.
        auto material = std::make_shared<platform::Material>("Standard", "StreetLamp");
        material->SetColor(lighting.color.WithAlpha(0));
        light.SetSharedMaterial(material);
        lighting.lights.push_back(&light);
    }
    // Off until their period comes.
    lampObject.SetActive(false);
    lighting.lampObject = &lampObject;
    streetLighting = &lighting;
    EnableStreetLighting = layout->enableStreetLighting;
}

}  // namespace hw::life
