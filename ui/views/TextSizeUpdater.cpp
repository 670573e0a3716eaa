/*
 * Fits a label's width to its text. OnEnable subscribes to the text event shared by all labels,
 * OnTextChanged picks out changes of its own label and schedules Resize through a zero timer, and
 * Resize sets the size and rebuilds the layout. Disabling or destroying drops both the
 * subscription and a waiting timer.
 */
#include "ui/views/TextSizeUpdater.h"

#include <algorithm>

#include "platform/engine/GameObject.h"
#include "platform/engine/WeakRef.h"
#include "platform/runtime/Observables.h"
#include "platform/ui/LayoutRebuilder.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

namespace hw::ui {

TextSizeUpdater::TextSizeUpdater() {
    text = gameObject().GetComponent<platform::Text>();
}

TextSizeUpdater::~TextSizeUpdater() {
    StopListening();
    pending_.Dispose();
}

void TextSizeUpdater::OnEnable() {
    // Keeps a repeated enable from registering twice.
    StopListening();
    listener_ = platform::Text::textChanged().Add([this](platform::Text& label) { OnTextChanged(label); });
}

void TextSizeUpdater::OnDisable() {
    StopListening();
    pending_.Dispose();
}

void TextSizeUpdater::StopListening() {
    if (listener_ != 0) platform::Text::textChanged().Remove(listener_);
    // Zero marks that nothing is registered, which makes repeated calls harmless.
    listener_ = 0;
}

void TextSizeUpdater::OnTextChanged(platform::Text& label) {
    if (&label != text || label.text() == lastText_) return;
    lastText_ = label.text();
    // Replaces a timer still waiting, so several changes in a row lead to one resize.
    pending_.Dispose();
    // The label lays its new text out by the next frame.
    platform::WeakRef<TextSizeUpdater> self(this);
    pending_ = platform::Observables::Timer(0).Subscribe([self](platform::Unit) {
        if (TextSizeUpdater* updater = self.Get()) updater->Resize();
    });
}

void TextSizeUpdater::Resize() {
    pending_.Dispose();
    // A hidden or empty label keeps its last size.
    if (!text || !text->gameObject().activeInHierarchy() || text->characterCount() == 0) return;
    platform::RectTransform* rect = text->rectTransform();
    if (!rect) return;
    // With maxSize.x at 300, a preferred width of 180 stays 180 and 420 becomes 300; the height is
    // maxSize.y whatever the text.
    rect->SetSizeDelta({std::min(text->preferredWidth(), maxSize.x), maxSize.y});
    platform::LayoutRebuilder::ForceRebuildLayoutImmediate(*rect);
}

}  // namespace hw::ui
