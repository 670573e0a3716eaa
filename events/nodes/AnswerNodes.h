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

// One answer of a dialogue or event popup: its text (textAreaInfo) and the badges wired to
// "additionalDataOutput"; configType names the reward table whose money shows when no money badge does.
// Picked, it hands on through "output". Ports: "input" -> "output", "additionalDataOutput".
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

// A badge of an answer: money (count, a cost when negative, scaled by the event tuning; moneyType 1 an
// hourly income change, shown as "$N/h"). It only shows: an AddMoneyNode after the answer pays it.
// Ports: "input".
class ViewAnswerMoneyNode : public platform::Node {
  public:
    MoneyType moneyType = MoneyType::Default;
    int count = 0;
    bool Load(const nlohmann::json& fields, std::string& error) override;
    // A cost is scaled by the current balance; income passes unchanged.
    MoneyAnswerData GetMoneyAnswerData() const;
};

// A badge of an answer: the chance of success in percent (chance, moved by the stat statType of the role
// personType). Ports: "input".
class ViewAnswerChanceNode : public platform::Node {
  public:
    int chance = 0;
    core::StatType statType = core::StatType::None;
    PersonType personType = PersonType::ActivePerson;
    bool Load(const nlohmann::json& fields, std::string& error) override;
    ChanceAnswerData GetChanceAnswerData() const { return {chance, statType, personType}; }
};

// A badge of an answer: its hard-currency price (count). Ports: "input".
class ViewAnswerHardCurrencyNode : public platform::Node {
  public:
    int count = 0;
    bool Load(const nlohmann::json& fields, std::string& error) override;
    HardCurrencyAnswerData GetHardCurrencyAnswerData() const { return {count}; }
};

// A badge of an answer: it is taken by watching a video, and its chance is 100 percent. Ports: "input".
class ViewAnswerRvNode : public platform::Node {
  public:
    bool Load(const nlohmann::json& fields, std::string& error) override;
};

}  // namespace hw::events
