#pragma once

#include "core/progression/IWeddingProgress.h"
#include "platform/runtime/Disposable.h"
#include "platform/runtime/ReactiveProperty.h"

namespace hw::shop {

// Whether the household has had its wedding ("WeddingDone"); any house after the first counts as one.
class WeddingProgressService final : public core::IWeddingProgress, public platform::IDisposable {
  public:
    static constexpr const char* kSaveKey = "WeddingDone";

    WeddingProgressService();
    ~WeddingProgressService() override;
    WeddingProgressService(const WeddingProgressService&) = delete;
    WeddingProgressService& operator=(const WeddingProgressService&) = delete;

    const platform::ReactiveProperty<bool>& IsWeddingDone() const { return isWeddingDone_; }
    // Stored with the preferences' next save, and only when it changes.
    void SetWeddingDone(bool value) override;
    void Dispose() override;

  private:
    platform::ReactiveProperty<bool> isWeddingDone_{false};
    platform::CompositeDisposable subscriptions_;
};

}  // namespace hw::shop
