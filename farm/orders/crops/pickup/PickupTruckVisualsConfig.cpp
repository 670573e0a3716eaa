/*
 * Resolves crops to crate templates, lists the templates for preloading and registers prefabs
 * under the same keys. The keys link the three: a prefab registered under a key is what a
 * reference with that key names.
 */
#include "farm/orders/crops/pickup/PickupTruckVisualsConfig.h"

#include <memory>

#include "farm/orders/crops/pickup/PickupView.h"
#include "platform/engine/AssetService.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Template.h"

namespace hw::farm {

bool PickupTruckVisualsConfig::TryGetBoxTemplate(core::GrowObjectType type,
                                                 core::AssetReference& templateRef) const {
    if (type == core::GrowObjectType::None) return false;
    // The first entry of the type decides, even with an unusable key: given an empty key and then
    // a filled one for the same crop, the result is false.
    for (const GrowObjectBoxEntry& entry : boxTemplates) {
        if (entry.Type != type) continue;
        templateRef = core::AssetReference(entry.Template);
        return templateRef.RuntimeKeyIsValid();
    }
    return false;
}

std::vector<core::AssetReference> PickupTruckVisualsConfig::EnumerateAllPickupTemplates() const {
    std::vector<core::AssetReference> templates;
    if (MoneyBagTemplate().RuntimeKeyIsValid()) templates.push_back(MoneyBagTemplate());
    // Repeated keys are kept, so two crops sharing a crate yield two references.
    for (const GrowObjectBoxEntry& entry : boxTemplates)
        if (!entry.Template.empty()) templates.emplace_back(entry.Template);
    return templates;
}

void PickupTruckVisualsConfig::Contribute(FarmAddressablePreloadSink& sink) {
    for (const core::AssetReference& reference : EnumerateAllPickupTemplates()) sink.TryAdd(reference);
}

void RegisterPickupCargoTemplates(platform::AssetService& assets, const PickupTruckVisualsConfig& visuals) {
    auto add = [&assets](const std::string& key, core::GrowObjectType crop) {
        if (key.empty()) return;
        // One prefab is built per call and shared by the registered lambda; the crop is captured
        // by value, so it does not depend on the config entry.
        auto prefab = std::make_shared<platform::Template>(
            key, [crop](platform::GameObject& root, const nlohmann::json*) {
                root.AddComponent<PickupCargo>().crop = crop;
            });
        assets.Register<platform::Template>(key, [prefab] { return prefab; });
    };
    // None marks the cargo as a money bag.
    add(visuals.moneyBagTemplate, core::GrowObjectType::None);
    for (const GrowObjectBoxEntry& entry : visuals.boxTemplates) add(entry.Template, entry.Type);
}

}  // namespace hw::farm
