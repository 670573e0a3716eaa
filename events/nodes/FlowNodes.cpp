/*
 * Steers the course of an event graph: it picks an output by chance or at random, joins branches,
 * plays another graph inside this one, waits, or hands over to the lose handler. A node that
 * cannot go on, for want of a graph or a lose handler, logs and calls Abandon instead of Complete.
 * Arrival counts, the nested graph and the pending tween live in the nodes between calls, so the
 * cleanup methods must clear them. The resolver and the lose handler are shared by all nodes of
 * their type.
 */
#include "events/nodes/FlowNodes.h"

#include "core/economy/DynamicGraphMultiplier.h"
#include "events/EventGraphPlayer.h"
#include "events/GraphActivePeopleContainer.h"
#include "events/graph/BaseGraph.h"
#include "events/nodes/NodeFields.h"
#include "events/nodes/StagingSupport.h"
#include "events/nodes/StatsChanceConfigContainer.h"
#include "events/popups/GraphResultPopup.h"
#include "platform/engine/TweenManager.h"
#include "platform/graph/NodePort.h"
#include "platform/runtime/FrameLoop.h"
#include "platform/runtime/Log.h"
#include "platform/runtime/Random.h"
#include "ui/popups/PopupManager.h"

namespace hw::events {

using node_fields::Read;

namespace {

// A function-local static is built on first use, so the slot can be set during static
// initialization too. It starts empty, which callers test before calling.
TeleportNode::GraphResolver& GraphResolverSlot() {
    static TeleportNode::GraphResolver resolver;
    return resolver;
}

LoseNode::LoseHandler& LoseHandlerSlot() {
    static LoseNode::LoseHandler handler;
    return handler;
}

}  // namespace

bool ChanceNode::LoadFields(const nlohmann::json& fields, std::string& error) {
    return Read(fields, "goodChance", goodChance, error) && Read(fields, "statType", statType, error) &&
           Read(fields, "personType", personType, error);
}

int ChanceNode::CurrentChance() const {
    if (statType == core::StatType::None) return goodChance;
    auto person = RolePersonData(*this, personType);
    // A missing person or missing stats count as a stat of 0, and the table still decides the
    // chance.
    const int value = person && person->personStatsData ? person->personStatsData->GetStat(statType) : 0;
    return StatsChanceConfigContainer::Instance().GetChance(goodChance, statType, value);
}

void ChanceNode::Activate() {
    auto& multiplier = core::DynamicGraphMultiplier::Instance();
    ui::PopupManager* popups = ui::PopupManager::Instance();
    GraphResultPopup* resultPopup = popups != nullptr ? popups->GetPopup<GraphResultPopup>() : nullptr;
    // A guaranteed success makes no random draw and ignores the node's own chance and stat.
    if (multiplier.Check100Chance()) {
        lastRollWasGuaranteed_ = true;
        SetCompleteSuccess(true);
        if (resultPopup != nullptr) resultPopup->SetResultChoice(true);
        return;
    }
    lastRollWasGuaranteed_ = false;
    const float roll = platform::Random::Value() * 100.0f;
    // The comparison is strict: with a chance of 30, a roll of 29.9 succeeds and 30 fails, and a
    // chance of 0 cannot succeed.
    const bool success = roll < static_cast<float>(CurrentChance());
    // The result card shows which way it went.
    if (resultPopup != nullptr) resultPopup->SetResultChoice(success);
    SetCompleteSuccess(success);
    if (success) multiplier.Reset100Chance();
}

bool RandomNode::Load(const nlohmann::json& fields, std::string& error) {
    AddInputPort(kInputPort);
    // Only the length of the list matters; it sets how many numbered ports there are to draw from.
    if (!node_fields::ReadListLength(fields, kRandomOutputs, outputsCount_, error)) return false;
    AddDynamicPorts(kRandomOutputs, outputsCount_);
    return true;
}

void RandomNode::Activate() {
    // An empty list names a port that does not exist: the run stops here (authored lists are never empty).
    const int index = platform::Random::Range(0, outputsCount_);
    Complete(DynamicPortName(kRandomOutputs, index));
}

bool WhenAllNode::Load(const nlohmann::json& fields, std::string& error) {
    (void)fields;
    (void)error;
    AddInputPort(kInputPort);
    AddOutputPort(kOutputPort);
    return true;
}

void WhenAllNode::Initialize(std::shared_ptr<GraphActivePeopleContainer> graphActivePeopleContainer) {
    BaseNode::Initialize(std::move(graphActivePeopleContainer));
    currentConnectionsCount_ = 0;
    platform::NodePort* input = GetInputPort(kInputPort);
    maxConnectionsCount_ = input != nullptr ? input->ConnectionCount() : 0;
}

// The expected number is cleared too, so Initialize has to count the links again before the node
// can complete.
void WhenAllNode::Reset() {
    currentConnectionsCount_ = 0;
    maxConnectionsCount_ = 0;
    BaseNode::Reset();
}

void WhenAllNode::Dispose() {
    currentConnectionsCount_ = 0;
    maxConnectionsCount_ = 0;
    BaseNode::Dispose();
}

// With three links into the input, the first two activations only count and the third completes
// the output. Arrivals are counted without telling the links apart.
void WhenAllNode::Activate() {
    ++currentConnectionsCount_;
    if (currentConnectionsCount_ != maxConnectionsCount_) return;
    Complete(kOutputPort);
    currentConnectionsCount_ = 0;
}

void TeleportNode::SetGraphResolver(GraphResolver resolver) {
    GraphResolverSlot() = std::move(resolver);
}

std::shared_ptr<BaseGraph> TeleportNode::FindGraph(const std::string& graphName) {
    return GraphResolverSlot() ? GraphResolverSlot()(graphName) : EventGraphPlayer::LoadGraph(graphName);
}

bool TeleportNode::Load(const nlohmann::json& fields, std::string& error) {
    AddInputPort(kInputPort);
    AddOutputPort(kOutputPort);
    return Read(fields, "graphToActivate", graphToActivate, error);
}

void TeleportNode::Activate() {
    std::shared_ptr<BaseGraph> graph = FindGraph(graphToActivate);
    if (graph == nullptr) {
        platform::Log::Error("[TeleportNode] graph not found: " + graphToActivate);
        Abandon();
        return;
    }
    ReleaseGraph();
    // Stored before the graph is activated, because its end callback may run within that call and
    // must find the graph here to release it.
    activeGraph_ = graph;
    graph->Initialize();
    const int personId = RolePersonId(*this, PersonType::ActivePerson);
    BaseGraph* played = graph.get();
    // The raw pointer serves only for comparison and adds no owner to the graph; a graph that has
    // since been replaced does not release its successor.
    graph->Activate(personId, [this, played](std::shared_ptr<GraphActivePeopleContainer>, bool) {
        if (activeGraph_.get() == played) ReleaseGraph();
        Complete(kOutputPort);
    });
}

void TeleportNode::ReleaseGraph() {
    // Moving the pointer out first leaves the member empty, so a nested call during Dispose finds
    // nothing to release.
    std::shared_ptr<BaseGraph> graph = std::move(activeGraph_);
    if (!graph) return;
    graph->Dispose();
    // The graph's own end step may still be on the way out: it goes at the next frame.
    if (platform::FrameLoop* loop = platform::FrameLoop::Current()) loop->PostToMainThread([graph] {});
}

void TeleportNode::Dispose() {
    ReleaseGraph();
    BaseNode::Dispose();
}

void LoseNode::SetLoseHandler(LoseHandler handler) {
    LoseHandlerSlot() = std::move(handler);
}

bool LoseNode::Load(const nlohmann::json& fields, std::string& error) {
    AddInputPort(kInputPort);
    AddOutputPort(kOutputPort);
    return Read(fields, "loseReason", loseReason, error);
}

void LoseNode::Activate() {
    // With a handler set, the node neither completes nor abandons by itself; what follows is up to
    // the handler.
    if (LoseHandlerSlot()) {
        LoseHandlerSlot()(loseReason);
    } else {
        platform::Log::Error("[LoseNode] no lose execution to hand the reason to: " + loseReason);
        Abandon();
    }
}

bool WaitDelayNode::Load(const nlohmann::json& fields, std::string& error) {
    AddInputPort(kInputPort);
    AddOutputPort(kOutputPort);
    return Read(fields, "delay", delay, error);
}

void WaitDelayNode::Activate() {
    staging::KillTween(wait_);
    wait_ = platform::TweenManager::DelayedCall(delay, [this] {
        // Cleared before Complete, which may lead back to this node and start a new wait; clearing
        // afterwards would lose that one.
        wait_.reset();
        if (ActivePeopleContainer() != nullptr) Complete(kOutputPort);
    });
}

// The delayed call captures this node, so it must not outlive a reset or disposal.
void WaitDelayNode::Reset() {
    staging::KillTween(wait_);
    BaseNode::Reset();
}

void WaitDelayNode::Dispose() {
    staging::KillTween(wait_);
    BaseNode::Dispose();
}

}  // namespace hw::events
