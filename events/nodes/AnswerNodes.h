#pragma once

#include <optional>
#include <vector>

#include "events/graph/BaseNode.h"
#include "events/localization/TextAreaInfo.h"
#include "events/nodes/AnswerData.h"
#include "events/nodes/ConfigData.h"
#include "events/nodes/NodePeople.h"

// One answer of a dialogue or event popup, and the data-only nodes that add badges to it.
namespace hw::events {

class AnswerDataNode : public BaseNode {
  public:
    static constexpr const char* kAdditionalDataOutput = "additionalDataOutput";

    ConfigType configType = ConfigType::None;
    events::TextAreaInfo textAreaInfo;

    bool Load(const nlohmann::json& fields, std::string& error) override;
    void Initialize(std::shared_ptr<GraphActivePeopleContainer> graphActivePeopleContainer) override;
    void Dispose() override;
    void Activate() override;

    // The answer's button, built afresh for each showing of its popup.
    AnswerData GetAnswerData() const;
    // The nodes wired to "additionalDataOutput", in connection order.
    std::vector<platform::Node*> GetAdditionalDataNodes() const;

  private:
    std::optional<ConfigData::LocationData> configLocationData_;
};

class ViewAnswerMoneyNode : public platform::Node {
  public:
    MoneyType moneyType = MoneyType::Default;
    int count = 0;
    bool Load(const nlohmann::json& fields, std::string& error) override;
    // A cost is scaled by the current balance; income passes unchanged.
    MoneyAnswerData GetMoneyAnswerData() const;
};

class ViewAnswerChanceNode : public platform::Node {
  public:
    int chance = 0;
    core::StatType statType = core::StatType::None;
    PersonType personType = PersonType::ActivePerson;
    bool Load(const nlohmann::json& fields, std::string& error) override;
    ChanceAnswerData GetChanceAnswerData() const { return {chance, statType, personType}; }
};

class ViewAnswerHardCurrencyNode : public platform::Node {
  public:
    int count = 0;
    bool Load(const nlohmann::json& fields, std::string& error) override;
    HardCurrencyAnswerData GetHardCurrencyAnswerData() const { return {count}; }
};

class ViewAnswerRvNode : public platform::Node {
  public:
    bool Load(const nlohmann::json& fields, std::string& error) override;
};

}  // namespace hw::events
