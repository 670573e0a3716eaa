#pragma once

#include <optional>
#include <vector>

#include "core/model/WorkType.h"
#include "platform/engine/Component.h"
#include "platform/engine/WeakRef.h"
#include "platform/ui/LocalizedString.h"

namespace hw::people {

struct WorkTypeToName {
    core::WorkType workType = core::WorkType::None;
    std::string workName;
    platform::LocalizedString workLocalizedName;
};

// The display names of jobs, configured on the scene object.
class WorkNamesContainer : public platform::Component {
  public:
    std::vector<WorkTypeToName> typesToNames;

    // Published when the container injects it; absent until then.
    static WorkNamesContainer* Instance() { return instance_.Get(); }
    static void SetInstance(WorkNamesContainer* instance) {
        instance_ = platform::WeakRef<WorkNamesContainer>(instance);
    }

    // The first entry's reference for that type; none (logged) when the list has no such entry.
    std::optional<platform::LocalizedString> GetLocalizedWorkName(core::WorkType workType) const;

  private:
    static inline platform::WeakRef<WorkNamesContainer> instance_;
};

}  // namespace hw::people
