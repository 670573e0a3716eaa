#pragma once

#include <string>
#include <utility>

#include "people/person/BaseActionCondition.h"

namespace hw::people {

// Lets only people of an age range take the action: from first to second year, both included; a second
// of 0 sets no upper bound. A person whose records are not found is let through.
class ActionAgeCondition : public BaseActionCondition {
  public:
    static constexpr const char* kReasonTable = "UITable";
    static constexpr const char* kReasonEntry = "unprocess_reason_too_young";

    // Authored.
    std::pair<int, int> minMaxAge{0, 0};

    bool CanProcess(const Person* person) const override;
    std::string UnProcessReasonMessage() const override;
};

}  // namespace hw::people
