/*
 * Shows what a plot's next speed level costs and gains, and sells that level for hard currency.
 * Setup must run once per show, because it stores the plot and fills the labels; the click
 * handlers are bound separately in OnViewCreated. Both Refresh and Buy look the next level up
 * afresh, so a purchase uses the plot's level at the click.
 */
#include "farm/fields/plots/PlotUpgradePopupController.h"

#include <cmath>

#include "core/economy/HardCurrencyController.h"
#include "core/economy/INotEnoughFlow.h"
#include "farm/fields/BindClick.h"
#include "farm/fields/FarmConfig.h"
#include "farm/fields/FarmTooltip.h"
#include "farm/fields/plots/PlotEntity.h"
#include "platform/runtime/TextFormat.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"

namespace hw::farm {

namespace {

// The plot's level doubles as the index of the next upgrade: level 0 gives levels[0], and with
// three levels configured, level 3 gives null, meaning fully upgraded. A negative level counts as
// 0.
const PlotUpgradeLevel* NextLevel(const PlotEntity& plot) {
    const auto& levels = FarmConfig::Instance().plotUpgradeLevels;
    const auto level = static_cast<std::size_t>(std::max(plot.Data().level, 0));
    return level < levels.size() ? &levels[level] : nullptr;
}

}  // namespace

PlotUpgradePopupController::PlotUpgradePopupController(
    std::shared_ptr<core::HardCurrencyController> hardCurrency,
    std::shared_ptr<core::INotEnoughFlow> notEnoughFlow)
    : hardCurrency_(std::move(hardCurrency)), notEnoughFlow_(std::move(notEnoughFlow)) {}

void PlotUpgradePopupController::OnViewCreated() {
    if (!View) return;
    BindClick(View->buyButton, [this] { Buy(); });
    BindClick(View->closeButton, [this] { Close(); });
}

void PlotUpgradePopupController::Setup(std::shared_ptr<PlotEntity> plot) {
    plot_ = plot;
    Refresh();
}

void PlotUpgradePopupController::Refresh() {
    auto plot = plot_.lock();
    const PlotUpgradeLevel* next = plot ? NextLevel(*plot) : nullptr;
    if (!View || !next) return;
    // Levels count from 0 in the data but from 1 on screen, so level 0 reads as 1 going to 2.
    if (View->levelLabel)
        View->levelLabel->SetText(FarmTooltip::Text("farm_upgrade_level")
                                      .GetLocalizedString({plot->Data().level + 1, plot->Data().level + 2}));
    if (View->speedLabel) {
        // A multiplier of 0.85 shows as 15. Rounding matters because the product can land just
        // under a whole number, which a plain cast would cut down by one.
        const auto faster = static_cast<std::int32_t>(std::lround((1.0 - next->growTimeMultiplier) * 100));
        View->speedLabel->SetText(FarmTooltip::Text("farm_upgrade_speed").GetLocalizedString({faster}));
    }
    if (View->priceLabel) View->priceLabel->SetText(std::to_string(next->hardCurrencyPrice));
}

void PlotUpgradePopupController::Buy() {
    auto plot = plot_.lock();
    const PlotUpgradeLevel* next = plot ? NextLevel(*plot) : nullptr;
    if (!next || !hardCurrency_) return Close();
    const std::int32_t price = next->hardCurrencyPrice;
    if (price > 0 && hardCurrency_->Amount().Value() < price) {
        if (notEnoughFlow_) notEnoughFlow_->CheckAndProcess(price, {});
        return;
    }
    // A price of 0 skips both the balance check and the spend. If the spend is refused, the level
    // stays and the popup remains open.
    if (price > 0 && !hardCurrency_->Spend(price, core::HardCurrencySource::PlotUpgrade, {}, false)) return;
    plot->PlotStateTransition().SetLevel(plot->Data().level + 1);
    Close();
}

}  // namespace hw::farm
