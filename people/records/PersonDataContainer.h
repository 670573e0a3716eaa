#pragma once

#include <memory>
#include <vector>

#include "people/records/AllPersonData.h"
#include "people/records/IPersonDataController.h"
#include "platform/runtime/Disposable.h"
#include "platform/runtime/Observable.h"
#include "platform/runtime/Subject.h"

namespace hw::people {

// One person's record set: loads the seven records into a bundle, saves a bundle back and deletes the
// seven keys. Usable after Initialize.
class PersonDataContainer final : public platform::IDisposable {
  public:
    PersonDataContainer() = default;
    PersonDataContainer(const PersonDataContainer&) = delete;
    PersonDataContainer& operator=(const PersonDataContainer&) = delete;

    // Loads the person's records (defaults where none are stored) into a new bundle.
    void Initialize(int personId);
    // -1 until Initialize.
    int PersonId() const { return personId_; }

    // The bundle callers edit in place.
    const std::shared_ptr<people::AllPersonData>& AllPersonData() const { return allPersonData_; }
    void SetAllPersonData(std::shared_ptr<people::AllPersonData> allPersonData) {
        SetPersonData(std::move(allPersonData));
    }

    // The first controller of that type; null when there is none.
    template <class T>
    T* GetDataController() const {
        for (const std::unique_ptr<IPersonDataController>& controller : controllers_) {
            if (auto* typed = dynamic_cast<T*>(controller.get())) return typed;
        }
        return nullptr;
    }

    // Writes the bundle's seven records (an unset record keeps what is stored, with an error logged), raises
    // OnSave and keeps the bundle as this person's.
    void SavePersonData(std::shared_ptr<people::AllPersonData> allPersonData);
    // Keeps the bundle as this person's; writes nothing.
    void SetPersonData(std::shared_ptr<people::AllPersonData> allPersonData);
    // Removes the seven keys.
    void DeleteAllData();
    void Dispose() override;

    // Raised with the person id after every save.
    platform::Observable<int> OnSave() const { return onSave_; }

  private:
    template <class Controller>
    void SaveRecord(const std::shared_ptr<typename Controller::RecordType>& record);

    platform::Subject<int> onSave_;
    std::shared_ptr<people::AllPersonData> allPersonData_;
    // Main, work, education, stats, relationship, family, childhood: the order records are saved in.
    std::vector<std::unique_ptr<IPersonDataController>> controllers_;
    int personId_ = -1;
};

}  // namespace hw::people
