#pragma once

#include <string>

#include "debug/OverlayBox.h"
#include "platform/engine/Component.h"

namespace hw::debug {

// How many furniture skin-material groups the asset service holds, in total and per house; shown while
// the component is enabled, rebuilt once a second of engine time (a held game clock holds it too).
class AddressableMemoryOverlay final : public platform::Component {
  public:
    static constexpr double kRebuildSeconds = 1;

    // Authored.
    OverlayBox overlay;

    void BuildText();
    const std::string& StatsText() const { return statsText_; }
    int LineCount() const { return lineCount_; }
    // The box's height for a font size and a line count: a line and a half per line, one line spare.
    static float BoxHeight(int fontSize, int lineCount);

  protected:
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

  private:
    void Draw();

    std::string statsText_;
    int lineCount_ = 1;
    double lastUpdate_ = 0;
    platform::Vector2 drawnScreen_;
    int drawnLineCount_ = 0;
};

}  // namespace hw::debug
