/*
 * Builds the car templates from one table. Each row gives a root with its size and trips and a
 * child body with the material and animator, and the same table supplies the list of keys, so a
 * car added there appears in both.
 */
#include "life/street/CarModel.h"

#include <memory>

#include "life/street/StreetTransport.h"
#include "platform/engine/Animator.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Material.h"
#include "platform/engine/Renderer.h"
#include "platform/engine/TemplateRegistry.h"

namespace hw::life {

namespace {

// key names the template and its material, look is the main texture; speed and the two skins go to
// the trips.
struct CarLook {
    const char* key;
    const char* look;
    platform::Vector3 size;
    float speed;
    platform::Color skinA;
    platform::Color skinB;
};

constexpr CarLook kCars[] = {
    {CarModel::kFamilyCar,
     "world/car_family",
     {1.8f, 1.3f, 3.6f},
     6,
     {0.75f, 0.22f, 0.17f},
     {0.18f, 0.53f, 0.76f}},
    {CarModel::kTaxi, "world/car_taxi", {1.8f, 1.4f, 3.8f}, 7, {0.95f, 0.77f, 0.06f}, {0.95f, 0.61f, 0.07f}},
    {CarModel::kVan, "world/car_van", {2.0f, 2.0f, 4.6f}, 5, {0.93f, 0.94f, 0.95f}, {0.5f, 0.55f, 0.55f}},
};

}  // namespace

void CarModel::RegisterTemplates(platform::TemplateRegistry& templates) {
    for (const CarLook& car : kCars)
        templates.Register(car.key, [car](platform::GameObject& root, const nlohmann::json*) {
            root.AddComponent<CarModel>().size = car.size;
            platform::GameObject& body = platform::GameObject::Create("Body", &root.transform());
            auto& renderer = body.AddComponent<platform::MeshRenderer>();
            auto material = std::make_shared<platform::Material>("Standard", car.key);
            material->SetMainTexture(car.look);
            renderer.SetSharedMaterial(material);
            body.AddComponent<platform::Animator>();
            auto& trips = root.AddComponent<StreetTransport>();
            trips.speed = car.speed;
            // The trips point at the body's renderer, so the body is built first.
            trips.meshRenderer = &renderer;
            trips.skins = {car.skinA, car.skinB};
        });
}

const std::vector<std::string>& CarModel::TemplateKeys() {
    // Filled on the first call and kept, in table order.
    static const std::vector<std::string> keys = [] {
        std::vector<std::string> all;
        for (const CarLook& car : kCars) all.emplace_back(car.key);
        return all;
    }();
    return keys;
}

}  // namespace hw::life
