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

// Hands its two lists to the first job choice wired after it.
class WorkTypesNode : public BaseNode {
  public:
    std::vector<core::WorkType> workTypes;
    std::vector<core::WorkType> rvWorkTypes;

    bool Load(const nlohmann::json& fields, std::string& error) override;
    void Activate() override;
};

// Three generated people, each with a new name and a job, to pick a partner from.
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
