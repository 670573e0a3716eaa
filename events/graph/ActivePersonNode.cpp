/*
 * Turns a household role into a person's id and records by looking them up in the person store on
 * every call, with nothing cached in the node. Load picks the role; CanProcessPerson and
 * SetPersonDataToContainer both go through Resolve, so the playability check and the binding
 * follow the same lookup. A failed lookup is an ordinary result, with ok false, id -1 and null
 * data.
 */
#include "events/graph/ActivePersonNode.h"

#include <string>

#include "people/records/AllPeopleDataContainer.h"
#include "platform/runtime/Log.h"

namespace hw::events {
namespace {

using PersonType = GraphActivePeopleContainer::PersonType;

// Folds an unknown id and an id without a container into one null result, so callers test a single
// pointer.
std::shared_ptr<people::AllPersonData> Records(const people::AllPeopleDataContainer& store, int id) {
    if (!store.HasPersonId(id)) return nullptr;
    std::shared_ptr<people::PersonDataContainer> container = store.GetPersonDataContainer(id);
    return container ? container->AllPersonData() : nullptr;
}

// Sets ok only when there are records; without them the id is dropped too and stays at -1.
ActivePersonNode::Resolved Found(int id, std::shared_ptr<people::AllPersonData> data) {
    if (!data) return {};
    return {id, std::move(data), true};
}

// A parent id missing from the store ends the walk, even when a later parent would match.
ActivePersonNode::Resolved Parent(const people::AllPeopleDataContainer& store,
                                  const people::AllPersonData& main, people::GenderType gender,
                                  bool logMissing) {
    // A person with no family data or no parent list simply has no such parent, and nothing is
    // logged.
    if (!main.personConnectPeopleData || !main.personConnectPeopleData->parentsIds) return {};
    for (int parentId : *main.personConnectPeopleData->parentsIds) {
        std::shared_ptr<people::AllPersonData> parent = Records(store, parentId);
        if (!parent) {
            if (logMissing) platform::Log::Error("no parent person: " + std::to_string(parentId));
            return {};
        }
        // A parent without main data is passed over like one of the other gender. With parents 7
        // (male) and 9 (female), a search for the mother skips 7 and returns 9.
        if (parent->personMainData && parent->personMainData->genderType == gender)
            return Found(parentId, parent);
    }
    return {};
}

// The index is a position in childIds, and later children never move up to fill a gap. With two
// ids, index 2 fails the size check; with three ids of which the second has no records, index 1
// stays unresolved.
ActivePersonNode::Resolved Child(const people::AllPeopleDataContainer& store,
                                 const people::AllPersonData& main, std::size_t index) {
    if (!main.personConnectPeopleData || !main.personConnectPeopleData->childIds) return {};
    const auto& children = *main.personConnectPeopleData->childIds;
    if (index >= children.size()) return {};
    return Found(children[index], Records(store, children[index]));
}

}  // namespace

// The main person must have records even when a relative is wanted, because partner, parent and
// child ids are all read from them.
ActivePersonNode::Resolved ActivePersonNode::Resolve(PersonType role, int mainPersonId) {
    people::AllPeopleDataContainer* store = people::AllPeopleDataContainer::Instance();
    if (store == nullptr) return {};
    std::shared_ptr<people::AllPersonData> main = Records(*store, mainPersonId);
    if (!main) return {};
    switch (role) {
        case PersonType::ActivePerson:
            return Found(mainPersonId, main);
        case PersonType::Partner: {
            if (!main->personConnectPeopleData) return {};
            const int partnerId = main->personConnectPeopleData->partnerId;
            return Found(partnerId, Records(*store, partnerId));
        }
        case PersonType::Mom:
            return Parent(*store, *main, people::GenderType::Female, false);
        case PersonType::Dad:
            return Parent(*store, *main, people::GenderType::Male, true);
        case PersonType::Child1:
            return Child(*store, *main, 0);
        case PersonType::Child2:
            return Child(*store, *main, 1);
        case PersonType::Child3:
            return Child(*store, *main, 2);
        default:
            return {};  // generated roles are filled by GeneratePersonNode
    }
}

// A missing field keeps the default role, ActivePerson.
bool ActivePersonNode::Load(const nlohmann::json& fields, std::string& error) {
    if (auto it = fields.find("personType"); it != fields.end()) {
        // The type test comes first because get<int> would throw on a string; a fraction such as
        // 2.5 is refused here too.
        if (!it->is_number_integer() || it->get<int>() < 0 || it->get<int>() > 12) {
            error = "\"personType\" must be a role number from 0 to 12";
            return false;
        }
        personType = static_cast<PersonType>(it->get<int>());
    }
    return true;
}

// An unresolved role is still added, with id -1 and null data, so code reading the container has
// to allow for such an entry.
void ActivePersonNode::SetPersonDataToContainer(int containerMainPersonId,
                                                GraphActivePeopleContainer& container) {
    Resolved person = Resolve(personType, containerMainPersonId);
    container.AddPerson(personType, person.ok ? person.id : -1, person.data, false);
}

bool ActivePersonNode::CanProcessPerson(int containerMainPersonId) const {
    return personType == PersonType::ActivePerson || Resolve(personType, containerMainPersonId).ok;
}

}  // namespace hw::events
