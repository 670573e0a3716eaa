#pragma once

#include <vector>

#include "core/model/WorkType.h"
#include "events/graph/BaseNode.h"
#include "events/localization/TextAreaInfo.h"
#include "events/nodes/AnswerData.h"
#include "events/nodes/NodePeople.h"

// The nodes that let the player choose a job or a partner from a rotation of work types.
namespace hw::events {

// The work types of the two lists the trophy road has unlocked, in order, with the types somebody in the
// family already holds moved to the back.
std::vector<core::WorkType> OfferableWorkTypes(const std::vector<core::WorkType>& workTypes);

// The rotation shared by the two choice nodes: a plain list and a video list, each read round.
class WorkRotation {
  public:
    void SetWorks(const std::vector<core::WorkType>& workTypes,
                  const std::vector<core::WorkType>& rvWorkTypes);
    void Clear();
    bool HasWorks() const { return !unlockedWorkTypes_.empty() && !unlockedRvWorkTypes_.empty(); }
    core::WorkType NextWork() { return Next(unlockedWorkTypes_, workIndex_); }
    core::WorkType NextRvWork() { return Next(unlockedRvWorkTypes_, workRvIndex_); }
    // An index that has reached its list's length starts again at the front.
    void Wrap();
    // Both lists start again at the front once the plain one has been read through.
    void WrapTogether();

  private:
    static core::WorkType Next(const std::vector<core::WorkType>& list, int& index);

    int workIndex_ = 0;
    int workRvIndex_ = 0;
    std::vector<core::WorkType> unlockedWorkTypes_;
    std::vector<core::WorkType> unlockedRvWorkTypes_;
};

// The fourth answer of both choices: another set, after a video.
AnswerData RefreshAnswer();

// A job choice in the event card (textAreaInfo): two jobs from the plain list and one from the video list
// of the WorkTypesNode before it, offered in turn, and a fourth answer for another set after a video.
// The picked job becomes the active person's at level 0, and the node hands on through the port of that
// job in allWorkAnswers. Ports: "input" -> "allWorkAnswers N" | "refreshAnswer".
class SelectWorkEventPopupNode : public BaseNode {
  public:
    static constexpr const char* kAllWorkAnswers = "allWorkAnswers";
    static constexpr const char* kRefreshAnswer = "refreshAnswer";

    events::TextAreaInfo textAreaInfo;
    std::vector<core::WorkType> allWorkAnswers;

    bool Load(const nlohmann::json& fields, std::string& error) override;
    void Activate() override;
    void Reset() override;
    // This run's lists, from the work-types node before it.
    void SetWorks(const std::vector<core::WorkType>& workTypes,
                  const std::vector<core::WorkType>& rvWorkTypes);

  private:
    void OnAnswer(int index);

    WorkRotation rotation_;
    std::vector<core::WorkType> answerWorkTypes_;
};

// Hands its two lists (workTypes, rvWorkTypes: job numbers) to the first job choice wired after it.
// Ports: "input" -> "output".
class WorkTypesNode : public BaseNode {
  public:
    std::vector<core::WorkType> workTypes;
    std::vector<core::WorkType> rvWorkTypes;

    bool Load(const nlohmann::json& fields, std::string& error) override;
    void Activate() override;
};

// A partner choice in the event card (textAreaInfo): the three generated people of generatedPeopleTypes,
// each given a new name and a job from workTypes (the third from rvWorkTypes, after a video), and a fourth
// answer for another set. Hands on through the picked person's port. Ports: "input" ->
// "generatedPeopleTypes N" | "refreshOutput".
class SelectPartnerEventPopupNode : public BaseNode {
  public:
    static constexpr const char* kGeneratedPeopleTypes = "generatedPeopleTypes";
    static constexpr const char* kRefreshOutput = "refreshOutput";

    events::TextAreaInfo textAreaInfo;
    std::vector<PersonType> generatedPeopleTypes;
    std::vector<core::WorkType> workTypes;
    std::vector<core::WorkType> rvWorkTypes;

    bool Load(const nlohmann::json& fields, std::string& error) override;
    void Initialize(std::shared_ptr<GraphActivePeopleContainer> graphActivePeopleContainer) override;
    void Activate() override;
    void Reset() override;

  private:
    WorkRotation rotation_;
};

}  // namespace hw::events
