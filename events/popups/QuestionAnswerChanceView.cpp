/*
 * Fills the chance badge and switches its colours and backgrounds. SetData writes the real chance
 * and the stat icon; SetRvAvailable then replaces the text with 100%, so it is meant for video
 * answers and has to run after SetData, as QuestionAnswerButtonView::Init does.
 */
#include "events/popups/QuestionAnswerChanceView.h"

#include "platform/engine/GameObject.h"
#include "platform/runtime/TextFormat.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace hw::events {

namespace {

// Sprite keys of the stat icons; the reward-track settings own the real ones.
const char* StatSprite(core::StatType statType) {
    // There is no default case, so compilers that check enum switches can point out a new stat
    // that has no icon key.
    switch (statType) {
        case core::StatType::Health:
            return "stat_health";
        case core::StatType::Happiness:
            return "stat_happiness";
        case core::StatType::Intellect:
            return "stat_intellect";
        case core::StatType::HardCurrency:
            return "stat_hard_currency";
        case core::StatType::Tickets:
            return "stat_tickets";
        case core::StatType::None:
            break;
    }
    return "";
}

void SetShown(platform::Image* image, bool shown) {
    if (image != nullptr) image->gameObject().SetActive(shown);
}

}  // namespace

void QuestionAnswerChanceView::SetData(const ChanceAnswerData& chanceAnswerData) {
    if (chanceLabel != nullptr) {
        chanceLabel->SetText(platform::Format("{0}%", chanceAnswerData.chance));
        chanceLabel->SetColor(chanceColor);
    }
    if (statImage != nullptr) {
        // With no deciding stat the icon is hidden and its sprite left alone, so StatSprite is not
        // asked about None.
        const bool hasStat = chanceAnswerData.statType != core::StatType::None;
        statImage->gameObject().SetActive(hasStat);
        if (hasStat) statImage->SetSprite(StatSprite(chanceAnswerData.statType));
    }
}

void QuestionAnswerChanceView::SetActivity(bool isActive) {
    gameObject().SetActive(isActive);
}

void QuestionAnswerChanceView::SetRvAvailable(bool rvAvailable) {
    if (chanceLabel != nullptr) {
        chanceLabel->SetText("100%");
        chanceLabel->SetColor(rvAvailable ? chanceColor : noRvChanceColor);
    }
    SetShown(chanceBackground, rvAvailable);
    // The two backgrounds are always switched to opposite states, so one never covers the other.
    SetShown(noRvChanceBackground, !rvAvailable);
}

}  // namespace hw::events
