#pragma once

namespace hw::platform {

// Interfaces of entry points: objects a container creates right after it is built and drives while it
// lives. Initialize runs for every entry point first, then Start for every one, both in registration order.
class IInitializable {
  public:
    virtual ~IInitializable() = default;
    virtual void Initialize() = 0;
};

class IStartable {
  public:
    virtual ~IStartable() = default;
    virtual void Start() = 0;
};

// Called every frame in the frame loop's Update phase while the container lives.
class ITickable {
  public:
    virtual ~ITickable() = default;
    virtual void Tick() = 0;
};

// Called every frame in the frame loop's LateUpdate phase while the container lives.
class ILateTickable {
  public:
    virtual ~ILateTickable() = default;
    virtual void LateTick() = 0;
};

}  // namespace hw::platform
