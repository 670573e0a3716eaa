#pragma once

namespace hw::core {

// The wedding milestone the hot offer waits for. The story goals report a married member of the house;
// the shop keeps the milestone.
class IWeddingProgress {
  public:
    virtual ~IWeddingProgress() = default;
    virtual void SetWeddingDone(bool value) = 0;
};

}  // namespace hw::core
