#pragma once

namespace hw::debug {

class CheatsActivator;
class CheatsController;
class PrefsConfigManager;

// The developer panel's objects in the current scene: the hidden opener in the screen's top corners and
// the panel (hidden until opened) over everything else.
struct DebugPanel {
    CheatsActivator* activator = nullptr;
    CheatsController* controller = nullptr;
    PrefsConfigManager* snapshots = nullptr;
};

class DebugPanelBuilder {
  public:
    static DebugPanel Build();
};

}  // namespace hw::debug
