#include "life/street/CarModel.h"

#include <memory>

#include "platform/engine/Animator.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Material.h"
#include "platform/engine/Renderer.h"
#include "platform/engine/TemplateRegistry.h"

namespace hw::life {

namespace {

struct CarLook {
    const char* key;
    const char* look;
    platform::Vector3 size;
};

constexpr CarLook kCars[] = {
    {CarModel::kFamilyCar, "world/car_family", {1.8f, 1.3f, 3.6f}},
    {CarModel::kTaxi, "world/car_taxi", {1.8f, 1.4f, 3.8f}},
    {CarModel::kVan, "world/car_van", {2.0f, 2.0f, 4.6f}},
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
        });
}

const std::vector<std::string>& CarModel::TemplateKeys() {
    static const std::vector<std::string> keys = [] {
        std::vector<std::string> all;
        for (const CarLook& car : kCars) all.emplace_back(car.key);
        return all;
    }();
    return keys;
}

}  // namespace hw::life
