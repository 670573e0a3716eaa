/*
 * Runs the event nodes that put something in front of the player and wait for a reply. Load
 * declares the ports and reads the authored fields; Activate starts the popup and returns while it
 * is still open, and the callback it left behind later moves the run on through Complete or
 * ActivateAnswer. When no popup can be had, the dialogue, event and monologue nodes abandon the
 * run, while the other nodes go on through a port. Dialogue and monologue share the run's node
 * counter, and all hot offer nodes share one handler.
 */
#include "events/nodes/PopupNodes.h"

#include "events/GraphActivePeopleContainer.h"
#include "events/nodes/AnswerNodes.h"
#include "events/nodes/ConfigApplicator.h"
#include "events/nodes/ConfigsContainer.h"
#include "events/nodes/NodeFields.h"
#include "events/popups/DialoguePopup.h"
#include "events/popups/EventPopup.h"
#include "events/popups/GraphResultPopup.h"
#include "events/popups/MonologuePopup.h"
#include "events/popups/RateUsPopup.h"
#include "people/records/PersonStatsData.h"
#include "platform/graph/NodePort.h"
#include "platform/runtime/Log.h"
#include "platform/runtime/Preferences.h"
#include "services/analytics/AnalyticsController.h"
#include "services/notifications/NotificationManager.h"
#include "ui/popups/PopupManager.h"
#include "ui/popups/ScenesTransitionPopup.h"

