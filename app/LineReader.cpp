/*
 * Splits appended chunks at newlines, carrying an unfinished line in partial_ from one Append to
 * the next and queueing finished ones in ready_ for Next. A last line without a newline comes out
 * only after Finish.
 */
#include "app/LineReader.h"

namespace hw::app {

void LineReader::Append(std::string_view bytes) {
    while (!bytes.empty()) {
        const std::size_t nl = bytes.find('\n');
        const std::string_view piece = bytes.substr(0, nl);
        if (!dropping_) {
            // partial_ never outgrows max_, so this cannot wrap. With max_ 4, "abcdef\n" queues
            // "abcd" as too long and drops "ef", while "abcd\n" just fits.
            const std::size_t room = max_ - partial_.size();
            if (piece.size() > room) {
                partial_.append(piece.substr(0, room));
                ready_.push_back({std::move(partial_), true});
                partial_.clear();
                dropping_ = true;
            } else {
                partial_.append(piece);
            }
        }
        if (nl == std::string_view::npos) return;
        bytes.remove_prefix(nl + 1);
        if (!dropping_) {
            ready_.push_back({std::move(partial_), false});
            partial_.clear();
        }
        // The newline ends an overlong line too, so the next one is kept again.
        dropping_ = false;
    }
}

void LineReader::Finish() {
    if (!dropping_ && !partial_.empty()) ready_.push_back({std::move(partial_), false});
    partial_.clear();
    dropping_ = false;
}

bool LineReader::Next(std::string& line, bool& tooLong) {
    if (ready_.empty()) return false;
    line = std::move(ready_.front().text);
    tooLong = ready_.front().tooLong;
    ready_.pop_front();
    return true;
}

}  // namespace hw::app
