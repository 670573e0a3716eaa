/*
 * Builds what an answer button shows from the answer node and the badge nodes wired to it.
 * Initialize fetches the reward table entry for the run, and GetAnswerData later combines it with
 * the text and badges. The badge nodes only hold authored values, so the role's stats and the
 * money multiplier are applied when the answer is built. Picking the answer just passes control on
 * through its output.
 */
#include "events/nodes/AnswerNodes.h"

#include "core/economy/DynamicGraphMultiplier.h"
#include "events/nodes/ConfigsContainer.h"
#include "events/nodes/NodeFields.h"
#include "events/nodes/StatsChanceConfigContainer.h"

namespace hw::events {

using node_fields::Read;

bool AnswerDataNode::Load(const nlohmann::json& fields, std::string& error) {
    AddInputPort(kInputPort);
    AddOutputPort(kOutputPort);
    AddOutputPort(kAdditionalDataOutput);
    return Read(fields, "configType", configType, error) && Read(fields, "textAreaInfo", textAreaInfo, error);
}

void AnswerDataNode::Initialize(std::shared_ptr<GraphActivePeopleContainer> graphActivePeopleContainer) {
    BaseNode::Initialize(std::move(graphActivePeopleContainer));
    // Cleared first so that a node with no config type does not keep an entry from an earlier run.
    configLocationData_.reset();
    if (configType != ConfigType::None)
        configLocationData_ = ConfigsContainer::Instance().GetConfig(configType).GetHouseData();
}

void AnswerDataNode::Dispose() {
    configLocationData_.reset();
    BaseNode::Dispose();
}

void AnswerDataNode::Activate() {
    Complete(kOutputPort);
}

std::vector<platform::Node*> AnswerDataNode::GetAdditionalDataNodes() const {
    std::vector<platform::Node*> nodes;
    platform::NodePort* port = GetOutputPort(kAdditionalDataOutput);
    if (port == nullptr) return nodes;
    // Connections without a port or an owning node are skipped, so callers get no null entries.
    for (platform::NodePort* connected : port->GetConnections())
        if (connected != nullptr && connected->node() != nullptr) nodes.push_back(connected->node());
    return nodes;
}

AnswerData AnswerDataNode::GetAnswerData() const {
    AnswerData answer;
    // An empty container lets the text be formatted when no run is bound; its roles are simply not
    // cast.
    static const GraphActivePeopleContainer kNoRun;
    const GraphActivePeopleContainer* container = ActivePeopleContainer();
    answer.text = textAreaInfo.GetText(container != nullptr ? *container : kNoRun);

    bool hasMoneyView = false;
    // Badges apply in connection order, so of two that set the same field the later one wins: a
    // chance badge wired after a video badge replaces its 100 percent.
    for (platform::Node* node : GetAdditionalDataNodes()) {
        if (auto* money = dynamic_cast<ViewAnswerMoneyNode*>(node)) {
            answer.moneyAnswerData = money->GetMoneyAnswerData();
            hasMoneyView = true;
        } else if (auto* chance = dynamic_cast<ViewAnswerChanceNode*>(node)) {
            ChanceAnswerData data = chance->GetChanceAnswerData();
            auto person = RolePersonData(*this, data.personType);
            // A missing person or missing stats counts as a stat of 0.
            const int statValue =
                person && person->personStatsData ? person->personStatsData->GetStat(data.statType) : 0;
            // Replaces the authored chance in the local copy only, so each showing starts again
            // from the node's own value.
            data.chance =
                StatsChanceConfigContainer::Instance().GetChance(data.chance, data.statType, statValue);
            answer.chanceAnswerData = data;
        } else if (dynamic_cast<ViewAnswerRvNode*>(node) != nullptr) {
            answer.isRv = true;
            answer.chanceAnswerData = ChanceAnswerData{100, core::StatType::None, PersonType::ActivePerson};
        } else if (auto* hard = dynamic_cast<ViewAnswerHardCurrencyNode*>(node)) {
            answer.hardCurrencyAnswerData = hard->GetHardCurrencyAnswerData();
        }
    }
    // A money badge hides the table's reward even when its count is 0, which is why a flag is
    // kept.
    if (hasMoneyView) return answer;
    // Only a positive reward is shown; with zero or less the answer has no money part.
    if (configLocationData_ && configLocationData_->addMoney > 0) {
        answer.moneyAnswerData = MoneyAnswerData{
            MoneyType::Default,
            core::DynamicGraphMultiplier::Instance().GetMoneyAfterMultiply(configLocationData_->addMoney)};
    }
    return answer;
}

bool ViewAnswerMoneyNode::Load(const nlohmann::json& fields, std::string& error) {
    AddInputPort("input");
    return Read(fields, "moneyType", moneyType, error) && Read(fields, "count", count, error);
}

MoneyAnswerData ViewAnswerMoneyNode::GetMoneyAnswerData() const {
    // Hourly income skips the multiplier that one-off amounts go through.
    if (moneyType == MoneyType::Income) return {moneyType, count};
    return {moneyType, core::DynamicGraphMultiplier::Instance().GetMoneyAfterMultiply(count)};
}

bool ViewAnswerChanceNode::Load(const nlohmann::json& fields, std::string& error) {
    AddInputPort("input");
    return Read(fields, "chance", chance, error) && Read(fields, "statType", statType, error) &&
           Read(fields, "personType", personType, error);
}

bool ViewAnswerHardCurrencyNode::Load(const nlohmann::json& fields, std::string& error) {
    AddInputPort("input");
    return Read(fields, "count", count, error);
}

bool ViewAnswerRvNode::Load(const nlohmann::json& fields, std::string& error) {
    (void)fields;
    (void)error;
    AddInputPort("input");
    return true;
}

}  // namespace hw::events
