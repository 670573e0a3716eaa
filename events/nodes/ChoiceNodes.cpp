/*
 * Offers jobs or partners in the event popup and sends the run through the port of the picked
 * answer. Both popup nodes draw from a WorkRotation, which keeps its place between showings so
 * that a refresh brings other jobs. SelectWorkEventPopupNode receives its job lists from a
 * WorkTypesNode activated before it, while SelectPartnerEventPopupNode loads its own and sets them
 * in Initialize. Each showing offers two ordinary answers, one video answer and the refresh
 * answer, and the popup reports the pick by index.
 */
#include "events/nodes/ChoiceNodes.h"

#include <algorithm>

#include "core/localization/LocalizationUtils.h"
#include "events/GraphActivePeopleContainer.h"
#include "events/nodes/NodeFields.h"
#include "events/popups/EventPopup.h"
#include "people/household/PeopleNamesContainer.h"
#include "people/records/AllPeopleDataContainer.h"
#include "people/types/WorkNamesContainer.h"
#include "platform/graph/NodePort.h"
#include "platform/runtime/Log.h"
#include "progression/TrophyRoadWorksContainer.h"
#include "ui/popups/PopupManager.h"

namespace hw::events {

using core::WorkType;
using node_fields::Read;

namespace {

// The last of these is the video answer, and index 3, just past them, is the refresh answer.
constexpr int kOfferedCount = 3;
constexpr const char* kRefreshEntry = "answer_data_refresh";
constexpr const char* kRefreshFallback = "Refresh";

// Looks through everyone in the people store and stops at the first holder; without a store no job
// counts as held.
bool IsHeld(WorkType workType) {
    const people::AllPeopleDataContainer* store = people::AllPeopleDataContainer::Instance();
    if (store == nullptr) return false;
    for (int id : store->GetAllPeopleIds()) {
        auto container = store->GetPersonDataContainer(id);
        auto data = container ? container->AllPersonData() : nullptr;
        if (data && data->personWorkData && data->personWorkData->workType == workType) return true;
    }
    return false;
}

std::string WorkName(WorkType workType) {
    const people::WorkNamesContainer* names = people::WorkNamesContainer::Instance();
    std::string name = names ? names->GetFixedLocalizedWorkName(workType) : std::string();
    // Falls back to the enum name so that a missing translation does not leave the button blank.
    return name.empty() ? std::string(EnumName(workType)) : name;
}

// Shows the offered answers and the refresh answer in the event card; the event ends if it cannot show.
void ShowChoice(BaseNode& node, const char* nodeName, const events::TextAreaInfo& textAreaInfo,
                std::vector<AnswerData> answers, std::function<void(int)> onAnswer) {
    // Added last so that offered answers keep indices 0 to 2, which the callbacks use directly as
    // positions.
    answers.push_back(RefreshAnswer());
    ui::PopupManager* popups = ui::PopupManager::Instance();
    EventPopup* popup = popups != nullptr ? popups->ShowPopup<EventPopup>() : nullptr;
    if (popup == nullptr) {
        platform::Log::Error(std::string("[") + nodeName + "] no EventPopup to show");
        // With no popup no answer could ever arrive, so the run is abandoned rather than left
        // waiting.
        node.Abandon();
        return;
    }
    popup->Init(RolePersonId(node, PersonType::ActivePerson), textAreaInfo.GetText(RunOrEmpty(node)), answers,
                std::move(onAnswer));
}

}  // namespace

// Drops locked jobs and puts those nobody holds first, keeping the given order within both groups.
// For A, B, C, D with B locked and A held the result is C, D, A. Without the unlock container
// nothing is dropped.
std::vector<WorkType> OfferableWorkTypes(const std::vector<WorkType>& workTypes) {
    const progression::TrophyRoadWorksContainer* works = progression::TrophyRoadWorksContainer::Instance();
    std::vector<WorkType> free;
    std::vector<WorkType> held;
    for (WorkType workType : workTypes) {
        if (works != nullptr && !works->IsWorkUnlocked(workType)) continue;
        (IsHeld(workType) ? held : free).push_back(workType);
    }
    free.insert(free.end(), held.begin(), held.end());
    return free;
}

// Leaves both positions alone, so setting the lists again in the middle of a run does not restart
// the rotation; Clear does that.
void WorkRotation::SetWorks(const std::vector<WorkType>& workTypes,
                            const std::vector<WorkType>& rvWorkTypes) {
    unlockedWorkTypes_ = OfferableWorkTypes(workTypes);
    unlockedRvWorkTypes_ = OfferableWorkTypes(rvWorkTypes);
}

void WorkRotation::Clear() {
    workIndex_ = 0;
    workRvIndex_ = 0;
    unlockedWorkTypes_.clear();
    unlockedRvWorkTypes_.clear();
}

WorkType WorkRotation::Next(const std::vector<WorkType>& list, int& index) {
    if (list.empty()) return WorkType::None;
    // The modulo lets one showing run past the end of a short list: with a single job, indices 0
    // and 1 both give that job.
    const WorkType workType = list[static_cast<std::size_t>(index) % list.size()];
    ++index;
    return workType;
}

// Called after a showing, and restarts each list on its own. With three ordinary jobs the first
// showing takes positions 0 and 1, the second takes 2 and 0, and the index, now 4, returns to 0.
void WorkRotation::Wrap() {
    if (workIndex_ >= static_cast<int>(unlockedWorkTypes_.size())) workIndex_ = 0;
    if (workRvIndex_ >= static_cast<int>(unlockedRvWorkTypes_.size())) workRvIndex_ = 0;
}

// The ordinary list alone decides when both restart. With four ordinary jobs that is after two
// showings, wherever the video index stands; until then Next's modulo keeps the video index in
// range.
void WorkRotation::WrapTogether() {
    if (workIndex_ < static_cast<int>(unlockedWorkTypes_.size())) return;
    workIndex_ = 0;
    workRvIndex_ = 0;
}

AnswerData RefreshAnswer() {
    AnswerData refresh;
    refresh.text = core::LocalizationUtils::GetLocalizedText("UITable", kRefreshEntry);
    // A failed lookup may come back empty or as the entry key itself, and both get the fallback
    // text.
    if (refresh.text.empty() || refresh.text == kRefreshEntry) refresh.text = kRefreshFallback;
    refresh.isRv = true;
    return refresh;
}

bool SelectWorkEventPopupNode::Load(const nlohmann::json& fields, std::string& error) {
    AddInputPort(kInputPort);
    AddOutputPort(kRefreshAnswer);
    if (!Read(fields, "textAreaInfo", textAreaInfo, error) ||
        !Read(fields, kAllWorkAnswers, allWorkAnswers, error))
        return false;
    // Ports are added after the list is read because their number is its size; port i belongs to
    // allWorkAnswers[i].
    AddDynamicPorts(kAllWorkAnswers, static_cast<int>(allWorkAnswers.size()));
    return true;
}

void SelectWorkEventPopupNode::SetWorks(const std::vector<WorkType>& workTypes,
                                        const std::vector<WorkType>& rvWorkTypes) {
    rotation_.SetWorks(workTypes, rvWorkTypes);
}

void SelectWorkEventPopupNode::Activate() {
    // An empty list would leave answers that lead nowhere: the event ends here instead.
    if (!rotation_.HasWorks()) {
        platform::Log::Error("[SelectWorkEventPopupNode] no unlocked work type to offer");
        Abandon();
        return;
    }
    // Holds the job behind each button of this showing, so that OnAnswer can turn an index back
    // into a job.
    answerWorkTypes_.clear();
    std::vector<AnswerData> answers;
    for (int i = 0; i < kOfferedCount; ++i) {
        const bool isRv = i == kOfferedCount - 1;
        const WorkType workType = isRv ? rotation_.NextRvWork() : rotation_.NextWork();
        answerWorkTypes_.push_back(workType);
        AnswerData answer;
        answer.text = WorkName(workType);
        answer.isRv = isRv;
        answers.push_back(std::move(answer));
    }
    // Wrapping waits until all three jobs are drawn, so a restart affects the next showing and not
    // this one.
    rotation_.Wrap();
    ShowChoice(*this, "SelectWorkEventPopupNode", textAreaInfo, std::move(answers),
               [this](int index) { OnAnswer(index); });
}

void SelectWorkEventPopupNode::OnAnswer(int index) {
    // An index outside the offered jobs means refresh: with three offered, index 3 lands here.
    if (index < 0 || index >= static_cast<int>(answerWorkTypes_.size())) {
        Complete(kRefreshAnswer);
        return;
    }
    const WorkType workType = answerWorkTypes_[static_cast<std::size_t>(index)];
    if (auto person = RolePersonData(*this, PersonType::ActivePerson); person && person->personWorkData) {
        // The job is written before completing, so the nodes after this one already see it; the
        // level starts again from 0.
        person->personWorkData->workType = workType;
        person->personWorkData->workLevel = 0;
    }
    // The port follows the job's place in allWorkAnswers, not the button's: a job from button 0
    // listed at position 4 leaves through port 4. For a job listed twice the first place counts.
    auto it = std::find(allWorkAnswers.begin(), allWorkAnswers.end(), workType);
    if (it == allWorkAnswers.end()) {
        platform::Log::Error("[SelectWorkEventPopupNode] no answer port for " +
                             std::string(EnumName(workType)));
        Abandon();
        return;
    }
    Complete(DynamicPortName(kAllWorkAnswers, static_cast<int>(it - allWorkAnswers.begin())));
}

// Empties the job lists too, so SetWorks must run again before the next Activate has anything to
// offer.
void SelectWorkEventPopupNode::Reset() {
    rotation_.Clear();
    answerWorkTypes_.clear();
    BaseNode::Reset();
}

bool WorkTypesNode::Load(const nlohmann::json& fields, std::string& error) {
    AddInputPort(kInputPort);
    AddOutputPort(kOutputPort);
    return Read(fields, "workTypes", workTypes, error) && Read(fields, "rvWorkTypes", rvWorkTypes, error);
}

// Hands the lists over before completing, since completing may activate the popup node, which
// needs them. Only the first connected popup node receives them.
void WorkTypesNode::Activate() {
    if (platform::NodePort* port = GetOutputPort(kOutputPort)) {
        for (platform::NodePort* connected : port->GetConnections()) {
            auto* choice = dynamic_cast<SelectWorkEventPopupNode*>(connected ? connected->node() : nullptr);
            if (choice == nullptr) continue;
            choice->SetWorks(workTypes, rvWorkTypes);
            break;
        }
    }
    Complete(kOutputPort);
}

bool SelectPartnerEventPopupNode::Load(const nlohmann::json& fields, std::string& error) {
    AddInputPort(kInputPort);
    AddOutputPort(kRefreshOutput);
    if (!Read(fields, "textAreaInfo", textAreaInfo, error) ||
        !Read(fields, kGeneratedPeopleTypes, generatedPeopleTypes, error) ||
        !Read(fields, "workTypes", workTypes, error) || !Read(fields, "rvWorkTypes", rvWorkTypes, error))
        return false;
    // One port per candidate type, although a showing uses just the first three.
    AddDynamicPorts(kGeneratedPeopleTypes, static_cast<int>(generatedPeopleTypes.size()));
    return true;
}

void SelectPartnerEventPopupNode::Initialize(
    std::shared_ptr<GraphActivePeopleContainer> graphActivePeopleContainer) {
    BaseNode::Initialize(std::move(graphActivePeopleContainer));
    // Done at the start of a run, so jobs unlocked or taken during it do not change the lists.
    rotation_.SetWorks(workTypes, rvWorkTypes);
}

void SelectPartnerEventPopupNode::Activate() {
    // The loop below indexes the first three candidate types without a check, so fewer than three
    // must stop here.
    if (!rotation_.HasWorks() || generatedPeopleTypes.size() < static_cast<std::size_t>(kOfferedCount)) {
        platform::Log::Error(
            "[SelectPartnerEventPopupNode] needs three candidates and an unlocked work type");
        Abandon();
        return;
    }
    const people::PeopleNamesContainer* names = people::PeopleNamesContainer::Instance();
    std::vector<AnswerData> answers;
    for (int i = 0; i < kOfferedCount; ++i) {
        const bool isRv = i == kOfferedCount - 1;
        const WorkType workType = isRv ? rotation_.NextRvWork() : rotation_.NextWork();
        auto candidate = RolePersonData(*this, generatedPeopleTypes[static_cast<std::size_t>(i)]);
        std::string name;
        if (candidate && candidate->personMainData) {
            if (names != nullptr)
                candidate->personMainData->name = names->GetRandomName(candidate->personMainData->genderType);
            name = candidate->personMainData->name;
        }
        // Every candidate gets the job shown beside the name, before the player picks one.
        if (candidate && candidate->personWorkData) candidate->personWorkData->workType = workType;
        AnswerData answer;
        answer.text = name + ", " + WorkName(workType);
        answer.isRv = isRv;
        answers.push_back(std::move(answer));
    }
    // Jobs and video jobs restart as a pair here, unlike in the job popup.
    rotation_.WrapTogether();
    ShowChoice(*this, "SelectPartnerEventPopupNode", textAreaInfo, std::move(answers), [this](int index) {
        // Button order equals candidate order, so index 1 leaves through port 1; any index outside
        // 0 to 2 is a refresh.
        Complete(index >= 0 && index < kOfferedCount ? DynamicPortName(kGeneratedPeopleTypes, index)
                                                     : std::string(kRefreshOutput));
    });
}

void SelectPartnerEventPopupNode::Reset() {
    rotation_.Clear();
    BaseNode::Reset();
}

}  // namespace hw::events
