/*
 * Binds a text label to a string-table entry: the text is written at once, then a subscription
 * rewrites it on later changes.
 */
#include "progression/goals/LocalizedLabel.h"

#include "platform/ui/Text.h"

namespace hw::progression {

void LocalizedLabel::Bind(platform::Text* label, std::string table, std::string entry,
                          std::vector<platform::SmartValue> arguments) {
    // Comes before the null check, so binding a null label still unbinds.
    watch_.Dispose();
    if (!label) return;
    string_ = platform::LocalizedString(std::move(table), std::move(entry));
    if (!arguments.empty()) string_.SetArguments(std::move(arguments));
    label->SetText(string_.GetLocalizedString());
    watch_ = string_.OnStringChanged([label](const std::string& text) { label->SetText(text); });
}

}  // namespace hw::progression
