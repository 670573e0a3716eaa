#pragma once

#include <cstddef>
#include <deque>
#include <string>
#include <string_view>

namespace hw::app {

// Cuts a byte stream (a script, the terminal) into lines of at most a fixed length. A longer line is
// handed back cut and marked as too long, and the rest of it is dropped, so what is held stays bounded.
class LineReader {
  public:
    explicit LineReader(std::size_t maxLineBytes) : max_(maxLineBytes) {}

    void Append(std::string_view bytes);
    // The input has ended: what follows the last newline is a line of its own.
    void Finish();

    // The next line (without its newline); false when no whole line is ready.
    bool Next(std::string& line, bool& tooLong);

  private:
    struct Line {
        std::string text;
        bool tooLong = false;
    };

    std::size_t max_;
    std::deque<Line> ready_;
    std::string partial_;    // the line being read
    bool dropping_ = false;  // in the rest of a line already handed back as too long
};

}  // namespace hw::app
