#pragma once

namespace hw::life {

// The optional second contract of a HUD flow service that may be interrupted by a more urgent one.
class IPauseHudFlowService {
  public:
    virtual ~IPauseHudFlowService() = default;

    virtual bool CanPause() const = 0;
    // Stops the running work without calling the completion callback it was given; the service raises
    // IsReady again when it wants to continue and continues on its next Run.
    virtual void Pause() = 0;
};

}  // namespace hw::life
