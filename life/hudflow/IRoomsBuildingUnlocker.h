#pragma once

namespace hw::life {

// Opens room buying in the house on show: the first-time sequence's room step asks for it. The house's
// purchase flow answers it; the composition root wires the two.
class IRoomsBuildingUnlocker {
  public:
    virtual ~IRoomsBuildingUnlocker() = default;
    virtual void UnlockRoomsBuilding() = 0;
};

}  // namespace hw::life
