/*
 * Ties one person's seven records to their preference keys. Initialize builds a controller per
 * record type, and each loaded record is shared between its controller and the bundle, so edits in
 * place are seen by both. SavePersonData hands the bundle's records back to the controllers, which
 * write them under the id's keys and then signal the save. Controllers are found by type, so
 * Initialize has to come before a save or a delete; until then the list is empty and neither
 * touches the store.
 */
#include "people/records/PersonDataContainer.h"

#include <utility>

#include "people/records/PersonChildHoodDataController.h"
#include "people/records/PersonConnectPeopleDataController.h"
#include "people/records/PersonEducationDataController.h"
#include "people/records/PersonMainDataController.h"
#include "people/records/PersonRelationshipDataController.h"
#include "people/records/PersonStatsDataController.h"
#include "people/records/PersonWorkDataController.h"
#include "platform/runtime/Log.h"
#include "platform/runtime/TextFormat.h"

namespace hw::people {
namespace {

template <class Controller>
std::shared_ptr<typename Controller::RecordType> AddAndLoad(
    std::vector<std::unique_ptr<IPersonDataController>>& list, int personId) {
    // Initialize must precede LoadData, which looks the record up by the controller's id; that id
    // is still -1 on a new controller.
    auto controller = std::make_unique<Controller>();
    controller->Initialize(personId);
    std::shared_ptr<typename Controller::RecordType> record = controller->LoadData();
    list.push_back(std::move(controller));
    return record;
}

}  // namespace

void PersonDataContainer::Initialize(int personId) {
    personId_ = personId;
    // GetDataController returns the first match, so controllers left from an earlier id would be
    // found first and saves would go to that person's keys.
    controllers_.clear();
    auto data = std::make_shared<people::AllPersonData>();
    data->personMainData = AddAndLoad<PersonMainDataController>(controllers_, personId);
    data->personWorkData = AddAndLoad<PersonWorkDataController>(controllers_, personId);
    data->personEducationData = AddAndLoad<PersonEducationDataController>(controllers_, personId);
    data->personStatsData = AddAndLoad<PersonStatsDataController>(controllers_, personId);
    data->personRealtionshipData = AddAndLoad<PersonRelationshipDataController>(controllers_, personId);
    data->personConnectPeopleData = AddAndLoad<PersonConnectPeopleDataController>(controllers_, personId);
    data->personChildHoodData = AddAndLoad<PersonChildHoodDataController>(controllers_, personId);
    allPersonData_ = std::move(data);
}

template <class Controller>
void PersonDataContainer::SaveRecord(const std::shared_ptr<typename Controller::RecordType>& record) {
    Controller* controller = GetDataController<Controller>();
    // Reached without a controller before Initialize; the record is then dropped without a log
    // entry.
    if (!controller) return;
    // SaveData ignores a null record too, but silently; checking here puts the key in the log.
    if (!record) {
        // Writing nothing keeps the record the player already has.
        platform::Log::Error(platform::Format("[PersonDataContainer] {0} not saved: the record is unset",
                                              Controller::Key(personId_)));
        return;
    }
    controller->SaveData(record);
}

void PersonDataContainer::SavePersonData(std::shared_ptr<people::AllPersonData> allPersonData) {
    if (!allPersonData) {
        platform::Log::Error(
            platform::Format("[PersonDataContainer] No records to save for id {0}", personId_));
        return;
    }
    // One call per record, so an unset record does not stop the ones after it.
    SaveRecord<PersonMainDataController>(allPersonData->personMainData);
    SaveRecord<PersonWorkDataController>(allPersonData->personWorkData);
    SaveRecord<PersonEducationDataController>(allPersonData->personEducationData);
    SaveRecord<PersonStatsDataController>(allPersonData->personStatsData);
    SaveRecord<PersonRelationshipDataController>(allPersonData->personRealtionshipData);
    SaveRecord<PersonConnectPeopleDataController>(allPersonData->personConnectPeopleData);
    SaveRecord<PersonChildHoodDataController>(allPersonData->personChildHoodData);
    // Comes after the seven writes, and is raised even if some records were unset and skipped; a
    // null bundle has already returned above.
    onSave_.OnNext(personId_);
    allPersonData_ = std::move(allPersonData);
}

// The controllers keep the records they last loaded or saved, so their Data() can differ from this
// bundle until it is saved.
void PersonDataContainer::SetPersonData(std::shared_ptr<people::AllPersonData> allPersonData) {
    allPersonData_ = std::move(allPersonData);
}

// Only the stored keys go. The bundle and the controllers' records stay in memory, so a later
// SavePersonData writes them again.
void PersonDataContainer::DeleteAllData() {
    for (const std::unique_ptr<IPersonDataController>& controller : controllers_) controller->DeleteData();
}

void PersonDataContainer::Dispose() {
    for (const std::unique_ptr<IPersonDataController>& controller : controllers_) controller->Dispose();
}

}  // namespace hw::people
