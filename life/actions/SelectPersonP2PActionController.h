#pragma once

#include <memory>

#include "life/actions/BaseCustomP2PActionController.h"

namespace hw::services {
class AnalyticsController;
}

namespace hw::life {

// The first entry of every person menu: the tapped person becomes the controlled one. Nobody moves, and
// no reward or action record follows.
class SelectPersonP2PActionController : public BaseCustomP2PActionController {
  public:
    SelectPersonP2PActionController(P2PActionSettings settings,
                                    std::shared_ptr<services::AnalyticsController> analytics);

    bool IsAvailable(const people::Person&, const people::Person&) const override { return true; }

  protected:
    Handle ActivateInternal(people::Person& objectPerson, people::Person& subjectPerson, Callback onStart,
                            Callback onEnd, bool isSimulation) override;
    void GetInteractiveObjectsToPerformAction(const people::Person&, house::InteractiveObject*& forSubject,
                                              house::InteractiveObject*& forObject) override {
        forSubject = nullptr;
        forObject = nullptr;
    }
    void MoveToActionPoint(people::Person&, people::Person&, platform::Transform*, Callback ready) override {
        if (ready) ready();
    }

  private:
    std::shared_ptr<services::AnalyticsController> analytics_;
};

}  // namespace hw::life
