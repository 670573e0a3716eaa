#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "events/graph/BaseNode.h"
#include "events/localization/TextAreaInfo.h"
#include "events/nodes/AnswerData.h"
#include "events/nodes/ConfigType.h"
#include "events/nodes/NodePeople.h"
#include "events/popups/GraphResultPopup.h"

// The nodes that put a popup in front of the player and wait for the answer.
namespace hw::events {

class AnswerDataNode;

// Shared by the dialogue and event nodes: the question (textAreaInfo) and the answers, one "answersData N"
// port per element of the answersData list, each wired to an AnswerDataNode. A picked answer hands on
// to its answer node alone.
class BaseAnswersPopupNode : public BaseNode {
  public:
    static constexpr const char* kAnswersData = "answersData";

    events::TextAreaInfo textAreaInfo;
    int AnswersCount() const { return answersCount_; }

    // Position i is the answer node on the first connection of port i (null when it is not an answer
    // node), so positions stay equal to answer indexes.
    std::vector<AnswerDataNode*> CollectAnswerNodes() const;
    std::vector<AnswerData> BuildAnswers(const std::vector<AnswerDataNode*>& answerNodes) const;

  protected:
    bool LoadAnswers(const nlohmann::json& fields, std::string& error);
    std::string QuestionText() const;
    // Continues the event from the chosen answer; this node has then completed.
    void ActivateAnswer(const std::vector<AnswerDataNode*>& answerNodes, int index);

  private:
    int answersCount_ = 0;
};

// A question from a person of the run (personType) in the dialogue popup, with its name and portrait
// (isPhoneCall: as a call; the run's first popup rings). Hands on to the picked answer's node.
// Ports: "input" -> "answersData N".
class DialoguePopupNode : public BaseAnswersPopupNode {
  public:
    bool isPhoneCall = false;
    PersonType personType = PersonType::ActivePerson;

    bool Load(const nlohmann::json& fields, std::string& error) override;
    void Activate() override;
};

// A question in the event card, the active person's portrait beside it; hands on to the picked answer's
// node. Ports: "input" -> "answersData N".
class EventPopupNode : public BaseAnswersPopupNode {
  public:
    bool Load(const nlohmann::json& fields, std::string& error) override;
    void Activate() override;
};

// A person of the run (personType) speaks textAreaInfo in the monologue popup (isPhoneCall: as a call;
// the run's first popup rings); ends when the player taps it away. Ports: "input" -> "output".
class MonologuePopupNode : public BaseNode {
  public:
    events::TextAreaInfo textAreaInfo;
    bool isPhoneCall = true;
    PersonType personType = PersonType::ActivePerson;

    bool Load(const nlohmann::json& fields, std::string& error) override;
    void Activate() override;
};

// Shows the scene-transition cover and ends once it is shown (at once without one).
// Ports: "input" -> "output".
class StartSceneTransitionNode : public BaseNode {
  public:
    bool Load(const nlohmann::json& fields, std::string& error) override;
    void Activate() override;
};

// Hides the scene-transition cover and ends once it is hidden (at once without one).
// Ports: "input" -> "output".
class FinishSceneTransitionNode : public BaseNode {
  public:
    bool Load(const nlohmann::json& fields, std::string& error) override;
    void Activate() override;
};

// Asks for the notification permission (logged as skipped: no scene has a notification manager);
// ends at once. Ports: "input" -> "output".
class RequestNotificationPermissionNode : public BaseNode {
  public:
    bool Load(const nlohmann::json& fields, std::string& error) override;
    void Activate() override;
};

// The event's result for a person (personType): the changes of configType's reward table are applied,
// then the result card (textAreaInfo) shows the person's stats from the start of the run to now; ends once
// the card has closed (at once without it). Ports: "input" -> "output".
class GraphResultPopupNode : public BaseNode {
  public:
    PersonType personType = PersonType::ActivePerson;
    ConfigType configType = ConfigType::None;
    events::TextAreaInfo textAreaInfo;

    bool Load(const nlohmann::json& fields, std::string& error) override;
    void Initialize(std::shared_ptr<GraphActivePeopleContainer> graphActivePeopleContainer) override;
    void Activate() override;
    void Reset() override;
    void Dispose() override;

    // An extra line for the card, used by the next activation.
    const std::string& MessageToShow() const { return messageToShow_; }
    void SetMessageToShow(std::string message) { messageToShow_ = std::move(message); }

  private:
    void Clear();

    GraphResultPopup::PersonChangeData initData_;
    std::string messageToShow_;
    ui::BaseView::EventId closeId_{};
    GraphResultPopup* shownPopup_ = nullptr;
};

// The hot offer (useHardCurrency: for hardCurrencyPrice): the shop opens the offer's popup and the event
// goes on by whether it was taken. Without the shop the event goes on as if it was closed untaken.
// Ports: "input" -> "purchased" | "closed".
class HotOfferPopupNode : public BaseNode {
  public:
    static constexpr const char* kPurchasedPort = "purchased";
    static constexpr const char* kClosedPort = "closed";
    // Shows the offer; `done` hears once whether it was taken.
    using OfferHandler =
        std::function<void(bool useHardCurrency, int hardCurrencyPrice, std::function<void(bool)> done)>;

    bool useHardCurrency = false;
    int hardCurrencyPrice = 0;

    static void SetOfferHandler(OfferHandler handler);

    bool Load(const nlohmann::json& fields, std::string& error) override;
    void Activate() override;
    void Reset() override;
    void Dispose() override;

  private:
    // Ends the wait of an earlier activation: its answer is not heard any more.
    std::shared_ptr<bool> waiting_;
};

// Asks once per installation for a rating, with a reward of kRewardMoney: "IsRateUsShowed" is written
// before the popup shows, so a game that stops meanwhile does not ask again. Without the popup the event
// goes straight on and the question is kept for later. Ports: "input" -> "output".
class RateUsNode : public BaseNode {
  public:
    static constexpr const char* kShowedKey = "IsRateUsShowed";
    static constexpr std::int32_t kRewardMoney = 1500;

    bool Load(const nlohmann::json& fields, std::string& error) override;
    void Activate() override;
};

// The display name of a person: first name, a blank, surname.
std::string PersonDisplayName(const people::AllPersonData* person);

}  // namespace hw::events
