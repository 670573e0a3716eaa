/*
 * Stores the plots' states as one preferences record, read back as a list and rebuilt from the
 * registry at each save.
 */
#include "farm/fields/plots/PlotSaveService.h"

#include "farm/fields/plots/PlotsRegistry.h"
#include "platform/runtime/Log.h"
#include "platform/runtime/Preferences.h"

namespace hw::farm {

PlotSaveService::PlotSaveService(std::shared_ptr<PlotsRegistry> registry) : registry_(std::move(registry)) {}

std::vector<PlotData> PlotSaveService::Load() const {
    platform::Preferences& prefs = platform::Preferences::Current();
    // A missing key is a normal first start and returns no plots without logging, unlike a record
    // that fails to parse.
    if (!prefs.HasKey(kKey)) return {};
    PlotsSaveData data;
    if (!platform::TryParse(prefs.GetString(kKey), data)) {
        platform::Log::Error(std::string("[PlotSaveService] '") + kKey +
                             "' is unreadable; the plots start as the farm's layout has them");
        return {};
    }
    return data.plots;
}

void PlotSaveService::Save() {
    if (!registry_) return;
    PlotsSaveData data;
    // The registry is the only source, so a plot not registered at this moment is left out of the
    // new record.
    for (const auto& entity : registry_->Entities()) data.plots.push_back(entity->Data());
    platform::Preferences::Current().SetString(kKey, platform::Dump(data));
}

}  // namespace hw::farm
