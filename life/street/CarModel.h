#pragma once

#include <string>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Math.h"

namespace hw::platform {
class TemplateRegistry;
}

namespace hw::life {

// The body of a car of the street and of the house's car scene: its size on the ground and its look.
class CarModel : public platform::Component {
  public:
    static constexpr const char* kFamilyCar = "Car_Family";
    static constexpr const char* kTaxi = "Car_Taxi";
    static constexpr const char* kVan = "Car_Van";

    platform::Vector3 size{1.8f, 1.3f, 3.6f};

    // The car templates: each a body with an animator (its "Speed" follows the drive) and a look.
    static void RegisterTemplates(platform::TemplateRegistry& templates);
    static const std::vector<std::string>& TemplateKeys();
};

}  // namespace hw::life
