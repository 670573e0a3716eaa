/*
 * Turns lines of text into command structures for two command sets: the game commands through
 * ParseCommand and the window commands through ParseWindowCommand. Both check the text byte by
 * byte, trim it, cut it into words that are views of the line, find the name in a constant table,
 * and let a switch over the kind read the arguments. Nothing is run here: a parser returns true
 * with the structure filled, or false with a message in `error`. The game command table also feeds
 * the usage errors, the help text and the answer to whether a command acts on the game. The
 * parsing keeps no state between lines, though window points are compared with the screen size at
 * the time of the call.
 */
#include "app/Command.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <limits>
#include <utility>
#include <vector>

#include "platform/engine/Screen.h"

namespace hw::app {

namespace {

// One row of the command table. Find looks a row up by name and InfoOf by kind, so both must stay
// unique. A new row also needs a case in ParseArguments, or its command ends in a usage error.
struct CommandInfo {
    const char* name;
    CommandKind kind;
    const char* arguments;  // as `help` and the usage errors show them
    const char* summary;
    bool acts;  // acts on the game
};

// In the order `help` lists them.
constexpr CommandInfo kCommands[] = {
    {"help", CommandKind::Help, "", "these commands", false},
    {"ui", CommandKind::Ui, "",
     "the visible UI: [N] numbers each button a tap would reach, * marks the popup on top", false},
    {"state", CommandKind::State, "", "money, hard currency, energy, house, day, people in the house", false},
    {"people", CommandKind::People, "", "each person in the house: name, age, stats, what they are doing",
     false},
    {"house", CommandKind::House, "", "the rooms of the house with their stage and the next price", false},
    {"world", CommandKind::World, "", "the world objects a tap can reach, with their names and screen points",
     false},
    {"click", CommandKind::Click, "PATH|NUMBER", "taps a button by its path or its number in `ui`", true},
    {"type", CommandKind::Type, "PATH TEXT", "types into an input field", true},
    {"tap", CommandKind::Tap, "PLACE", "a tap on a world object (its name) or a screen point X,Y", true},
    {"drag", CommandKind::Drag, "PLACE PLACE", "a finger drawn from one place to another", true},
    {"wait", CommandKind::Wait, "SECONDS", "runs the game for that long (at most a game year)", true},
    {"until", CommandKind::Until, "[not] TEXT [SECONDS]",
     "runs until a visible node shows TEXT (with not: until none does), 60 s at most by default", true},
    {"camera", CommandKind::Camera, "[moved]",
     "where the camera is; with moved, fails unless it moved since the last camera", false},
    {"prefs", CommandKind::Prefs, "[KEY [VALUE]]",
     "the stored entries as JSON lines; with VALUE, fails unless KEY holds it", false},
    {"ads", CommandKind::Ads, "watched|skipped|failed|none|shown [N]",
     "how the next adverts end; shown: the adverts shown so far (with N, fails unless N were)", false},
    {"notifications", CommandKind::Notifications, "", "the scheduled local notifications", false},
    {"analytics", CommandKind::Analytics, "[N]", "the last N analytics events (10 by default)", false},
    {"remote", CommandKind::Remote, "reload", "reads remote_config.json of the data folder again", true},
    {"log", CommandKind::Log, "[N]", "the last N log lines (20 by default)", false},
    {"app", CommandKind::App, "pause|resume|focus-lost|focus-gained", "the application events a phone sends",
     true},
    {"save", CommandKind::Save, "", "saves the game", false},
    {"quit", CommandKind::Quit, "", "saves the game and exits", false},
};

// Word splitting, trimming and the control character check share this set, so every character that
// CheckText lets through as white space also separates words.
constexpr std::string_view kSpace = " \t\v\f\r\n";

// The match is exact and case-sensitive; null means the name is not in the table, which
// ParseCommand takes as its cue to ask for an extra command.
const CommandInfo* Find(std::string_view name) {
    for (const CommandInfo& info : kCommands)
        if (name == info.name) return &info;
    return nullptr;
}

// A kind without a row gets the row of `help`, whose `acts` is false. ActsOnGame relies on that
// for a blank line or a comment.
const CommandInfo& InfoOf(CommandKind kind) {
    for (const CommandInfo& info : kCommands)
        if (info.kind == kind) return info;
    return kCommands[0];
}

std::string Usage(const CommandInfo& info) {
    std::string usage = std::string("usage: ") + info.name;
    // The space is added only when there are arguments, so `save` gives "usage: save" and `tap`
    // gives "usage: tap PLACE".
    if (*info.arguments) usage += std::string(" ") + info.arguments;
    return usage;
}

// The words of a line and where each starts, so that the rest of a line can be taken as one text.
class Words {
  public:
    // The words point into the text of `line` and copy nothing, so that text must outlive this
    // object and whatever views it hands out. Runs of white space count as one separator, and an
    // empty line gives no words.
    explicit Words(std::string_view line) : line_(line) {
        std::size_t pos = 0;
        while ((pos = line.find_first_not_of(kSpace, pos)) != std::string_view::npos) {
            std::size_t end = line.find_first_of(kSpace, pos);
            if (end == std::string_view::npos) end = line.size();
            // For "tap  Door" the first word is bytes 0 to 3; the search then goes on from byte 3,
            // skips both spaces and finds "Door" at byte 5.
            words_.push_back(line.substr(pos, end - pos));
            pos = end;
        }
    }
    std::size_t size() const { return words_.size(); }
    std::string_view operator[](std::size_t i) const { return words_[i]; }
    // Needs at least one word; the caller has made sure of that by counting first.
    std::string_view back() const { return words_.back(); }
    // Everything from word `first` on (the line is trimmed, so it ends with a word).
    std::string_view Rest(std::size_t first) const {
        if (first >= words_.size()) return {};
        // The word is a slice of line_, so the distance between the two pointers is its offset in
        // the line. Spaces inside the rest survive as they were typed.
        return line_.substr(static_cast<std::size_t>(words_[first].data() - line_.data()));
    }
    // Words `first` to `last` (exclusive) with the space between them.
    std::string_view Span(std::size_t first, std::size_t last) const {
        if (first >= last) return {};
        // The view runs from the first byte of the first word to the last byte of the last one, so
        // the spacing between them is kept. `last` must not exceed size().
        const char* begin = words_[first].data();
        const char* end = words_[last - 1].data() + words_[last - 1].size();
        return {begin, static_cast<std::size_t>(end - begin)};
    }

