#pragma once

#include <string>
#include <vector>

#include "core/assets/AssetReference.h"
#include "core/model/GrowObjectType.h"
#include "farm/orders/shell/entry/FarmAddressablePreload.h"
#include "platform/engine/ScriptableSingleton.h"
#include "platform/runtime/Json.h"

namespace hw::platform {
class AssetService;
}

namespace hw::farm {

// The crate a crop rides in on the truck's bed; Template is the key the crate is loaded by.
struct GrowObjectBoxEntry {
    core::GrowObjectType Type = core::GrowObjectType::None;
    std::string Template;
};
HW_JSON_RECORD(GrowObjectBoxEntry, Type, Template)

// What the pickup truck carries (content/settings/PickupTruckVisualsConfig.json): the crate of each crop
// and the money bag it brings back, all loaded with the farm before it is revealed.
class PickupTruckVisualsConfig : public platform::ScriptableSingleton<PickupTruckVisualsConfig>,
                                 public IFarmAddressableAssetContributor {
  public:
    static constexpr const char* kAssetPath = "PickupTruckVisualsConfig";

    std::string moneyBagTemplate;
    std::vector<GrowObjectBoxEntry> boxTemplates;

    core::AssetReference MoneyBagTemplate() const { return core::AssetReference(moneyBagTemplate); }
    // None, a crop without an entry or an entry without a key: false. The first matching entry counts.
    bool TryGetBoxTemplate(core::GrowObjectType type, core::AssetReference& templateRef) const;
    // The money bag first, then every crate in list order; references without a key are left out.
    std::vector<core::AssetReference> EnumerateAllPickupTemplates() const;
    void Contribute(FarmAddressablePreloadSink& sink) override;
};
HW_JSON_RECORD(PickupTruckVisualsConfig, moneyBagTemplate, boxTemplates)

// The objects behind the keys the visuals name: each entry's crate of its crop and the money bag.
void RegisterPickupCargoTemplates(platform::AssetService& assets, const PickupTruckVisualsConfig& visuals);

}  // namespace hw::farm
