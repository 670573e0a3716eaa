#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/ui/UiQuery.h"

namespace hw::platform {

// Answers, frame after frame, whether a visible node shows a text (as a UiQuery listing does), and lists
// the UI again only when what changed since the last listing could change the answer: the shape of what
// is shown (CanvasRegistry), or, while the text is not shown, a label that now holds it; while it is
// shown, any label's text; and a label under a mask that holds the text moving into view or out of it.
// While no label that a listing could show and no input field holds the text, it answers without one.
class TextWatch {
  public:
    bool Shows(std::string_view text);
    // How many listings it took so far.
    int listings() const { return listings_; }

  private:
    bool List(std::string_view text);
    bool MaskedMoved() const;
    // Whether a label that a listing could show, or an input field, holds the text (keeps holders_).
    bool Held();

    std::string text_;
    bool listed_ = false;
    bool shown_ = false;
    std::vector<MaskedLabel> masked_;  // those that hold the text, as the last listing saw them
    std::uint64_t shape_ = 0;
    std::uint64_t texts_ = 0;
    std::vector<const Text*> changed_;
    // The labels that hold the text, as of the text version holdersAt_ (none known while !holdersKnown_).
    std::vector<const Text*> holders_;
    std::uint64_t holdersAt_ = 0;
    bool holdersKnown_ = false;
    int listings_ = 0;
};

}  // namespace hw::platform
