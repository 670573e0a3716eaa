#pragma once

namespace hw::core {

// What one tier of a trophy-road point grants. Each kind is a plain record (TrophyRoadRewardPayloads.h).
class ITrophyRoadRewardPayload {
  public:
    virtual ~ITrophyRoadRewardPayload() = default;
    // The kind's name ("MoneyRewardPayload"): the stamp prefix, the settings' "type" and the log text.
    virtual const char* TypeName() const = 0;
};

}  // namespace hw::core
