#pragma once

namespace hw::house {

// A spot of a piece of furniture where a situation can break it (the daily life's situations carry it).
// When its piece changes model the spot stays and takes over what the new model's spot at its place holds.
class ISituationSpot {
  public:
    virtual ~ISituationSpot() = default;
    // other: the new model's spot, destroyed once this one has taken over.
    virtual void HandleSwap(ISituationSpot& other) = 0;
};

}  // namespace hw::house
