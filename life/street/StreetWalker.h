#pragma once

#include <string>
#include <vector>

#include "life/street/StreetMover.h"
#include "people/types/GenderType.h"
#include "platform/engine/Math.h"

namespace hw::platform {
class TemplateRegistry;
}

namespace hw::life {

// A passer-by of the street: walks its path at a stroll.
class StreetWalker : public StreetMover {
  public:
    static constexpr const char* kWalkerA = "Walker_A";
    static constexpr const char* kWalkerB = "Walker_B";

    // Authored.
    people::GenderType genderType = people::GenderType::Male;
    platform::Vector3 size{0.5f, 1.7f, 0.5f};

    // The passer-by templates: a body with its look.
    static void RegisterTemplates(platform::TemplateRegistry& templates);

  protected:
    float TurnRate() const override { return 15; }
};

}  // namespace hw::life
