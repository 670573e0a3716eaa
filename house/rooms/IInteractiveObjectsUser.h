#pragma once

namespace hw::house {

class InteractiveObject;

// Something on a piece of furniture that names the piece's spots (the person-to-person set-ups). When the
// piece changes model, the new model's spots are replaced by the kept ones, and it is told.
class IInteractiveObjectsUser {
  public:
    virtual ~IInteractiveObjectsUser() = default;
    // replacement: the kept spot now at its place, or nullptr when the place is gone.
    virtual void ReplaceInteractiveObject(const InteractiveObject* replaced,
                                          InteractiveObject* replacement) = 0;
};

}  // namespace hw::house