namespace hw::events {

using node_fields::Read;

namespace {

// The run's first dialogue or monologue plays the phone ring.
bool TakeIsFirstPopup(const BaseNode& node) {
    // This just reads the counter, so it has to be called before AdvanceNodeCounter in the same
    // activation. Without a container the answer is false and the popup is not treated as the
    // first.
    GraphActivePeopleContainer* container = node.ActivePeopleContainer();
    if (container == nullptr) return false;
    const bool isFirst = container->ActiveGraphData().nodeCounter == 0;
    return isFirst;
}

// Called after the popup's Init by the dialogue and monologue nodes. EventPopupNode neither reads
// nor advances the counter, so an event card shown earlier does not by itself take the first ring
// away from a later dialogue.
void AdvanceNodeCounter(const BaseNode& node) {
    if (GraphActivePeopleContainer* container = node.ActivePeopleContainer()) container->UpdateNodeCounter();
}

}  // namespace

std::string PersonDisplayName(const people::AllPersonData* person) {
    // A missing person or missing main data gives an empty name instead of failing, so a popup can
    // still open for a role that nobody fills.
    if (person == nullptr || !person->personMainData) return {};
    return person->personMainData->FullName();
}

bool BaseAnswersPopupNode::LoadAnswers(const nlohmann::json& fields, std::string& error) {
    AddInputPort(kInputPort);
    if (!Read(fields, "textAreaInfo", textAreaInfo, error)) return false;
    // The list's length has to be known before the ports are added, because one port is made per
    // element. The elements themselves are not read here; the answers come from the connected
    // nodes.
    if (!node_fields::ReadListLength(fields, kAnswersData, answersCount_, error)) return false;
    AddDynamicPorts(kAnswersData, answersCount_);
    return true;
}

std::string BaseAnswersPopupNode::QuestionText() const {
    return textAreaInfo.GetText(RunOrEmpty(*this));
}

// Uses the same kAnswersData key and index that LoadAnswers made the ports with. With three
// answers and port 1 unwired the result is node, null, node, so picking index 2 still reaches the
// third answer.
std::vector<AnswerDataNode*> BaseAnswersPopupNode::CollectAnswerNodes() const {
    std::vector<AnswerDataNode*> nodes;
    for (int i = 0; i < answersCount_; ++i) {
        platform::NodePort* port = GetOutputPort(DynamicPortName(kAnswersData, i));
        platform::NodePort* connected = port != nullptr ? port->GetConnection(0) : nullptr;
        // A dynamic_cast of null gives null, so a missing port, an unwired port and a node of
        // another type all end up as a null entry that keeps its place in the list.
        nodes.push_back(dynamic_cast<AnswerDataNode*>(connected != nullptr ? connected->node() : nullptr));
    }
    return nodes;
}

// Keeps one entry per node, with a default AnswerData for a null one. Dropping nulls would shift
// the later answers, and the index the popup reports would then pick the wrong node.
std::vector<AnswerData> BaseAnswersPopupNode::BuildAnswers(
    const std::vector<AnswerDataNode*>& answerNodes) const {
    std::vector<AnswerData> answers;
    answers.reserve(answerNodes.size());
    for (AnswerDataNode* node : answerNodes)
        answers.push_back(node != nullptr ? node->GetAnswerData() : AnswerData{});
    return answers;
}

void BaseAnswersPopupNode::ActivateAnswer(const std::vector<AnswerDataNode*>& answerNodes, int index) {
    // An index without an answer node hands on to nothing, so the run ends as stalled instead of hanging.
    const bool known = index >= 0 && index < static_cast<int>(answerNodes.size());
    CompleteTo(known ? answerNodes[static_cast<std::size_t>(index)] : nullptr);
}

bool DialoguePopupNode::Load(const nlohmann::json& fields, std::string& error) {
    return LoadAnswers(fields, error) && Read(fields, "isPhoneCall", isPhoneCall, error) &&
           Read(fields, "personType", personType, error);
}

void DialoguePopupNode::Activate() {
    // The nodes are collected once, and the same list serves both the texts shown and the pick, so
    // the index the popup hands back refers to exactly what was displayed.
    std::vector<AnswerDataNode*> answerNodes = CollectAnswerNodes();
    std::vector<AnswerData> answers = BuildAnswers(answerNodes);
    ui::PopupManager* popups = ui::PopupManager::Instance();
    DialoguePopup* popup = popups != nullptr ? popups->ShowPopup<DialoguePopup>() : nullptr;
    if (popup == nullptr) {
        platform::Log::Error("[DialoguePopupNode] no DialoguePopup to show");
        Abandon();
        return;
    }
    auto person = RolePersonData(*this, personType);
    // Read before AdvanceNodeCounter below; the other way round, the run's first dialogue would
    // find a counter already moved on.
    const bool isFirstPopup = TakeIsFirstPopup(*this);
    popup->Init(RolePersonId(*this, personType), PersonDisplayName(person.get()), isPhoneCall, isFirstPopup,
                QuestionText(), answers,
                [this, answerNodes](int index) { ActivateAnswer(answerNodes, index); });
    AdvanceNodeCounter(*this);
}

bool EventPopupNode::Load(const nlohmann::json& fields, std::string& error) {
    return LoadAnswers(fields, error);
}

void EventPopupNode::Activate() {
    std::vector<AnswerDataNode*> answerNodes = CollectAnswerNodes();
    std::vector<AnswerData> answers = BuildAnswers(answerNodes);
    ui::PopupManager* popups = ui::PopupManager::Instance();
    EventPopup* popup = popups != nullptr ? popups->ShowPopup<EventPopup>() : nullptr;
    if (popup == nullptr) {
        platform::Log::Error("[EventPopupNode] no EventPopup to show");
        Abandon();
        return;
    }
    // The callback holds its own copy of answerNodes, because the local list is gone by the time
    // the player answers. It holds the node by plain pointer, so the node has to outlive the open
    // popup.
    popup->Init(RolePersonId(*this, PersonType::ActivePerson), QuestionText(), answers,
                [this, answerNodes](int index) { ActivateAnswer(answerNodes, index); });
}

bool MonologuePopupNode::Load(const nlohmann::json& fields, std::string& error) {
    AddInputPort(kInputPort);
    AddOutputPort(kOutputPort);
    return Read(fields, "textAreaInfo", textAreaInfo, error) &&
           Read(fields, "isPhoneCall", isPhoneCall, error) && Read(fields, "personType", personType, error);
}

void MonologuePopupNode::Activate() {
    ui::PopupManager* popups = ui::PopupManager::Instance();
    MonologuePopup* popup = popups != nullptr ? popups->ShowPopup<MonologuePopup>() : nullptr;
    if (popup == nullptr) {
        platform::Log::Error("[MonologuePopupNode] no MonologuePopup to show");
        Abandon();
        return;
    }
    auto person = RolePersonData(*this, personType);
    const bool isFirstPopup = TakeIsFirstPopup(*this);
    popup->Init(RolePersonId(*this, personType), PersonDisplayName(person.get()), isPhoneCall, isFirstPopup,
                textAreaInfo.GetText(RunOrEmpty(*this)), [this] { Complete(kOutputPort); });
    AdvanceNodeCounter(*this);
}

bool StartSceneTransitionNode::Load(const nlohmann::json&, std::string&) {
    AddInputPort(kInputPort);
    AddOutputPort(kOutputPort);
    return true;
}

void StartSceneTransitionNode::Activate() {
    ui::PopupManager* popups = ui::PopupManager::Instance();
    auto* cover = popups != nullptr ? popups->GetPopup<ui::ScenesTransitionPopup>() : nullptr;
    if (cover == nullptr) {
        Complete(kOutputPort);
        return;
    }
    // The node completes from the callback and not right after the call, so the nodes that follow
    // start once the cover reports that it is shown.
    cover->Show(false, [this] { Complete(kOutputPort); });
}

bool FinishSceneTransitionNode::Load(const nlohmann::json&, std::string&) {
    AddInputPort(kInputPort);
    AddOutputPort(kOutputPort);
    return true;
}

void FinishSceneTransitionNode::Activate() {
    ui::PopupManager* popups = ui::PopupManager::Instance();
    auto* cover = popups != nullptr ? popups->GetPopup<ui::ScenesTransitionPopup>() : nullptr;
    if (cover == nullptr) {
        Complete(kOutputPort);
        return;
    }
    cover->Hide(false, [this] { Complete(kOutputPort); });
}

bool RequestNotificationPermissionNode::Load(const nlohmann::json&, std::string&) {
    AddInputPort(kInputPort);
    AddOutputPort(kOutputPort);
    return true;
}

void RequestNotificationPermissionNode::Activate() {
    services::NotificationManager* notifications = services::NotificationManager::Instance();
    if (notifications == nullptr) {
        platform::Log::Warning(
            "[Notifications] NotificationManager was not found. Skipping permission request.");
        services::AnalyticsController::StartPushNotifications();
        Complete(kOutputPort);
        return;
    }
    // Asks for the permission the first time; ready at once afterwards.
    notifications->Setup([this] {
        // Both paths start push notifications before completing, so analytics gets the call with
        // or without a manager, and before any later node runs.
        services::AnalyticsController::StartPushNotifications();
        Complete(kOutputPort);
    });
}

bool GraphResultPopupNode::Load(const nlohmann::json& fields, std::string& error) {
    AddInputPort(kInputPort);
    AddOutputPort(kOutputPort);
    return Read(fields, "personType", personType, error) && Read(fields, "configType", configType, error) &&
           Read(fields, "textAreaInfo", textAreaInfo, error);
}

namespace {

// Copies the three stats by value, so a snapshot taken earlier does not follow later changes to
// the person. Without a person or stats the default data is returned.
GraphResultPopup::PersonChangeData StatsOf(const people::AllPersonData* person) {
    GraphResultPopup::PersonChangeData data;
    if (person == nullptr || !person->personStatsData) return data;
    data.health = person->personStatsData->health;
    data.happiness = person->personStatsData->happiness;
    data.intellect = person->personStatsData->intellect;
    return data;
}

}  // namespace

void GraphResultPopupNode::Initialize(
    std::shared_ptr<GraphActivePeopleContainer> graphActivePeopleContainer) {
    // The base class takes the container first, since the role lookup on the next line goes
    // through this node.
    BaseNode::Initialize(std::move(graphActivePeopleContainer));
    // The "before" half of the card, taken at the start of the run so that changes made by earlier
    // nodes count too. With health 40 here and 55 when the node activates, the card is given 40
    // and 55.
    initData_ = StatsOf(RolePersonData(*this, personType).get());
}

void GraphResultPopupNode::Activate() {
    auto person = RolePersonData(*this, personType);
    // The rewards are applied before the current stats are read, so the card includes them. They
    // are also applied when no card can be shown, because the popup is looked up afterwards.
    if (configType != ConfigType::None && person)
        ConfigApplicator::ApplyConfig(*person,
                                      ConfigsContainer::Instance().GetConfig(configType).GetHouseData());
    const GraphResultPopup::PersonChangeData current = StatsOf(person.get());
    ui::PopupManager* popups = ui::PopupManager::Instance();
    GraphResultPopup* popup = popups != nullptr ? popups->ShowPopup<GraphResultPopup>() : nullptr;
    if (popup == nullptr) {
        // Without the card (a test without popups) the event goes straight on.
        Complete(kOutputPort);
        return;
    }
    shownPopup_ = popup;
    // Closing drops the subscription and forgets the popup before Complete, so that a Reset or
    // Dispose set off by completing finds nothing left to unsubscribe.
    closeId_ = popup->SubscribeOnClose([this] {
        if (shownPopup_ != nullptr) shownPopup_->UnsubscribeOnClose(closeId_);
        shownPopup_ = nullptr;
        Complete(kOutputPort);
    });
    // The extra line is used up by one card. A moved-from string has unspecified contents, so it
    // is cleared explicitly; when there was no card, the method has returned earlier and the line
    // is still kept.
    std::string message = std::move(messageToShow_);
    messageToShow_.clear();
    popup->Initialize(RolePersonId(*this, personType), textAreaInfo.GetText(RunOrEmpty(*this)), initData_,
                      current, message);
}

// Shared by Reset and Dispose. Unsubscribing keeps a card that is still open from completing a
// node whose run is over. The start snapshot goes too, so Initialize has to run again before the
// next activation.
void GraphResultPopupNode::Clear() {
    initData_ = {};
    messageToShow_.clear();
    if (shownPopup_ != nullptr) shownPopup_->UnsubscribeOnClose(closeId_);
    shownPopup_ = nullptr;
}

void GraphResultPopupNode::Reset() {
    BaseNode::Reset();
    Clear();
}

void GraphResultPopupNode::Dispose() {
    BaseNode::Dispose();
    Clear();
}

bool HotOfferPopupNode::Load(const nlohmann::json& fields, std::string& error) {
    AddInputPort(kInputPort);
    AddOutputPort(kPurchasedPort);
    AddOutputPort(kClosedPort);
    return Read(fields, "useHardCurrency", useHardCurrency, error) &&
           Read(fields, "hardCurrencyPrice", hardCurrencyPrice, error);
}

namespace {
// One handler for all nodes of this type. As a function-local static it is built on first use, so
// it can be set at any point of start-up; setting an empty one brings back the "closed" path.
HotOfferPopupNode::OfferHandler& HotOfferHandler() {
    static HotOfferPopupNode::OfferHandler handler;
    return handler;
}
}  // namespace

void HotOfferPopupNode::SetOfferHandler(OfferHandler handler) {
    HotOfferHandler() = std::move(handler);
}

void HotOfferPopupNode::Activate() {
    const OfferHandler& handler = HotOfferHandler();
    if (!handler) {
        Complete(kClosedPort);
        return;
    }
    // Each activation has its own flag, shared with its callback. If a first offer is still open
    // when a second starts, the first flag turns false and a late answer to it is dropped, while
    // the second is still heard.
    if (waiting_) *waiting_ = false;
    auto waiting = std::make_shared<bool>(true);
    // Stored before the handler is called, so an answer given during that very call already finds
    // its flag in place.
    waiting_ = waiting;
    handler(useHardCurrency, hardCurrencyPrice, [this, waiting](bool purchased) {
        // The flag is checked before the node is touched. The callback owns a share of it, so the
        // check still works after Reset or Dispose has let go of the node's share. Clearing it
        // next makes a second answer count for nothing.
        if (!*waiting) return;
        *waiting = false;
        Complete(purchased ? kPurchasedPort : kClosedPort);
    });
}

void HotOfferPopupNode::Reset() {
    if (waiting_) *waiting_ = false;
    waiting_.reset();
    BaseNode::Reset();
}

void HotOfferPopupNode::Dispose() {
    if (waiting_) *waiting_ = false;
    waiting_.reset();
    BaseNode::Dispose();
}

bool RateUsNode::Load(const nlohmann::json& fields, std::string& error) {
    (void)fields;
    (void)error;
    AddInputPort(kInputPort);
    AddOutputPort(kOutputPort);
    return true;
}

void RateUsNode::Activate() {
    platform::Preferences& prefs = platform::Preferences::Current();
    ui::PopupManager* popups = ui::PopupManager::Instance();
    RateUsPopup* popup = popups != nullptr ? popups->GetPopup<RateUsPopup>() : nullptr;
    // A key that was never written reads as 0, which means not asked yet. A missing popup leaves
    // here before the key is written.
    if (prefs.GetInt(kShowedKey, 0) == 1 || popup == nullptr) {
        Complete(kOutputPort);
        return;
    }
    prefs.SetInt(kShowedKey, 1);
    popup->Initialize(kRewardMoney, [this] { Complete(kOutputPort); });
}

}  // namespace hw::events
