#pragma once

#include "platform/runtime/IScopeModule.h"

namespace hw::farm {

// The farm scope's modules of the fields and the barn.

// World taps: the dispatcher and the handlers of plots and the barn.
class FarmClickModule final : public platform::IScopeModule {
  public:
    void Configure(platform::ContainerBuilder& builder) override;
};

// The plot menu, its four actions and what they show.
class PlotActionsModule final : public platform::IScopeModule {
  public:
    void Configure(platform::ContainerBuilder& builder) override;
};

// Planting (the seed popup) and the grow-timer skip.
class GrowObjectsModule final : public platform::IScopeModule {
  public:
    void Configure(platform::ContainerBuilder& builder) override;
};

// The barn: its crops, its widget and counter.
class StorageModule final : public platform::IScopeModule {
  public:
    void Configure(platform::ContainerBuilder& builder) override;
};

// Opening locked plots: bought, granted by the trophy road, or by an expansion.
class BuyPlotModule final : public platform::IScopeModule {
  public:
    void Configure(platform::ContainerBuilder& builder) override;
};

// The field expansions' popups and HUD buttons.
class FieldOffersModule final : public platform::IScopeModule {
  public:
    void Configure(platform::ContainerBuilder& builder) override;
};

}  // namespace hw::farm
