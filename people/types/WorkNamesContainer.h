#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/model/WorkType.h"
#include "platform/engine/Component.h"
#include "platform/engine/WeakRef.h"
#include "platform/runtime/Inject.h"
#include "platform/runtime/Json.h"
#include "platform/ui/LocalizedString.h"

namespace hw::people {

struct WorkTypeToName {
    core::WorkType workType = core::WorkType::None;
    std::string workName;
    platform::LocalizedString workLocalizedName;
};
HW_JSON_RECORD(WorkTypeToName, workType, workName, workLocalizedName)

// The display names of jobs, configured on the scene object.
class WorkNamesContainer : public platform::Component {
  public:
    // content/settings/NAME.json: {"typesToNames": [...]}, the list the scene object is configured with.
    static constexpr const char* kSettingsAsset = "WorkNamesContainer";

    using Inject = platform::Deps<>;

    std::vector<WorkTypeToName> typesToNames;

    // Published when the container injects it; absent until then.
    static WorkNamesContainer* Instance() { return instance_.Get(); }
    static void SetInstance(WorkNamesContainer* instance) {
        instance_ = platform::WeakRef<WorkNamesContainer>(instance);
    }
    void Construct() { SetInstance(this); }

    // Replaces the list with the settings file's; an entry of a type that names no job is dropped with a
    // warning. False (logged, list kept) when the file cannot be read.
    bool Load(std::string_view resourceName = kSettingsAsset);

    // The first entry's reference for that type; none (logged) when the list has no such entry.
    std::optional<platform::LocalizedString> GetLocalizedWorkName(core::WorkType workType) const;
    // That reference's text in the selected language, ready for display; "" (logged) without an entry.
    std::string GetFixedLocalizedWorkName(core::WorkType workType) const;

  private:
    static inline platform::WeakRef<WorkNamesContainer> instance_;
};

}  // namespace hw::people
