#pragma once

namespace hw::debug {

class CheatsActivator;
class CheatsController;
class FarmCheatsController;
class PrefsConfigManager;

// The developer panel's objects in the current scene: the hidden opener in the screen's top corners and
// the panel (hidden until opened) over everything else.
struct DebugPanel {
    CheatsActivator* activator = nullptr;
    CheatsController* controller = nullptr;
    PrefsConfigManager* snapshots = nullptr;
};

// The farm's smaller panel: no opener of its own, its open button shown from the start.
struct FarmDebugPanel {
    CheatsController* controller = nullptr;
    FarmCheatsController* farm = nullptr;
};

class DebugPanelBuilder {
  public:
    static DebugPanel Build();
    static FarmDebugPanel BuildFarm();
};

}  // namespace hw::debug
