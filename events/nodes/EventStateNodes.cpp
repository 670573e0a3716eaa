/*
 * Carries out the steps of an event graph that change money, pets, the hot category or a stored
 * counter. The two counter nodes meet only through the preferences: IncrementCustomIndexNode
 * writes the value under CustomIndexKey and CustomIndexNode later reads it to choose a branch. In
 * the nodes that use a controller, a missing one skips the change but the output still completes,
 * so the graph goes on.
 */
#include "events/nodes/EventStateNodes.h"

#include "core/economy/DynamicGraphMultiplier.h"
#include "core/economy/MoneyController.h"
#include "events/GraphsActionSystemController.h"
#include "events/nodes/NodeFields.h"
#include "events/selection/HotCategoryGroup.h"
#include "people/pets/PetsController.h"
#include "platform/runtime/Log.h"
#include "platform/runtime/Preferences.h"

namespace hw::events {

using node_fields::Read;

// The result is a storage key, so changing its text would leave counters already saved unread. A
// value other than SelectWork shares the key "CustomIndex_None".
std::string CustomIndexKey(CustomIndexType indexType) {
    return std::string("CustomIndex_") + (indexType == CustomIndexType::SelectWork ? "SelectWork" : "None");
}

bool CustomIndexNode::Load(const nlohmann::json& fields, std::string& error) {
    AddInputPort(kInputPort);
    AddOutputPort(kDefaultOutput);
    if (!Read(fields, "indexType", indexType, error)) return false;
    if (!node_fields::ReadListLength(fields, kIndexesOutputs, outputsCount_, error)) return false;
    AddDynamicPorts(kIndexesOutputs, outputsCount_);
    return true;
}

void CustomIndexNode::Activate() {
    const int value = platform::Preferences::Current().GetInt(CustomIndexKey(indexType), 0);
    // With three entries in the list, values 0, 1 and 2 leave through their own ports and 3 or -1
    // through the default one. The counter is not wrapped, so once past the list it keeps taking
    // the default.
    if (value >= 0 && value < outputsCount_) {
        Complete(DynamicPortName(kIndexesOutputs, value));
    } else {
        Complete(kDefaultOutput);
    }
}

bool IncrementCustomIndexNode::Load(const nlohmann::json& fields, std::string& error) {
    AddInputPort(kInputPort);
    AddOutputPort(kOutputPort);
    return Read(fields, "indexType", indexType, error);
}

void IncrementCustomIndexNode::Activate() {
    platform::Preferences& prefs = platform::Preferences::Current();
    const std::string key = CustomIndexKey(indexType);
    // A counter not yet stored starts from 0 and becomes 1; at the largest int it stays there
    // instead of overflowing to a negative value.
    prefs.SetInt(key, platform::SaturatingAdd(prefs.GetInt(key, 0), 1));
    Complete(kOutputPort);
}

bool AddMoneyNode::Load(const nlohmann::json& fields, std::string& error) {
    AddInputPort(kInputPort);
    AddOutputPort(kOutputPort);
    return Read(fields, "addMoney", addMoney, error);
}

void AddMoneyNode::Activate() {
    if (core::MoneyController* money = core::MoneyController::Instance())
        money->AddGraphMoney(core::DynamicGraphMultiplier::Instance().GetMoneyAfterMultiply(addMoney));
    Complete(kOutputPort);
}

bool AddPetNode::Load(const nlohmann::json& fields, std::string& error) {
    AddInputPort(kInputPort);
    AddOutputPort(kOutputPort);
    return Read(fields, "petType", petType, error);
}

void AddPetNode::Activate() {
    if (people::PetsController* pets = people::PetsController::Instance()) pets->AddPet(petType);
    Complete(kOutputPort);
}

bool UnlockHotCategoryNode::Load(const nlohmann::json&, std::string&) {
    AddInputPort(kInputPort);
    AddOutputPort(kOutputPort);
    return true;
}

void UnlockHotCategoryNode::Activate() {
    const GraphsActionSystemController* graphs = GraphsActionSystemController::Instance();
    // The cast gives null both for a missing controller and for an active category of another
    // kind, so in those cases nothing is unlocked.
    if (auto hot = std::dynamic_pointer_cast<HotCategoryGroup>(graphs ? graphs->ActiveCategory() : nullptr))
        hot->SetUnlocked();
    Complete(kOutputPort);
}

bool DebugNode::Load(const nlohmann::json&, std::string&) {
    AddInputPort(kInputPort);
    AddOutputPort(kOutputPort);
    return true;
}

void DebugNode::Activate() {
    platform::Log::Info("hi");
    Complete(kOutputPort);
}

}  // namespace hw::events
