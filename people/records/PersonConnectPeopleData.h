#pragma once

#include <memory>
#include <string>
#include <vector>

#include "people/types/RelativeType.h"
#include "platform/runtime/Json.h"

namespace hw::people {

// A person's family links by person id. The id lists are shared handles: a copy of the record, or a
// record given another's list, works on the same list (family events rely on that until the next load).
struct PersonConnectPeopleData {
    using IdList = std::vector<int>;

    int partnerId = 0;  // 0: no partner
    std::shared_ptr<IdList> parentsIds = std::make_shared<IdList>();
    std::shared_ptr<IdList> childIds = std::make_shared<IdList>();
    std::shared_ptr<IdList> brothersSistersIds = std::make_shared<IdList>();

    // Parents are looked at first, then children, then siblings.
    RelativeType GetRelativeType(int checkingPersonId) const;

    std::string ToString() const;
};

// The stored form lists the ids themselves; written out instead of HW_JSON_RECORD because the fields are
// handles. A missing list reads as a fresh empty one and writes as [].
template <class Visitor>
void HwJsonVisit(PersonConnectPeopleData& value, Visitor&& visit) {
    auto list =
        [](std::shared_ptr<PersonConnectPeopleData::IdList>& ids) -> PersonConnectPeopleData::IdList& {
        if (!ids) ids = std::make_shared<PersonConnectPeopleData::IdList>();
        return *ids;
    };
    visit("partnerId", value.partnerId);
    visit("parentsIds", list(value.parentsIds));
    visit("childIds", list(value.childIds));
    visit("brothersSistersIds", list(value.brothersSistersIds));
}

template <class Visitor>
void HwJsonVisit(const PersonConnectPeopleData& value, Visitor&& visit) {
    static const PersonConnectPeopleData::IdList kNone;
    auto list = [](const std::shared_ptr<PersonConnectPeopleData::IdList>& ids)
        -> const PersonConnectPeopleData::IdList& { return ids ? *ids : kNone; };
    visit("partnerId", value.partnerId);
    visit("parentsIds", list(value.parentsIds));
    visit("childIds", list(value.childIds));
    visit("brothersSistersIds", list(value.brothersSistersIds));
}

}  // namespace hw::people
