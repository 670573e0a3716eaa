#pragma once

#include "platform/engine/Template.h"
#include "platform/engine/WeakRef.h"
#include "platform/runtime/Disposable.h"

namespace hw::house {

class AreaObject;
class RoomObject;

// A piece of furniture registered by its room: remembers the area object that shows it and swaps its model
// while keeping the spots people may be using, so references to them stay valid.
class RoomObjectHandler final : public platform::IDisposable {
  public:
    void Initialize(AreaObject* areaObject, house::RoomObject* roomObject);

    // Replaces the piece with a new instance of the template at the same place; the new instance takes
    // over the current interactive objects. Returns the new piece (nullptr when the template builds none).
    house::RoomObject* HandleRoomObjectChange(const platform::Template& roomObjectTemplate);

    house::RoomObject* RoomObject() const { return roomObject_.Get(); }
    AreaObject* GetAreaObject() const { return areaObject_.Get(); }

    void Dispose() override { disposables_.Dispose(); }

  private:
    platform::WeakRef<house::RoomObject> roomObject_;
    platform::WeakRef<AreaObject> areaObject_;
    platform::CompositeDisposable disposables_;
};

}  // namespace hw::house
