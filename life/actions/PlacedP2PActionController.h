#pragma once

#include <algorithm>
#include <map>
#include <utility>
#include <vector>

#include "life/P2PActionsController.h"
#include "life/actions/BaseCustomP2PActionController.h"
#include "life/actions/InteractiveObjectsHolder.h"
#include "life/actions/P2PActionSetup.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/WeakRef.h"
#include "platform/runtime/Disposable.h"
#include "platform/runtime/Subject.h"

namespace hw::life {

// An action that takes a place of the house (a setup of kind TSetup): it follows the places as they appear
// and go, is offered while one of them is free, copies the chosen place's holder for the two people and
// marks the place's objects and the copy's as theirs until it ends.
template <class TSetup>
class PlacedP2PActionController : public BaseCustomP2PActionController {
  public:
    using BaseCustomP2PActionController::BaseCustomP2PActionController;
    ~PlacedP2PActionController() override {
        announcements_.Clear();
        for (auto& [subject, placement] : placements_)
            if (InteractiveObjectsHolder* copy = placement.copy.Get())
                platform::GameObject::Destroy(&copy->gameObject());
    }

    const std::vector<TSetup*>& Setups() const { return setups_; }

    bool IsAvailable(const people::Person& objectPerson, const people::Person& subjectPerson) const override {
        if (!BaseCustomP2PActionController::IsAvailable(objectPerson, subjectPerson)) return false;
        return std::any_of(setups_.begin(), setups_.end(), [this](const TSetup* setup) {
            return Usable(*setup) && setup->gameObject().activeInHierarchy() && setup->AreObjectsFree();
        });
    }

  protected:
    struct Placement {
        platform::WeakRef<InteractiveObjectsHolder> copy;
        TSetup* setup = nullptr;
    };

    // The streams of the kind's places.
    virtual platform::Subject<TSetup*>& Spawned(P2PActionsController& owner) = 0;
    virtual platform::Subject<TSetup*>& Despawned(P2PActionsController& owner) = 0;
    // The order places are tried in.
    virtual std::vector<TSetup*> Order() const { return setups_; }
    // Whether a place can serve at all (beyond its objects being free).
    virtual bool Usable(const TSetup& setup) const { return setup.interactiveObjectsHolder != nullptr; }
    // The list changed (a kind that keeps it sorted sorts it).
    virtual void SetupsChanged() {}

    void OnConstructed() override {
        P2PActionsController* owner = Owner();
        if (!owner) return;
        // Places already in the house, then those that come and go.
        for (TSetup* setup : platform::FindObjectsOfType<TSetup>()) setups_.push_back(setup);
        SetupsChanged();
        Spawned(*owner)
            .AsObservable()
            .Subscribe([this](TSetup* setup) {
                if (setup && std::find(setups_.begin(), setups_.end(), setup) == setups_.end())
                    setups_.push_back(setup);
                SetupsChanged();
            })
            .AddTo(announcements_);
        Despawned(*owner)
            .AsObservable()
            .Subscribe([this](TSetup* setup) { std::erase(setups_, setup); })
            .AddTo(announcements_);
    }

    bool TryPreparingAction(people::Person& objectPerson, people::Person& subjectPerson) override {
        TearDownAction(objectPerson, subjectPerson);
        for (TSetup* setup : Order()) {
            if (!Usable(*setup) || !setup->gameObject().activeInHierarchy() ||
                !setup->AreObjectsFree(&objectPerson, &subjectPerson))
                continue;
            InteractiveObjectsHolder& copy = setup->interactiveObjectsHolder->Copy();
            InteractiveObjectsHolder::Occupy(setup->InteractiveObjectsToCheckAvailability, objectPerson,
                                             subjectPerson, true);
            InteractiveObjectsHolder::Occupy(copy.FakeInteractiveObjects(), objectPerson, subjectPerson,
                                             true);
            placements_[&subjectPerson] =
                Placement{platform::WeakRef<InteractiveObjectsHolder>(&copy), setup};
            return true;
        }
        return false;
    }

    void TearDownAction(people::Person& objectPerson, people::Person& subjectPerson) override {
        auto found = placements_.find(&subjectPerson);
        if (found == placements_.end()) return;
        if (InteractiveObjectsHolder* copy = found->second.copy.Get()) {
            InteractiveObjectsHolder::Occupy(copy->FakeInteractiveObjects(), objectPerson, subjectPerson,
                                             false);
            platform::GameObject::Destroy(&copy->gameObject());
        }
        if (TSetup* setup = found->second.setup)
            InteractiveObjectsHolder::Occupy(setup->InteractiveObjectsToCheckAvailability, objectPerson,
                                             subjectPerson, false);
        placements_.erase(found);
    }

    // The subject's place and copy while its action runs, or nullptr.
    const Placement* PlacementOf(const people::Person& subjectPerson) const {
        auto found = placements_.find(&subjectPerson);
        return found == placements_.end() ? nullptr : &found->second;
    }
    std::vector<house::InteractiveObject*> SpotsOf(const people::Person& subjectPerson) const {
        const Placement* placement = PlacementOf(subjectPerson);
        InteractiveObjectsHolder* copy = placement ? placement->copy.Get() : nullptr;
        return copy ? copy->FakeInteractiveObjects() : std::vector<house::InteractiveObject*>{};
    }

    // Both walk (no teleport) to the move points of their spots' actions; ready once both are there.
    void WalkBothToSpots(people::Person& objectPerson, people::Person& subjectPerson, Callback ready) {
        house::InteractiveObject* forSubject = nullptr;
        house::InteractiveObject* forObject = nullptr;
        GetInteractiveObjectsToPerformAction(subjectPerson, forSubject, forObject);
        auto left = std::make_shared<int>(2);
        auto arrived = [left, ready = std::move(ready)] {
            if (--*left == 0 && ready) ready();
        };
        WalkToSpot(objectPerson, forObject, arrived);
        WalkToSpot(subjectPerson, forSubject, arrived);
    }

    std::vector<TSetup*> setups_;

  private:
    std::map<const people::Person*, Placement> placements_;
    platform::CompositeDisposable announcements_;
};

}  // namespace hw::life
