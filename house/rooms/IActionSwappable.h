#pragma once

namespace hw::platform {
class Component;
}

namespace hw::house {

// A live action on an interactive spot. When its piece changes model the spot stays, and each of its
// actions takes over what the new model's action at the same place moves (the chair of a sit-down).
class IActionSwappable {
  public:
    virtual ~IActionSwappable() = default;
    // other: the new model's action; false when it holds nothing to take over.
    virtual bool TryCopyFrom(platform::Component* other) = 0;
};

}  // namespace hw::house
