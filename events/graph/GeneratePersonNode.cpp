/*
 * Casts an authored person in an event role: Load checks the role and the set-up record, and
 * SetPersonDataToContainer later hands a fresh copy of that record to the run's container.
 */
#include "events/graph/GeneratePersonNode.h"

#include <memory>

#include "platform/runtime/Json.h"

namespace hw::events {

bool GeneratePersonNode::Load(const nlohmann::json& fields, std::string& error) {
    if (auto it = fields.find("personType"); it != fields.end()) {
        // The type test comes first because get<int> throws on a string; 3.0 is refused as well,
        // since JSON keeps it as a float.
        if (!it->is_number_integer() || it->get<int>() < 0 || it->get<int>() > 12) {
            error = "\"personType\" must be a role number from 0 to 12";
            return false;
        }
        personType = static_cast<GraphActivePeopleContainer::PersonType>(it->get<int>());
    }
    if (auto it = fields.find("personSetupData"); it != fields.end()) {
        std::vector<std::string> warnings;
        // A record that parses with warnings is refused like one that does not parse.
        if (!platform::FromJson(*it, personSetupData, &warnings) || !warnings.empty()) {
            error = "\"personSetupData\" is not a person set-up record";
            return false;
        }
    }
    return true;
}

void GeneratePersonNode::SetPersonDataToContainer(int containerMainPersonId,
                                                  GraphActivePeopleContainer& container) {
    (void)containerMainPersonId;
    // A new copy for each call keeps what a run changes, such as a name or job, out of the
    // authored record.
    container.AddPerson(personType, -1, std::make_shared<people::AllPersonData>(personSetupData), true);
}

bool GeneratePersonNode::CanProcessPerson(int containerMainPersonId) const {
    (void)containerMainPersonId;
    return true;
}

}  // namespace hw::events
