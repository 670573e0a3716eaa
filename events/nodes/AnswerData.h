#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "core/model/StatType.h"
#include "events/GraphActivePeopleContainer.h"

namespace hw::events {

// What an answer's money badge stands for: a one-off amount or a change of hourly income.
enum class MoneyType : std::int32_t { Default = 0, Income = 1 };

struct ChanceAnswerData {
    int chance = 0;  // percent 0..100
    core::StatType statType = core::StatType::None;
    GraphActivePeopleContainer::PersonType personType = GraphActivePeopleContainer::PersonType::ActivePerson;
};

struct MoneyAnswerData {
    MoneyType moneyType = MoneyType::Default;
    int count = 0;  // negative for a cost
};

struct HardCurrencyAnswerData {
    int count = 0;  // the price
};

// The display record of one answer button. Picking the answer does the work in the nodes after it.
struct AnswerData {
    std::string text;
    bool isRv = false;  // taken only after a rewarded video (or a ticket, or hard currency in its place)
    std::optional<ChanceAnswerData> chanceAnswerData;
    std::optional<MoneyAnswerData> moneyAnswerData;
    std::optional<HardCurrencyAnswerData> hardCurrencyAnswerData;
};

}  // namespace hw::events
