#pragma once

namespace hw::platform {
class TemplateRegistry;
}

namespace hw::people {

// The person template ("Person": a Person with its controllers, navigation agent and clip player), the
// person model templates named by the age groups, and the hand objects.
void RegisterPersonTemplates(platform::TemplateRegistry& templates);

}  // namespace hw::people
