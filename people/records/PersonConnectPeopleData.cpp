/*
 * Answers how another person is related by searching the id lists, and renders the links as text.
 * Both go through helpers that accept a null list handle and treat it as empty.
 */
#include "people/records/PersonConnectPeopleData.h"

#include <algorithm>

#include "platform/runtime/TextFormat.h"

namespace hw::people {
namespace {

bool Contains(const std::shared_ptr<PersonConnectPeopleData::IdList>& ids, int id) {
    return ids && std::find(ids->begin(), ids->end(), id) != ids->end();
}

// Each id is followed by a space, the last one too: 3 and 7 give "id: 3 id: 7 ".
std::string IdsText(const std::shared_ptr<PersonConnectPeopleData::IdList>& ids) {
    std::string text;
    if (!ids) return text;
    for (int id : *ids) text += platform::Format("id: {0} ", id);
    return text;
}

}  // namespace

// The first list that matches decides, so an id in both parentsIds and childIds counts as Parent.
// The partner is not looked at: a partner in none of the lists gives None.
RelativeType PersonConnectPeopleData::GetRelativeType(int checkingPersonId) const {
    if (Contains(parentsIds, checkingPersonId)) return RelativeType::Parent;
    if (Contains(childIds, checkingPersonId)) return RelativeType::Child;
    if (Contains(brothersSistersIds, checkingPersonId)) return RelativeType::Sibling;
    return RelativeType::None;
}

std::string PersonConnectPeopleData::ToString() const {
    return platform::Format("partnerId: {0}\nparents: {1}\nbro/sis: {2}\nchildren: {3}", partnerId,
                            IdsText(parentsIds), IdsText(brothersSistersIds), IdsText(childIds));
}

}  // namespace hw::people
