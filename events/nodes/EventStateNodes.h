#pragma once

#include <cstdint>
#include <string>

#include "core/model/PetType.h"
#include "events/graph/BaseNode.h"

// The nodes that change what an event leaves behind besides its people: money, a pet, the hot category
// and the stored counters; and the debug node.
namespace hw::events {

// A counter kept in the preferences for good ("CustomIndex_SelectWork"), one per index type.
enum class CustomIndexType : std::int32_t { None = 0, SelectWork = 1 };
std::string CustomIndexKey(CustomIndexType indexType);

// Hands on through the port of the counter's value (indexType): "indexesOutputs N" for a value N within
// the list, "defaultOutput" otherwise. Ports: "input" -> "indexesOutputs N" | "defaultOutput".
class CustomIndexNode : public BaseNode {
  public:
    static constexpr const char* kIndexesOutputs = "indexesOutputs";
    static constexpr const char* kDefaultOutput = "defaultOutput";
    CustomIndexType indexType = CustomIndexType::None;
    bool Load(const nlohmann::json& fields, std::string& error) override;
    void Activate() override;

  private:
    int outputsCount_ = 0;
};

// Moves the counter of indexType on by one. Ports: "input" -> "output".
class IncrementCustomIndexNode : public BaseNode {
  public:
    CustomIndexType indexType = CustomIndexType::None;
    bool Load(const nlohmann::json& fields, std::string& error) override;
    void Activate() override;
};

// Adds addMoney (a loss scaled by the event tuning for the balance) to the event's pending money, which the
// event's end pays. Ports: "input" -> "output".
class AddMoneyNode : public BaseNode {
  public:
    int addMoney = 0;
    bool Load(const nlohmann::json& fields, std::string& error) override;
    void Activate() override;
};

// The family gets a pet of petType. Ports: "input" -> "output".
class AddPetNode : public BaseNode {
  public:
    core::PetType petType = core::PetType::None;
    bool Load(const nlohmann::json& fields, std::string& error) override;
    void Activate() override;
};

// Opens the hot category for good when the playing event is one of it. Ports: "input" -> "output".
class UnlockHotCategoryNode : public BaseNode {
  public:
    bool Load(const nlohmann::json& fields, std::string& error) override;
    void Activate() override;
};

// Logs "hi"; for trying a graph out. Ports: "input" -> "output".
class DebugNode : public BaseNode {
  public:
    bool Load(const nlohmann::json& fields, std::string& error) override;
    void Activate() override;
};

}  // namespace hw::events
