/*
 * Types a text out by raising the label's visible character limit in a coroutine. Starting,
 * finishing early, disabling and destroying all go through StopReveal, so at most one reveal is
 * current. routine_ holds its cancellation source and is set only while a reveal runs.
 */
#include "ui/views/TextShowable.h"

#include <climits>

#include "core/localization/LocalizedStringExtensions.h"
#include "platform/ui/LocalizedString.h"
#include "platform/ui/Text.h"
#include "platform/runtime/Utf8.h"

namespace hw::ui {

void TextShowable::ShowText(std::string fulltext, Callback callback) {
    StopReveal();
    fullText_ = std::move(fulltext);
    action_ = std::move(callback);
    routine_.emplace();
    Reveal(routine_->Token()).Forget();
}

void TextShowable::ShowText(const platform::LocalizedString& fulltext, Callback callback) {
    ShowText(core::LocalizedStringExtensions::GetFixedLocalizedString(fulltext), std::move(callback));
}

void TextShowable::QuickShowing() {
    StopReveal();
    if (text) text->SetMaxVisibleCharacters(INT_MAX);
    if (action_) {
        // The callback may call ShowText, which replaces action_, so a copy is run.
        auto action = action_;
        action();
    }
}

void TextShowable::OnEnable() {
    // No callback is passed, so this also clears one stored earlier.
    if (playOnAwake && text) ShowText(text->text());
}

void TextShowable::OnDisable() {
    StopReveal();
}

void TextShowable::OnDestroy() {
    StopReveal();
}

void TextShowable::StopReveal() {
    if (!routine_) return;
    routine_->Cancel();
    routine_.reset();
}

platform::Task<> TextShowable::Reveal(platform::CancellationToken token) {
    const int count = platform::Utf8::Count(fullText_);
    if (text) {
        text->SetText(fullText_);
        text->ForceMeshUpdate();
    }
    if (count > 0) {
        const double interval = 1.0 / count;
        // Counts from 0 to count inclusive, so 20 characters give 21 waits of 0.05 seconds, 1.05
        // in all. The last wait leaves the full text in view before the callback.
        for (int i = 0; i <= count; ++i) {
            if (text) text->SetMaxVisibleCharacters(i);
            co_await platform::Delay(interval, platform::DelayType::Scaled, token);
        }
    } else if (text) {
        text->SetMaxVisibleCharacters(0);
    }
    // Cleared before the callback, which then sees IsRevealing as false; clearing afterwards would
    // drop a reveal that the callback had just started.
    routine_.reset();
    if (action_) {
        auto action = action_;
        action();
    }
}

}  // namespace hw::ui
