/*
 * Answers the staging nodes' questions about the current house: its points, doors, set pieces,
 * people and pets. The points, doors and an optional set-piece provider come from functions
 * registered through the setters; they are stored once per program and called anew on each query,
 * so answers follow the house as it changes. People and pets are looked up through their
 * containers' current instances. A missing source, house or person yields an empty list or null,
 * which callers have to test for.
 */
#include "events/nodes/HouseStage.h"

#include <string>
#include <utility>

#include "core/house/ICustomActions.h"
#include "events/nodes/NodeFields.h"
#include "events/nodes/StagingSupport.h"
#include "people/household/HousePeopleContainer.h"
#include "people/person/Person.h"
#include "people/pets/Pet.h"
#include "people/pets/PetsController.h"
#include "platform/engine/Transform.h"
#include "platform/runtime/Log.h"

namespace hw::events {

using node_fields::Read;

namespace {

// Kept inside a function so that it is built on first use, whatever order the program's static
// objects are set up in. The three accessors below work the same way. Until a setter runs, the
// stored function is empty, and calling an empty std::function would throw, hence the test before
// each call.
HouseStagePoints::Source& PointsSource() {
    static HouseStagePoints::Source source;
    return source;
}

HouseStagePoints::SetsSource& CommunicationSource() {
    static HouseStagePoints::SetsSource source;
    return source;
}

HouseStageObjects::DoorsSource& StoredDoorsSource() {
    static HouseStageObjects::DoorsSource source;
    return source;
}

HouseStageObjects::CustomActionSource& StoredCustomActionSource() {
    static HouseStageObjects::CustomActionSource source;
    return source;
}

// A set piece of the house's published staged scenes; a type the house has none of ends at once.
class PublishedCustomAction final : public IStageCustomAction {
  public:
    explicit PublishedCustomAction(CustomActionType type) : type_(type) {}
    CustomActionType Type() const override { return type_; }
    // Only a car piece reads this, and only when Initialize runs, so call it first. The pieces are
    // shared static objects: the direction stays until the next call.
    void SetIsComing(bool isComing) override { isComing_ = isComing; }
    // The callback is passed on by copy and kept here as well, because it is called here when
    // nothing was played. A false result from the scenes must therefore mean that they will not
    // call it themselves; otherwise the scene would end twice.
    void Initialize(std::vector<people::Person*> people, std::function<void()> onEnd) override {
        core::ICustomActions* actions = core::ICustomActions::Current();
        const bool played = actions && (type_ == CustomActionType::Car ? actions->PlayCar(isComing_, onEnd)
                                                                       : actions->Play(type_, people, onEnd));
        if (played) return;
        staging::WarnNoSetPiece(type_);
        if (onEnd) onEnd();
    }

  private:
    CustomActionType type_;
    bool isComing_ = false;
};

}  // namespace

void HouseStagePoints::SetSource(Source source) {
    PointsSource() = std::move(source);
}

std::vector<platform::Transform*> HouseStagePoints::ActionPoints() {
    // The first pair of parentheses fetches the stored function, the second runs it. Nothing is
    // cached.
    return PointsSource() ? PointsSource()() : std::vector<platform::Transform*>{};
}

void HouseStagePoints::SetCommunicationSource(SetsSource source) {
    CommunicationSource() = std::move(source);
}

std::vector<std::vector<platform::Transform*>> HouseStagePoints::CommunicationPointSets() {
    return CommunicationSource() ? CommunicationSource()() : std::vector<std::vector<platform::Transform*>>{};
}

std::string_view EnumName(DoorId value) {
    switch (value) {
        case DoorId::None:
            return "None";
        case DoorId::House1:
            return "House1";
        case DoorId::House2:
            return "House2";
        case DoorId::House3:
            return "House3";
        case DoorId::House4:
            return "House4";
        case DoorId::House5:
            return "House5";
    }
    // Reached only by a number outside the enum, for instance one cast from stored data.
    return "";
}

void HouseStageObjects::SetDoorsSource(DoorsSource source) {
    StoredDoorsSource() = std::move(source);
}

std::vector<IStageDoor*> HouseStageObjects::Doors() {
    return StoredDoorsSource() ? StoredDoorsSource()() : std::vector<IStageDoor*>{};
}

void HouseStageObjects::SetCustomActionSource(CustomActionSource source) {
    StoredCustomActionSource() = std::move(source);
}

IStageCustomAction* HouseStageObjects::GetCustomAction(CustomActionType type) {
    // A registered source decides alone: its null is returned as it is, without falling back to
    // the published scenes.
    if (StoredCustomActionSource()) return StoredCustomActionSource()(type);
    if (type == CustomActionType::None || !core::ICustomActions::Current()) return nullptr;
    // The type's number is the index, so this order must follow the numbering of CustomActionType.
    // With five entries, index 4 is the last that finds a piece and 5 gives null; a negative
    // number turns into a huge unsigned one and gives null too. The caller gets a pointer to a
    // static object and must not delete it.
    static PublishedCustomAction pieces[] = {
        PublishedCustomAction(CustomActionType::None), PublishedCustomAction(CustomActionType::Married),
        PublishedCustomAction(CustomActionType::BornChild), PublishedCustomAction(CustomActionType::Car),
        PublishedCustomAction(CustomActionType::NewHouseCustomAction)};
    const auto index = static_cast<std::size_t>(type);
    return index < std::size(pieces) ? &pieces[index] : nullptr;
}

people::Person* RoleHousePerson(const BaseNode& node, PersonType type) {
    const int id = RolePersonId(node, type);
    people::HousePeopleContainer* house = people::HousePeopleContainer::Instance();
    people::Person* person = nullptr;
    if (house == nullptr || id == -1 || !house->TryGetPerson(id, person)) return nullptr;
    return person;
}

bool NodeTargetSelector::Load(const nlohmann::json& fields, std::string& error) {
    // Reading stops at the first bad field, whose reason stays in error; the fields before it have
    // already been changed.
    return Read(fields, "nodeTargetType", nodeTargetType, error) &&
           Read(fields, "targetPersonType", targetPersonType, error) &&
           Read(fields, "targetPointId", targetPointId, error) &&
           Read(fields, "targetPetType", targetPetType, error);
}

platform::Transform* NodeTargetSelector::GetTargetTransform(const BaseNode& node) const {
    switch (nodeTargetType) {
        case NodeTargetType::Person: {
            people::Person* person = RoleHousePerson(node, targetPersonType);
            return person != nullptr ? &person->transform() : nullptr;
        }
        case NodeTargetType::Point: {
            const std::vector<platform::Transform*> points = HouseStagePoints::ActionPoints();
            // With 4 points, ids 0 to 3 are valid and 4 is logged. The negative test has to come
            // before the cast to an unsigned index.
            if (targetPointId >= 0 && targetPointId < static_cast<int>(points.size()))
                return points[static_cast<std::size_t>(targetPointId)];
            platform::Log::Error("not correct point");
            return nullptr;
        }
        case NodeTargetType::Pet: {
            people::PetsController* pets = people::PetsController::Instance();
            people::Pet* pet = nullptr;
            // The pet is dereferenced only after TryGetPet has succeeded.
            return pets != nullptr && pets->TryGetPet(targetPetType, pet) ? &pet->transform() : nullptr;
        }
        case NodeTargetType::None:
            break;
    }
    return nullptr;
}

}  // namespace hw::events
