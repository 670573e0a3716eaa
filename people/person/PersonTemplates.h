#pragma once

#include <vector>

#include "platform/engine/Math.h"

namespace hw::platform {
class TemplateRegistry;
}

namespace hw::people {

// The person template ("Person": a Person with its controllers, navigation agent and clip player), the
// person model templates named by the age groups, and the hand objects.
void RegisterPersonTemplates(platform::TemplateRegistry& templates);
// The skin colours of every person model, by skin index.
const std::vector<platform::Color>& PersonSkinTones();

}  // namespace hw::people
