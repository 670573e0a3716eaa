#include "platform/ui/TextWatch.h"

#include <algorithm>

#include "platform/ui/CanvasRegistry.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiQuery.h"

namespace hw::platform {

bool TextWatch::Shows(std::string_view text) {
    if (text != text_) {
        text_ = text;
        listed_ = false;
        holdersKnown_ = false;
    }
    // Every line of a listing shows a label's text or an input field's: while none that a listing could
    // show holds the text, none shows it, whatever else changed. The listing is then out of date, and
    // taken again once one does.
    if (!text_.empty() && !(listed_ && shown_) && !Held()) {
        listed_ = false;
        return false;
    }
    if (!listed_ || CanvasRegistry::ShapeVersion() != shape_ || MaskedMoved()) return List(text);
    if (CanvasRegistry::TextVersion() == texts_) return shown_;
    // Only labels changed. Every line shows some label's text, and the labels that did not change show
    // what they showed at the last listing, so a text not shown then appears only in a changed label.
    if (shown_ || !CanvasRegistry::TextsChangedSince(texts_, changed_)) return List(text);
    // A control whose label went blank shows its next label instead, which may be an unchanged one.
    for (const Text* label : changed_) {
        const std::string shown = label->VisibleText();
        if (shown.find(text_) != std::string::npos ||
            (shown.empty() && UiQuery::UnderControl(label->gameObject())))
            return List(text);
    }
    texts_ = CanvasRegistry::TextVersion();
    return false;
}

bool TextWatch::List(std::string_view text) {
    text_ = text;
    listed_ = true;
    shape_ = CanvasRegistry::ShapeVersion();
    texts_ = CanvasRegistry::TextVersion();
    ++listings_;
    shown_ = false;
    // A label under a mask can slide into or out of view with nothing else changing (a calendar rolling
    // up out of a button): those that hold the text are watched for it.
    for (const UiNodeInfo& node : UiQuery::VisibleTexts(text_, masked_)) {
        if (node.text.find(text_) != std::string::npos) {
            shown_ = true;
            break;
        }
    }
    return shown_;
}

bool TextWatch::Held() {
    if (holdersKnown_ && CanvasRegistry::TextsChangedSince(holdersAt_, changed_)) {
        CanvasRegistry::KeepHolding(text_, holders_);
        for (const Text* label : changed_)
            if (label->Shows(text_) && std::find(holders_.begin(), holders_.end(), label) == holders_.end())
                holders_.push_back(label);
    } else {
        CanvasRegistry::LabelsHolding(text_, holders_);
    }
    holdersKnown_ = true;
    holdersAt_ = CanvasRegistry::TextVersion();
    return CanvasRegistry::FieldHolds(text_) ||
           std::any_of(holders_.begin(), holders_.end(),
                       [](const Text* label) { return !UiQuery::Unlisted(*label); });
}

bool TextWatch::MaskedMoved() const {
    // Labels are destroyed only with a change of shape, which lists before this is asked.
    for (const auto& [label, seen] : masked_)
        if (UiQuery::InsideMasks(label->gameObject()) != seen) return true;
    return false;
}

}  // namespace hw::platform
