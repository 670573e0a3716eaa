#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/runtime/Reactive.h"
#include "platform/ui/LocalizationOperation.h"
#include "platform/ui/SmartFormat.h"

namespace hw::platform {

// A reference to one entry of one string table, resolved in the selected locale by LocalizationSettings.
// Copies share one reference (as the game's objects share theirs): arguments set on a copy are seen by all.
//
//     LocalizedString price("UITable", "free_price");
//     label.SetText(price.GetLocalizedString());
//     Subscription s = price.OnStringChanged([&](const std::string& text) { label.SetText(text); });
class LocalizedString {
  public:
    LocalizedString();
    LocalizedString(std::string table, std::string entry);

    const std::string& TableReference() const;
    const std::string& TableEntryReference() const;
    // Points this reference (and its copies) at another entry; subscribers get the new text.
    void SetReference(std::string table, std::string entry);
    // No table or no entry set.
    bool IsEmpty() const;
    // The same reference object (not merely the same table and entry).
    bool SameAs(const LocalizedString& other) const { return state_ == other.state_; }

    // Smart-format arguments; with none, the entry's text is used as it is.
    const std::vector<SmartValue>& Arguments() const;
    void SetArguments(std::vector<SmartValue> arguments);

    // The text in the selected locale, falling back to "en" and then to the entry key; "" when empty.
    std::string GetLocalizedString() const;
    std::string GetLocalizedString(const std::vector<SmartValue>& arguments) const;
    LocalizationOperation<std::string> GetLocalizedStringAsync() const;

    // The new text whenever the selected locale changes, the reference or arguments are set, or
    // RefreshString() is called. Nothing is sent on subscribing.
    Observable<std::string> StringChanged() const;
    Subscription OnStringChanged(std::function<void(const std::string&)> handler) const;
    // Sends the current text to the subscribers (after a change to an argument's contents).
    void RefreshString() const;

    // This string as an argument of another one: its current text, read when that one is formatted.
    SmartValue AsArgument() const;

  private:
    struct State;
    std::shared_ptr<State> state_;
};

}  // namespace hw::platform

// JSON form of a reference, as content stores it: {"table": "UITable", "entry": "free_price"}.
namespace hw::platform {
template <class Visitor>
void HwJsonVisit(LocalizedString& value, Visitor&& visit) {
    std::string table = value.TableReference();
    std::string entry = value.TableEntryReference();
    visit("table", table);
    visit("entry", entry);
    if (table != value.TableReference() || entry != value.TableEntryReference())
        value.SetReference(std::move(table), std::move(entry));
}
template <class Visitor>
void HwJsonVisit(const LocalizedString& value, Visitor&& visit) {
    const std::string& table = value.TableReference();
    const std::string& entry = value.TableEntryReference();
    visit("table", table);
    visit("entry", entry);
}
}  // namespace hw::platform
