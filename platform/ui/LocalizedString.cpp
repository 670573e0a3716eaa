/*
 * Keeps a table name, an entry name and arguments in a state shared by all copies, and asks
 * LocalizationSettings for the text on each read, so no text is stored here. The setters change
 * the shared state and then call RefreshString, which pushes the new text to subscribers.
 * Subscribers also hear locale changes, which come straight from the settings.
 */
#include "platform/ui/LocalizedString.h"

#include "platform/ui/LocalizationSettings.h"

namespace hw::platform {

struct LocalizedString::State {
    std::string table;
    std::string entry;
    std::vector<SmartValue> arguments;
    Subject<std::string> changed;

    // Lives in the state so that subscriptions and deferred arguments can render with just the
    // state in hand, after the LocalizedString they came from is gone.
    std::string Render() const {
        if (table.empty() || entry.empty()) return {};
        return LocalizationSettings::Instance().GetLocalizedString(table, entry, arguments);
    }
};

LocalizedString::LocalizedString() : state_(std::make_shared<State>()) {}

LocalizedString::LocalizedString(std::string table, std::string entry) : LocalizedString() {
    state_->table = std::move(table);
    state_->entry = std::move(entry);
}

const std::string& LocalizedString::TableReference() const {
    return state_->table;
}

const std::string& LocalizedString::TableEntryReference() const {
    return state_->entry;
}

void LocalizedString::SetReference(std::string table, std::string entry) {
    state_->table = std::move(table);
    state_->entry = std::move(entry);
    RefreshString();
}

bool LocalizedString::IsEmpty() const {
    return state_->table.empty() || state_->entry.empty();
}

const std::vector<SmartValue>& LocalizedString::Arguments() const {
    return state_->arguments;
}

void LocalizedString::SetArguments(std::vector<SmartValue> arguments) {
    state_->arguments = std::move(arguments);
    RefreshString();
}

std::string LocalizedString::GetLocalizedString() const {
    return state_->Render();
}

// These arguments replace the stored ones for this call; the stored ones stay as they are.
std::string LocalizedString::GetLocalizedString(const std::vector<SmartValue>& arguments) const {
    if (IsEmpty()) return {};
    return LocalizationSettings::Instance().GetLocalizedString(state_->table, state_->entry, arguments);
}

LocalizationOperation<std::string> LocalizedString::GetLocalizedStringAsync() const {
    if (IsEmpty()) return LocalizationOperation<std::string>::Completed({});
    return LocalizationSettings::Instance().GetLocalizedStringAsync(state_->table, state_->entry,
                                                                    state_->arguments);
}

Observable<std::string> LocalizedString::StringChanged() const {
    // The subscriber keeps the state alive, as a handler keeps the object it was added to.
    std::shared_ptr<State> state = state_;
    Observable<std::string> onLocale = LocalizationSettings::Instance().SelectedLocaleChanged().Select(
        [state](const Locale&) { return state->Render(); });
    // Locale changes are rendered on the way through, while the state's own subject carries text
    // that RefreshString has already rendered.
    return Observables::Merge(onLocale, state->changed.AsObservable());
}

Subscription LocalizedString::OnStringChanged(std::function<void(const std::string&)> handler) const {
    return StringChanged().Subscribe(std::move(handler));
}

void LocalizedString::RefreshString() const {
    // Without subscribers the text is not rendered, which spares a table read and a possible
    // missing entry warning for a text nobody receives.
    if (!state_->changed.HasObservers()) return;
    state_->changed.OnNext(state_->Render());
}

SmartValue LocalizedString::AsArgument() const {
    // Held weakly because arguments live inside a state: two strings that were arguments of each
    // other would otherwise own each other and never be freed. Once the last owner is gone the
    // argument reads as "".
    std::weak_ptr<State> weak = state_;
    return SmartValue::Deferred([weak] {
        auto state = weak.lock();
        return state ? state->Render() : std::string();
    });
}

}  // namespace hw::platform
