#pragma once

#include <memory>

#include "events/nodes/BaseConditionNode.h"
#include "events/nodes/NodePeople.h"
#include "platform/engine/Tween.h"

// The flow nodes: they steer a run without showing anything.
namespace hw::events {

class BaseGraph;

// Rolls the good or the bad branch: goodChance percent, moved by the stat statType of the role personType
// (statType 0: as written); a run of failures ends in a guaranteed success. The result card learns which
// way it went. Ports: "input" -> "goodOutput" | "badOutput".
class ChanceNode : public BaseConditionNode {
  public:
    int goodChance = 0;  // percent
    core::StatType statType = core::StatType::None;
    PersonType personType = PersonType::ActivePerson;

    void Activate() override;
    bool LastRollWasGuaranteed() const { return lastRollWasGuaranteed_; }

  protected:
    bool LoadFields(const nlohmann::json& fields, std::string& error) override;

  private:
    int CurrentChance() const;
    bool lastRollWasGuaranteed_ = false;
};

// Hands on through one of its "randomOutputs N" ports, chosen uniformly (one per element of the
// randomOutputs list). Ports: "input" -> "randomOutputs N".
class RandomNode : public BaseNode {
  public:
    static constexpr const char* kRandomOutputs = "randomOutputs";
    int OutputsCount() const { return outputsCount_; }
    bool Load(const nlohmann::json& fields, std::string& error) override;
    void Activate() override;

  private:
    int outputsCount_ = 0;
};

// Waits for every incoming branch: hands on when it has been reached once through each connection of
// its input. Ports: "input" -> "output".
class WhenAllNode : public BaseNode {
  public:
    bool Load(const nlohmann::json& fields, std::string& error) override;
    void Initialize(std::shared_ptr<GraphActivePeopleContainer> graphActivePeopleContainer) override;
    void Reset() override;
    void Dispose() override;
    void Activate() override;

  private:
    int maxConnectionsCount_ = 0;
    int currentConnectionsCount_ = 0;
};

// Plays another graph (graphToActivate, its name) for the same person and hands on when it ends.
// Ports: "input" -> "output".
class TeleportNode : public BaseNode {
  public:
    // The graph asset's name (content/graphs/NAME.json).
    std::string graphToActivate;
    using GraphResolver = std::function<std::shared_ptr<BaseGraph>(const std::string& graphName)>;
    // Who finds a graph by name: the graph assets unless a test sets its own; an empty one restores them.
    static void SetGraphResolver(GraphResolver resolver);
    // The graph of that name as the node would play it; nullptr when there is none.
    static std::shared_ptr<BaseGraph> FindGraph(const std::string& graphName);

    bool Load(const nlohmann::json& fields, std::string& error) override;
    void Activate() override;
    void Dispose() override;

  private:
    // Disposes the inner graph, and frees it once nothing of it can still be running.
    void ReleaseGraph();

    std::shared_ptr<BaseGraph> activeGraph_;
};

// Ends the game in a lose with the authored loseReason; the run ends with it, and the node never hands on.
// Ports: "input".
class LoseNode : public BaseNode {
  public:
    std::string loseReason;
    using LoseHandler = std::function<void(const std::string& loseReason)>;
    // The lose execution; set by the daily-life subsystem.
    static void SetLoseHandler(LoseHandler handler);

    bool Load(const nlohmann::json& fields, std::string& error) override;
    void Activate() override;
};

// Waits delay seconds of game time, then ends. Ports: "input" -> "output".
class WaitDelayNode : public BaseNode {
  public:
    float delay = 0;
    bool Load(const nlohmann::json& fields, std::string& error) override;
    void Activate() override;
    void Reset() override;
    void Dispose() override;

  private:
    platform::TweenPtr wait_;
};

}  // namespace hw::events
