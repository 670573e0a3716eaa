#pragma once

#include "platform/runtime/Disposable.h"

namespace hw::people {

// One of the seven record stores of a person.
class IPersonDataController : public platform::IDisposable {
  public:
    // Removes the record's key from the preferences store.
    virtual void DeleteData() = 0;
};

}  // namespace hw::people
