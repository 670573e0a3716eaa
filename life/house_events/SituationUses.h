#pragma once

#include <memory>

#include "house/rooms/IRoomObjectUsesBuilder.h"

namespace hw::life {

// Adds what can go wrong with a piece of furniture (a broken toilet, a stove on fire) to the uses another
// builder gives it: a situation and the person's fix, kept off the piece's own spot so nobody takes the fix
// up on their own.
class SituationUses final : public house::IRoomObjectUsesBuilder {
  public:
    explicit SituationUses(std::shared_ptr<house::IRoomObjectUsesBuilder> uses) : uses_(std::move(uses)) {}

    void BuildUses(house::RoomObject& piece, house::RoomObjectType type) override;

  private:
    std::shared_ptr<house::IRoomObjectUsesBuilder> uses_;
};

}  // namespace hw::life
