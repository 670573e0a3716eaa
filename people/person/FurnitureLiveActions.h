#pragma once

#include "house/rooms/IRoomObjectUsesBuilder.h"

namespace hw::people {

// The live actions of the house's furniture, by kind of piece: what people do at it, where they stand
// for it and where they do it.
class FurnitureLiveActions final : public house::IRoomObjectUsesBuilder {
  public:
    void BuildUses(house::RoomObject& piece, house::RoomObjectType type) override;
};

}  // namespace hw::people