  private:
    std::string_view line_;
    std::vector<std::string_view> words_;
};

// A number as from_chars reads it, the whole word; inf and nan count as numbers (to be refused).
bool LooksNumeric(std::string_view word, double& value) {
    // from_chars skips no white space, takes no leading plus sign and ignores the locale, so " 5"
    // and "+5" are not numbers here. The pointer test below refuses a word with anything left
    // over, such as "5s".
    auto r = std::from_chars(word.data(), word.data() + word.size(), value);
    if (r.ptr != word.data() + word.size() || word.empty()) return false;
    // from_chars leaves the value alone when it is out of range, so infinity is put in its place.
    // A word like 1e999 thus still counts as a number and is turned down by the caller's finite
    // check, not mistaken for a name or a text.
    if (r.ec == std::errc::result_out_of_range) value = std::numeric_limits<double>::infinity();
    return r.ec == std::errc() || r.ec == std::errc::result_out_of_range;
}

// `what` is the command named in the message. `seconds` is written only on success, so a default
// set by the caller survives a refused word.
bool ParseSeconds(std::string_view word, const char* what, double& seconds, std::string& error) {
    double value = 0;
    // The finite check turns away nan and inf, which LooksNumeric accepts. Zero is allowed.
    if (LooksNumeric(word, value) && std::isfinite(value) && value >= 0 &&
        value <= Command::kMaxWaitSeconds) {
        seconds = value;
        return true;
    }
    error = std::string(what) + " takes 0 to " + std::to_string(static_cast<long>(Command::kMaxWaitSeconds)) +
            " seconds (a game year), not '" + std::string(word) + "'";
    return false;
}

// A whole number 0 .. kMaxNumber.
bool ParseWhole(std::string_view word, int& value) {
    // A number too large for an int fails through r.ec, so "99999999999" is refused and does not
    // wrap round. A sign or a fraction fails as well, the first for being below zero, the second
    // for leaving characters unread.
    auto r = std::from_chars(word.data(), word.data() + word.size(), value);
    return !word.empty() && r.ec == std::errc() && r.ptr == word.data() + word.size() && value >= 0 &&
           value <= Command::kMaxNumber;
}

// Reads the optional N of the commands that show the last few entries: no argument means
// `fallback`, one must be a whole number, and more are a usage error.
bool ParseCount(const Words& words, const CommandInfo& info, std::size_t fallback, Command& out,
                std::string& error) {
    out.count = fallback;
    if (words.size() == 1) return true;
    int count = 0;
    if (words.size() != 2 || !ParseWhole(words[1], count)) {
        error = Usage(info) + " (N from 0 to " + std::to_string(Command::kMaxNumber) + ")";
        return false;
    }
    out.count = static_cast<std::size_t>(count);
    return true;
}

// Control characters other than white space, and bytes that are not UTF-8, have no place in a command.
bool CheckText(std::string_view line, std::string& error) {
    std::size_t i = 0;
    // Each pass takes one whole character, so `i` always stands on the first byte of a sequence.
    // The messages count bytes from 1.
    while (i < line.size()) {
        const auto byte = static_cast<unsigned char>(line[i]);
        if (byte < 0x80) {
            // Tab, line feed and the other white space pass because they are in kSpace. A zero
            // byte is not in it and is refused, as is 0x7F.
            if ((byte < 0x20 && kSpace.find(static_cast<char>(byte)) == std::string_view::npos) ||
                byte == 0x7f) {
                char hex[8];
                std::snprintf(hex, sizeof hex, "0x%02X", static_cast<unsigned>(byte));
                error = std::string("the line holds the control character ") + hex + " at byte " +
                        std::to_string(i + 1);
                return false;
            }
            ++i;
            continue;
        }
        // The length of the sequence and the smallest code point it may carry (no overlong forms).
        int length = byte >= 0xf0 && byte <= 0xf4   ? 4
                     : byte >= 0xe0 && byte <= 0xef ? 3
                     : byte >= 0xc2 && byte <= 0xdf ? 2
                                                    : 0;
        // The mask keeps the bits of the code point that the first byte carries, and each
        // following byte adds six more. C3 A9 starts with 3 and becomes 3 * 64 + 41 = 233, or
        // 0xE9.
        std::uint32_t code = length == 4 ? byte & 0x07u : length == 3 ? byte & 0x0fu : byte & 0x1fu;
        // This must come before the loop: a sequence cut off by the end of the line would
        // otherwise be read past its last byte.
        bool valid = length > 0 && i + static_cast<std::size_t>(length) <= line.size();
        for (int k = 1; valid && k < length; ++k) {
            const auto next = static_cast<unsigned char>(line[i + static_cast<std::size_t>(k)]);
            // Every byte after the first must have the form 10xxxxxx; the loop stops at one that
            // does not.
            valid = (next & 0xc0u) == 0x80u;
            code = (code << 6) | (next & 0x3fu);
        }
        // E0 9F BF decodes to 0x7FF, which fits in two bytes, and ED A0 80 to 0xD800, a surrogate;
        // both are refused. Two-byte sequences need no such test, since the first bytes C0 and C1
        // are already out.
        if (valid && length == 3) valid = code >= 0x800 && (code < 0xd800 || code > 0xdfff);
        // F4 90 80 80 decodes to 0x110000, one past the last Unicode code point, so the first byte
        // alone cannot settle the upper limit.
        if (valid && length == 4) valid = code >= 0x10000 && code <= 0x10ffff;
        if (!valid) {
            error = "the line is not UTF-8 text (at byte " + std::to_string(i + 1) + ")";
            return false;
        }
        i += static_cast<std::size_t>(length);
    }
    return true;
}

// words[0] is the command name, so `n` is at least 1 and a command without arguments has n == 1.
// `out` may be partly filled when this fails; ParseCommand clears it then.
bool ParseArguments(const Words& words, const CommandInfo& info, Command& out, std::string& error) {
    const std::size_t n = words.size();
    // Returns false as well as setting the message, so that `condition || usage()` succeeds
    // quietly or fails with the usage text.
    auto usage = [&] {
        error = Usage(info);
        return false;
    };
    switch (info.kind) {
        case CommandKind::None:
        case CommandKind::Help:
        case CommandKind::Ui:
        case CommandKind::State:
        case CommandKind::People:
        case CommandKind::House:
        case CommandKind::World:
        case CommandKind::Notifications:
        case CommandKind::Save:
        case CommandKind::Quit:
            return n == 1 || usage();
        case CommandKind::Click: {
            if (n < 2) return usage();
            std::string_view target = words.Rest(1);
            // A target made of digits alone is a button number and anything else is a path. "click
            // 12" sets the number, while "click 12 34" holds a space and is taken as a path.
            if (target.find_first_not_of("0123456789") != std::string_view::npos) {
                out.target = std::string(target);
                return true;
            }
            // Zero is refused because buttons count from 1. Digits too large for ParseWhole end
            // here too and are not tried as a path.
            if (!ParseWhole(target, out.number) || out.number == 0) {
                error = "buttons are numbered 1 to " + std::to_string(Command::kMaxNumber) + ", not " +
                        std::string(target);
                return false;
            }
            return true;
        }
        case CommandKind::Extra:  // a front end's own: it checks the rest
            out.target = std::string(words[0]);
            out.text = n > 1 ? std::string(words.Rest(1)) : std::string();
            return true;
        case CommandKind::Type:
            if (n < 3) return usage();
            // The path is a single word, because the text begins at the next one. The text keeps
            // its inner spacing.
            out.target = std::string(words[1]);
            out.text = std::string(words.Rest(2));
            return true;
        case CommandKind::Tap:
            if (n < 2) return usage();
            // The rest of the line is one place, so a name may hold spaces. In `drag` each place
            // is one word, since nothing else would tell where the first ends.
            return ParsePlace(words.Rest(1), out.from, error);
        case CommandKind::Drag:
            if (n != 3) return usage();
            return ParsePlace(words[1], out.from, error) && ParsePlace(words[2], out.to, error);
        case CommandKind::Wait:
            if (n != 2) return usage();
            return ParseSeconds(words[1], "wait", out.seconds, error);
        case CommandKind::Until: {
            if (n < 2) return usage();
            // "not" is the keyword only when a word follows it; "until not" waits for the text
            // "not" itself.
            out.absent = n >= 3 && words[1] == "not";
            const std::size_t first = out.absent ? 2 : 1;
            std::size_t last = n;
            out.seconds = Command::kDefaultUntilSeconds;
            // A number after the text is the limit; a text that ends in a number is written in quotes.
            double ignored = 0;
            // At least two words must remain, so that a lone number is the text: "until 5" waits
            // for "5", while "until Level 5" waits for "Level" for 5 seconds at most. In "until
            // "Level 5"" the last word ends in a quote and is not a number, so no limit is taken.
            if (n - first >= 2 && LooksNumeric(words.back(), ignored)) {
                if (!ParseSeconds(words.back(), "until", out.seconds, error)) return false;
                last = n - 1;
            }
            std::string_view text = words.Span(first, last);
            // One pair of quotes around the whole text is dropped, after the limit has been split
            // off. The size test keeps a single quote character from counting as both ends, and an
            // empty pair is refused below.
            if (text.size() >= 2 && text.front() == '"' && text.back() == '"')
                text = text.substr(1, text.size() - 2);
            if (text.empty()) {
                error = "until needs a text to wait for";
                return false;
            }
            out.text = std::string(text);
            return true;
        }
        case CommandKind::Camera:
            if (n == 2 && words[1] == "moved") {
                out.moved = true;
                return true;
            }
            return n == 1 || usage();
        case CommandKind::Prefs:
            if (n >= 2) out.target = std::string(words[1]);
            if (n >= 3) {
                // hasValue tells a check of the key from a plain listing. The key is one word and
                // the value is the rest of the line.
                out.hasValue = true;
                out.text = std::string(words.Rest(2));
            }
            return true;
        case CommandKind::Ads:
            // "shown" is handled before the outcomes because it asks for a count and sets no
            // outcome. `number` means something only when hasValue is set.
            if (n >= 2 && words[1] == "shown") {
                out.target = "shown";
                out.hasValue = n == 3;
                return n == 2 || (n == 3 && ParseWhole(words[2], out.number)) || usage();
            }
            return (n == 2 && platform::ParseAdOutcome(std::string(words[1]), out.adOutcome)) || usage();
        case CommandKind::Analytics:
            return ParseCount(words, info, Command::kDefaultAnalyticsCount, out, error);
        case CommandKind::Log:
            return ParseCount(words, info, Command::kDefaultLogCount, out, error);
        case CommandKind::Remote:
            return (n == 2 && words[1] == "reload") || usage();
        case CommandKind::App: {
            if (n != 2) return usage();
            constexpr std::pair<std::string_view, AppEvent> kEvents[] = {
                {"pause", AppEvent::Pause},
                {"resume", AppEvent::Resume},
                {"focus-lost", AppEvent::FocusLost},
                {"focus-gained", AppEvent::FocusGained}};
            for (const auto& [word, event] : kEvents) {
                if (words[1] == word) {
                    out.appEvent = event;
                    return true;
                }
            }
            return usage();
        }
    }
    // Reached only by a kind that has no case above.
    return usage();
}

}  // namespace

// Splits at the first comma and takes the text as a point only if both sides are numbers.
// "120,80.5" is a point; "Room,2" and "1,2,3" are names, and so is "10, 20", because the space
// keeps the second part from being a number. Whether a world object has that name is not checked
// here.
bool ParsePlace(std::string_view text, WorldPlace& place, std::string& error) {
    std::size_t comma = text.find(',');
    double x = 0, y = 0;
    if (comma != std::string_view::npos && LooksNumeric(text.substr(0, comma), x) &&
        LooksNumeric(text.substr(comma + 1), y)) {
        constexpr double kFloatMax = std::numeric_limits<float>::max();
        // The limits are tested as doubles before the casts below, because converting a value
        // beyond the range of float is undefined. Two numbers that fail are an error and do not
        // fall back to a name.
        if (!std::isfinite(x) || !std::isfinite(y) || std::fabs(x) > kFloatMax || std::fabs(y) > kFloatMax) {
            error = "a screen point X,Y takes two finite numbers, not '" + std::string(text) + "'";
            return false;
        }
        place = {std::string(text), true, static_cast<float>(x), static_cast<float>(y)};
        return true;
    }
    place = {std::string(text), false, 0, 0};
    return true;
}

namespace {

// The window commands carry their whole usage line, and CommandHelp does not list them.
struct WindowCommandInfo {
    const char* name;
    WindowCommandKind kind;
    const char* usage;
};

constexpr WindowCommandInfo kWindowCommands[] = {
    {"screenshot", WindowCommandKind::Screenshot, "usage: screenshot FILE"},
    {"pixel", WindowCommandKind::Pixel, "usage: pixel X,Y #RRGGBB [TOLERANCE]"},
    {"drawn", WindowCommandKind::Drawn, "usage: drawn PATH"},
    {"drawn-world", WindowCommandKind::DrawnWorld, "usage: drawn-world NAME"},
    {"drawn-whole", WindowCommandKind::DrawnWhole, "usage: drawn-whole NAME"},
    {"mouse", WindowCommandKind::Mouse, "usage: mouse click|down|move|up X,Y|NAME"},
    {"overlaps", WindowCommandKind::Overlaps, "usage: overlaps"},
};

// The lower edges belong to the screen and the upper ones do not: with a width of 100, x = 99.5 is
// on it and x = 100 is off. Meant for points only, as a name has 0,0 for its coordinates.
bool OnTheScreen(const WorldPlace& place, std::string& error) {
    if (place.x >= 0 && place.y >= 0 && place.x < static_cast<float>(platform::Screen::width()) &&
        place.y < static_cast<float>(platform::Screen::height()))
        return true;
    error = "the point " + place.text + " is off the screen (" + std::to_string(platform::Screen::width()) +
            "x" + std::to_string(platform::Screen::height()) + ", origin bottom-left)";
    return false;
}

// -1 marks a character that is no hexadecimal digit, so callers must test the result before using
// it.
int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// Takes exactly # and six digits of either case: "#1A2b3C" gives 26, 43, 60. A bad digit can leave
// the earlier components already written.
bool ParseRgb(std::string_view text, std::uint8_t (&rgb)[3]) {
    if (text.size() != 7 || text[0] != '#') return false;
    for (std::size_t c = 0; c < 3; ++c) {
        const int high = HexDigit(text[1 + 2 * c]);
        const int low = HexDigit(text[2 + 2 * c]);
        if (high < 0 || low < 0) return false;
        rgb[c] = static_cast<std::uint8_t>(high * 16 + low);
    }
    return true;
}

}  // namespace

// Lets a caller tell by name alone whether a line belongs to ParseWindowCommand, without parsing
// its arguments.
bool IsWindowCommand(std::string_view name) {
    return std::any_of(std::begin(kWindowCommands), std::end(kWindowCommands),
                       [name](const WindowCommandInfo& info) { return name == info.name; });
}

// `args` is the line without the command name. Only a true return makes `out` usable: on failure
// it can hold the kind and some of the arguments.
bool ParseWindowCommand(std::string_view name, std::string_view args, WindowCommand& out,
                        std::string& error) {
    out = WindowCommand{};
    const WindowCommandInfo* info = nullptr;
    for (const WindowCommandInfo& candidate : kWindowCommands)
        if (name == candidate.name) info = &candidate;
    if (!info) {
        error = "unknown command '" + std::string(name) + "' (help lists the commands)";
        return false;
    }
    out.kind = info->kind;
    // Checked before trimming, so that the byte in the message counts from the start of `args` as
    // it was given.
    if (!CheckText(args, error)) return false;
    args = TrimLine(args);
    const Words words(args);
    auto usage = [&] {
        error = info->usage;
        return false;
    };
    switch (info->kind) {
        case WindowCommandKind::Screenshot:
        case WindowCommandKind::Drawn:
        case WindowCommandKind::DrawnWorld:
        case WindowCommandKind::DrawnWhole:
            if (words.size() == 0) return usage();
            // The whole trimmed text is the target, so a file name or a path may hold spaces.
            out.target = std::string(args);
            return true;
        case WindowCommandKind::Pixel: {
            // The word count and the colour come first and give the usage line; the point and the
            // tolerance are checked after them with messages of their own. Without a third word
            // the tolerance keeps the default of WindowCommand.
            if (words.size() < 2 || words.size() > 3 || !ParseRgb(words[1], out.rgb)) return usage();
            if (!ParsePlace(words[0], out.place, error)) return false;
            // ParsePlace accepts any other word as a name, but a pixel needs coordinates.
            if (!out.place.isPoint) {
                error = "a point is X,Y in screen pixels, not '" + std::string(words[0]) + "'";
                return false;
            }
            if (!OnTheScreen(out.place, error)) return false;
            if (words.size() == 3 && (!ParseWhole(words[2], out.tolerance) || out.tolerance > 255)) {
                error = "the tolerance is a whole number of colour steps (0 to 255), not '" +
                        std::string(words[2]) + "'";
                return false;
            }
            return true;
        }
        case WindowCommandKind::Mouse: {
            constexpr std::pair<std::string_view, MouseAction> kActions[] = {{"click", MouseAction::Click},
                                                                             {"down", MouseAction::Down},
                                                                             {"move", MouseAction::Move},
                                                                             {"up", MouseAction::Up}};
            if (words.size() != 2) return usage();
            const auto* action = std::find_if(std::begin(kActions), std::end(kActions),
                                              [&](const auto& a) { return words[0] == a.first; });
            if (action == std::end(kActions)) return usage();
            out.mouse = action->second;
            if (!ParsePlace(words[1], out.place, error)) return false;
            // Only a point can be compared with the screen here; a name is passed on as it is.
            return !out.place.isPoint || OnTheScreen(out.place, error);
        }
        case WindowCommandKind::Overlaps:
            return words.size() == 0 || usage();
    }
    return usage();
}

std::string Command::TooLongMessage() {
    return "the line is longer than " + std::to_string(kMaxLineBytes) + " bytes";
}

bool Command::ActsOnGame() const {
    // Extra has to be tested first: it has no row in the table, so InfoOf would answer with that
    // of `help`, which does not act.
    return kind == CommandKind::Extra || InfoOf(kind).acts;
}

std::string_view TrimLine(std::string_view line) {
    std::size_t start = line.find_first_not_of(kSpace);
    // A line of nothing but white space returns here, so the search for the last character below
    // always finds one.
    if (start == std::string_view::npos) return {};
    std::size_t end = line.find_last_not_of(kSpace);
    return line.substr(start, end - start + 1);
}

bool ParseCommand(std::string_view line, Command& out, std::string& error) {
    // The null becomes an empty std::function, which the other overload tests before calling, so
    // no extra commands are known.
    return ParseCommand(line, out, error, nullptr);
}

bool ParseCommand(std::string_view line, Command& out, std::string& error,
                  const std::function<bool(std::string_view)>& isExtra) {
    // Clearing first means that nothing of an earlier command stays in a structure that is used
    // again.
    out = Command{};
    // The length is tested before the text is walked, on the line as given, so white space at the
    // ends counts towards the limit.
    if (line.size() > Command::kMaxLineBytes) {
        error = Command::TooLongMessage();
        return false;
    }
    if (!CheckText(line, error)) return false;
    line = TrimLine(line);
    // Blank lines and # comments succeed with the default command, so a script can hold them
    // without an error.
    if (line.empty() || line.front() == '#') return true;
    Words words(line);
    const CommandInfo* info = Find(words[0]);
    // The table is asked first, so an extra command cannot replace a built-in one of the same
    // name.
    if (!info && isExtra && isExtra(words[0])) {
        out.kind = CommandKind::Extra;
        const CommandInfo extra{"", CommandKind::Extra, "", "", true};
        return ParseArguments(words, extra, out, error);
    }
    if (!info) {
        error = "unknown command '" + std::string(words[0]) + "' (help lists the commands)";
        return false;
    }
    out.kind = info->kind;
    if (ParseArguments(words, *info, out, error)) return true;
    // Drops what was read before the failure, such as the first place of a `drag` whose second one
    // is bad.
    out = Command{};
    return false;
}

std::string CommandHelp() {
    std::vector<std::string> heads;
    std::size_t width = 0;
    for (const CommandInfo& info : kCommands) {
        heads.push_back(*info.arguments ? std::string(info.name) + " " + info.arguments : info.name);
        // The longest head sets the column. At 41 characters, that of `ads`, the summaries start
        // after 43, and "help" is followed by 39 spaces. No head is longer than `width`, so the
        // subtraction below cannot wrap round.
        width = std::max(width, heads.back().size());
    }
    std::string text;
    for (std::size_t i = 0; i < heads.size(); ++i)
        text += heads[i] + std::string(width + 2 - heads[i].size(), ' ') + kCommands[i].summary + "\n";
    text += "A PLACE is a world object's name (see world) or a screen point X,Y in pixels of the " +
            std::to_string(platform::Screen::kDefaultWidth) + "x" +
            std::to_string(platform::Screen::kDefaultHeight) + " screen, origin bottom-left.\n";
    return text;
}

}  // namespace hw::app
