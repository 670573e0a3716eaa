#pragma once

namespace hw::work {

// A task running on a person in the house: the person at a work spot with the timer over them. The work
// tasks keep the time; the run shows it. Destroying the run takes the timer away.
class IWorkTaskRun {
  public:
    virtual ~IWorkTaskRun() = default;
    // After every frame: the run's whole and remaining seconds.
    virtual void Refresh(double duration, double remaining) = 0;
    // The task is done or skipped: the person leaves the spot with a happy animation.
    virtual void End() = 0;
    // The person is at the work spot now (not called away, for example, by a scripted event).
    virtual bool IsPersonWorking() const = 0;
    // The seconds the spot has left, as the last refresh gave them.
    virtual double SpotRemainDuration() const = 0;
    // The person was tapped while at work: the timer bounces.
    virtual void GiveTimerFeedBack() = 0;
};

}  // namespace hw::work
