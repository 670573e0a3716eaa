#pragma once

#include <memory>

#include "farm/fields/input/IWorldClickHandler.h"
#include "platform/engine/WeakRef.h"
#include "platform/runtime/Inject.h"

namespace hw::people {
class Person;
}
namespace hw::ui {
class MovePointFeedbackView;
}

namespace hw::farm {

class FarmPeopleRegistry;

// A tap on the farm's ground sends the household member there; a few seconds after arriving they go back
// to work. A spot they cannot reach shows the not-available marker and changes nothing.
class FarmPersonClickHandler final : public IWorldClickHandler {
  public:
    static constexpr float kReachDistance = 0.6f;

    using Inject = platform::Deps<FarmPeopleRegistry>;
    explicit FarmPersonClickHandler(std::shared_ptr<FarmPeopleRegistry> registry);
    ~FarmPersonClickHandler() override;

    ui::MovePointFeedbackView* movePointFeedbackView = nullptr;  // optional
    float aiResumeDelaySeconds = 3;

    int Priority() const override;
    bool TryHandleClick(platform::Camera& camera, const platform::Ray& ray) override;
    // Outlines the first person, as the start of the farm does.
    void Initialize();

  private:
    void Select(people::Person& person);
    static void ScheduleResume(const std::shared_ptr<int>& operationId, people::Person* person,
                               float delaySeconds);

    std::shared_ptr<FarmPeopleRegistry> registry_;
    platform::WeakRef<people::Person> lastSelectedPerson_;
    // Shared with a pending resume, which a later tap or the handler's end cancels by raising it.
    std::shared_ptr<int> resumeOperationId_ = std::make_shared<int>(0);
};

}  // namespace hw::farm
