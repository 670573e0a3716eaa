#pragma once

#include <memory>

#include "house/rooms/IRoomObjectUsesBuilder.h"

namespace hw::life {

// Adds the places of person-to-person actions to the uses another builder gives a piece of furniture: the
// bed is a place for two, the sofa's room a chase loop and the table a place for the animated chase. The
// places come and go with their pieces.
class P2PActionUses final : public house::IRoomObjectUsesBuilder {
  public:
    explicit P2PActionUses(std::shared_ptr<house::IRoomObjectUsesBuilder> uses) : uses_(std::move(uses)) {}

    void BuildUses(house::RoomObject& piece, house::RoomObjectType type) override;

  private:
    std::shared_ptr<house::IRoomObjectUsesBuilder> uses_;
};

}  // namespace hw::life
