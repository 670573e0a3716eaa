#pragma once

namespace hw::platform {

// The rendering quality level the game chose (0 = cheapest). State only: the front ends draw placeholders.
class QualitySettings {
  public:
    static int GetQualityLevel() { return level_; }
    static void SetQualityLevel(int level) { level_ = level < 0 ? 0 : level; }

  private:
    static inline int level_ = 2;
};

}  // namespace hw::platform
