#include "platform/ui/TextWatch.h"

#include "platform/ui/CanvasRegistry.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiQuery.h"

namespace hw::platform {

bool TextWatch::Shows(std::string_view text) {
    if (!listed_ || text != text_ || CanvasRegistry::ShapeVersion() != shape_) return List(text);
    if (CanvasRegistry::TextVersion() == texts_) return shown_;
    // Only labels changed. Every line shows some label's text, and the labels that did not change show
    // what they showed at the last listing, so a text not shown then appears only in a changed label.
    if (shown_ || !CanvasRegistry::TextsChangedSince(texts_, changed_)) return List(text);
    for (const Text* label : changed_)
        if (label->VisibleText().find(text_) != std::string::npos) return List(text);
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
    for (const UiNodeInfo& node : UiQuery::VisibleNodes(UiQuery::Detail::TextsOnly)) {
        if (node.text.find(text_) != std::string::npos) {
            shown_ = true;
            break;
        }
    }
    return shown_;
}

}  // namespace hw::platform
