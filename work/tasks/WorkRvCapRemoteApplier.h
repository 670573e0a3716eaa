#pragma once

#include <string>
#include <string_view>

#include "services/config/IRemoteApplier.h"

namespace hw::work {

// "Job_TaskLimit": the daily number of work videos. A value below 1 counts as 1; text that is not a whole
// number keeps the cap in force.
class WorkRvCapRemoteApplier final : public services::IRemoteApplier {
  public:
    static constexpr const char* kRemoteKey = "Job_TaskLimit";

    std::string_view Key() const override { return kRemoteKey; }
    void Apply(const std::string& value, services::IConfigService& configService) override;
};

}  // namespace hw::work
