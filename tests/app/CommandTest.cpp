/*
 * Checks the two parsers that turn typed text into commands, without running any command.
 * ParseCommand takes a whole line, and its tables pair lines with either the expected fields or a
 * part of the error message. ParseWindowCommand takes the command word and its arguments
 * separately, and one table covers both outcomes. A further test holds the help text against the
 * parser, so that the two name the same commands.
 */
#include "app/Command.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

using namespace hw::app;

namespace {

// One line and the fields it must produce. The defaults are expectations too: every field is
// compared, so a row that leaves one out requires the parser to leave it empty or zero.
struct Accepted {
    const char* line;
    CommandKind kind;
    std::string target = {};
    int number = 0;
    std::string text = {};
    double seconds = 0;
    std::string from = {};
    bool fromIsPoint = false;
};

class CommandAccepts : public ::testing::TestWithParam<Accepted> {};

TEST_P(CommandAccepts, TakesTheLineApart) {
    const Accepted& c = GetParam();
    Command command;
    std::string error;
    // An assertion rather than an expectation, because the fields compared below mean nothing once
    // the line has been refused.
    ASSERT_TRUE(ParseCommand(c.line, command, error)) << c.line << ": " << error;
    EXPECT_EQ(command.kind, c.kind) << c.line;
    EXPECT_EQ(command.target, c.target) << c.line;
    EXPECT_EQ(command.number, c.number) << c.line;
    EXPECT_EQ(command.text, c.text) << c.line;
    EXPECT_DOUBLE_EQ(command.seconds, c.seconds) << c.line;
    EXPECT_EQ(command.from.text, c.from) << c.line;
    EXPECT_EQ(command.from.isPoint, c.fromIsPoint) << c.line;
}

// Only the last word can be the limit of until, and only if some text remains before it: "32 / 32
// 1" gives the text "32 / 32" and 1 second, whereas in "not 5" the 5 is the text and the default
// limit applies. A place counts as a point only if both halves are numbers, so "540,9x" is kept as
// a name. The button number 100000 and the wait of 31536000 seconds are the largest values taken;
// the refusal table holds the values past them.
INSTANTIATE_TEST_SUITE_P(
    Lines, CommandAccepts,
    ::testing::Values(
        // Blank lines, lines of white space of any kind and comments are no command.
        Accepted{"", CommandKind::None}, Accepted{"\v", CommandKind::None},
        Accepted{"\f \t\r", CommandKind::None}, Accepted{"  # click 3", CommandKind::None},
        // White space of any kind separates words.
        Accepted{"\vui\f", CommandKind::Ui}, Accepted{"click\v3", CommandKind::Click, "", 3},
        Accepted{"click GameScreen/EventButton", CommandKind::Click, "GameScreen/EventButton"},
        Accepted{"click 100000", CommandKind::Click, "", 100000},
        Accepted{"type Popups/Name/Field Ada Lovelace", CommandKind::Type, "Popups/Name/Field", 0,
                 "Ada Lovelace"},
        Accepted{"wait 2.5", CommandKind::Wait, "", 0, "", 2.5},
        Accepted{"wait 31536000", CommandKind::Wait, "", 0, "", Command::kMaxWaitSeconds},
        // A number after the text is the limit; quotes keep a text that ends in a number.
        Accepted{"until $1500 20", CommandKind::Until, "", 0, "$1500", 20},
        Accepted{"until 32 / 32 1", CommandKind::Until, "", 0, "32 / 32", 1},
        Accepted{"until \"32 / 32\"", CommandKind::Until, "", 0, "32 / 32", Command::kDefaultUntilSeconds},
        Accepted{"until Out of energy", CommandKind::Until, "", 0, "Out of energy",
                 Command::kDefaultUntilSeconds},
        Accepted{"until not 5", CommandKind::Until, "", 0, "5", Command::kDefaultUntilSeconds},
        Accepted{"until -90$ 1", CommandKind::Until, "", 0, "-90$", 1},
        Accepted{"tap 540,960", CommandKind::Tap, "", 0, "", 0, "540,960", true},
        Accepted{"tap 1e2,0.5", CommandKind::Tap, "", 0, "", 0, "1e2,0.5", true},
        Accepted{"tap BuyAreaGroundButton", CommandKind::Tap, "", 0, "", 0, "BuyAreaGroundButton", false},
        Accepted{"tap 540,9x", CommandKind::Tap, "", 0, "", 0, "540,9x", false},
        Accepted{"prefs MoneyCount 1350", CommandKind::Prefs, "MoneyCount", 0, "1350"},
        Accepted{"prefs Key [1, 2]", CommandKind::Prefs, "Key", 0, "[1, 2]"},
        Accepted{"type Field Zoë", CommandKind::Type, "Field", 0, "Zoë"}));

// The line is a std::string and not a character pointer because one row has a zero byte inside it,
// which would otherwise end the text early.
struct Refused {
    const char* name;
    std::string line;
    const char* error;  // a part of the message
};

class CommandRefuses : public ::testing::TestWithParam<Refused> {};

// The message is matched only in part, so a row can pin the words that matter and leave the rest
// free.
TEST_P(CommandRefuses, WithAMessageNamingTheFault) {
    const Refused& c = GetParam();
    Command command;
    std::string error;
    EXPECT_FALSE(ParseCommand(c.line, command, error)) << c.name;
    EXPECT_NE(error.find(c.error), std::string::npos) << c.name << ": " << error;
    // A refused line must also leave the kind at None, so a caller that goes on to use the command
    // finds nothing to carry out.
    EXPECT_EQ(command.kind, CommandKind::None) << c.name;
}

// Byte positions in the messages count from 1: "click " fills bytes 1 to 6, so the control
// character after it is at byte 7, and "type Field " fills 11, which puts the bad byte at 12. 1e39
// fits a double but not a float, so it is refused as a coordinate, while 1e400 is too large even
// for a double. The over-long line has 11 bytes before its 4096 letters, 4107 in all. Strings with
// a zero byte need their length given explicitly.
INSTANTIATE_TEST_SUITE_P(
    Lines, CommandRefuses,
    ::testing::Values(
        Refused{"Unknown", "frobnicate", "unknown command 'frobnicate' (help lists the commands)"},
        Refused{"HugeButtonNumber", "click 99999999999", "buttons are numbered 1 to 100000, not 99999999999"},
        Refused{"ButtonNumberZero", "click 0", "buttons are numbered 1 to"},
        Refused{"ButtonNumberPastTheLimit", "click 100001", "buttons are numbered 1 to"},
        Refused{"WaitForEver", "wait inf", "wait takes 0 to 31536000 seconds (a game year), not 'inf'"},
        Refused{"WaitPastAYear", "wait 1e9", "not '1e9'"}, Refused{"WaitNaN", "wait nan", "not 'nan'"},
        Refused{"WaitNegative", "wait -1", "not '-1'"}, Refused{"WaitHuge", "wait 1e400", "not '1e400'"},
        Refused{"WaitNothing", "wait", "usage: wait SECONDS"},
        Refused{"WaitWords", "wait 1 2", "usage: wait"},
        Refused{"UntilForEver", "until X inf", "until takes 0 to"},
        Refused{"UntilNegative", "until X -3", "until takes 0 to"},
        Refused{"UntilEmptyText", "until \"\"", "until needs a text"},
        Refused{"TapNaN", "tap nan,nan", "a screen point X,Y takes two finite numbers, not 'nan,nan'"},
        Refused{"TapInfinite", "tap inf,5", "two finite numbers"},
        Refused{"TapPastFloat", "tap 1e39,5", "two finite numbers"},
        Refused{"DragNaN", "drag 1,1 nan,2", "two finite numbers"},
        Refused{"DragOnePlace", "drag a", "usage: drag PLACE PLACE"},
        Refused{"LogHugeCount", "log 99999999999", "usage: log [N]"},
        Refused{"LogFraction", "log 1.5", "usage: log"},
        Refused{"AnalyticsNegative", "analytics -1", "usage: analytics"},
        Refused{"AdsUnknown", "ads maybe", "usage: ads watched|skipped|failed|none"},
        Refused{"AppUnknown", "app sleep", "usage: app"}, Refused{"UiExtra", "ui now", "usage: ui"},
        Refused{"CameraExtra", "camera turned", "usage: camera [moved]"},
        Refused{"ControlCharacter", std::string("click \x01", 7), "control character 0x01 at byte 7"},
        Refused{"NulByte", std::string("ui\0", 3), "control character 0x00"},
        Refused{"Escape", "ui \x1b[2J", "control character 0x1B"},
        Refused{"NotUtf8", "type Field \xff", "not UTF-8 text (at byte 12)"},
        Refused{"Overlong", "type Field \xc0\xaf", "not UTF-8"},
        Refused{"Surrogate", "type Field \xed\xa0\x80", "not UTF-8"},
        Refused{"CutSequence", "type Field \xe2\x82", "not UTF-8"},
        Refused{"LeadPastFourBytes", "type Field \xff\x80\x80", "not UTF-8"},
        Refused{"FiveByteForm", "type Field \xf8\x88\x80\x80\x80", "not UTF-8"},
        Refused{"PastUnicode", "type Field \xf4\x90\x80\x80", "not UTF-8"},
        Refused{"TooLong", "type Field " + std::string(Command::kMaxLineBytes, 'a'),
                "longer than 4096 bytes"}),
    [](const ::testing::TestParamInfo<Refused>& info) { return std::string(info.param.name); });

TEST(CommandHelp, ListsEveryCommandTheParserTakes) {
    // The added line break lets the first entry of the help match the same pattern as the others,
    // a line break, the name and a space. The space keeps a short name from matching the start of
    // a longer one.
    const std::string help = "\n" + CommandHelp();
    for (const char* name :
         {"help",      "ui",     "state", "people", "house",  "world", "click", "type",
          "tap",       "drag",   "wait",  "until",  "camera", "prefs", "ads",   "notifications",
          "analytics", "remote", "log",   "app",    "save",   "quit"}) {
        EXPECT_NE(help.find(std::string("\n") + name + " "), std::string::npos) << name;
        Command command;
        std::string error;
        // The result is ignored on purpose: a bare "click" or "wait" lacks its arguments and may
        // fail with a usage message. Only an unknown command would mean that the help lists a word
        // the parser does not take.
        ParseCommand(name, command, error);
        EXPECT_EQ(error.find("unknown command"), std::string::npos) << name << ": " << error;
    }
    EXPECT_NE(help.find("1080x1920 screen, origin bottom-left"), std::string::npos);
}

// One window command with its arguments already split off. A new row that should be refused needs
// a non-empty error, since an empty one makes the test expect success.
struct WindowLine {
    const char* name;
    const char* command;
    std::string args;
    const char* error;  // empty when the line is taken, else a part of the message
};

class WindowCommandLines : public ::testing::TestWithParam<WindowLine> {};

TEST_P(WindowCommandLines, AreCheckedBeforeTheWindowActs) {
    const WindowLine& c = GetParam();
    WindowCommand command;
    std::string error;
    const bool taken = ParseWindowCommand(c.command, c.args, command, error);
    if (!*c.error) {
        EXPECT_TRUE(taken) << c.name << ": " << error;
        // A place given by name has no coordinates to check. For a point, both must be finite by
        // the time the parser accepts the line.
        if (command.place.isPoint) {
            EXPECT_TRUE(std::isfinite(command.place.x) && std::isfinite(command.place.y)) << c.name;
        }
        // Ends the test for an accepted line, because the checks below are for refusals.
        return;
    }
    EXPECT_FALSE(taken) << c.name;
    EXPECT_NE(error.find(c.error), std::string::npos) << c.name << ": " << error;
}

// On the 1080x1920 screen the pixel rows run from 0 to 1919, so y = 1920 is already off it, as is
// x = 2000. A colour takes hex digits in either case, so "#1a2B3c" passes and the g in "#00000g"
// does not. The mouse accepts a name as its place, but pixel insists on X,Y. Arguments made only
// of white space count as missing, as the row with a single space for drawn shows.
INSTANTIATE_TEST_SUITE_P(
    Lines, WindowCommandLines,
    ::testing::Values(WindowLine{"PixelNaN", "pixel", "nan,nan #000000", "two finite numbers, not 'nan,nan'"},
                      WindowLine{"PixelInfinite", "pixel", "inf,3 #000000", "two finite numbers"},
                      WindowLine{"PixelOffTheScreen", "pixel", "-1,5 #000000", "off the screen"},
                      WindowLine{"PixelPastTheTop", "pixel", "5,1920 #000000", "off the screen"},
                      WindowLine{"PixelName", "pixel", "Sam #000000", "a point is X,Y"},
                      WindowLine{"PixelBadColour", "pixel", "5,5 #00000g", "usage: pixel"},
                      WindowLine{"PixelHugeTolerance", "pixel", "5,5 #000000 99999999999", "the tolerance"},
                      WindowLine{"PixelNegativeTolerance", "pixel", "5,5 #000000 -1", "the tolerance"},
                      WindowLine{"Pixel", "pixel", "540,960 #1a2B3c 4", ""},
                      WindowLine{"MouseNaN", "mouse", "click nan,1", "two finite numbers"},
                      WindowLine{"MouseOffTheScreen", "mouse", "down 2000,5", "off the screen"},
                      WindowLine{"MouseUnknownAction", "mouse", "press 5,5", "usage: mouse"},
                      WindowLine{"MouseOnAName", "mouse", "click BuyAreaGroundButton", ""},
                      WindowLine{"ScreenshotNothing", "screenshot", "", "usage: screenshot FILE"},
                      WindowLine{"ScreenshotControl", "screenshot", std::string("a\x01.png"),
                                 "control character"},
                      WindowLine{"Screenshot", "screenshot", "hud.png", ""},
                      WindowLine{"DrawnNothing", "drawn", " ", "usage: drawn PATH"},
                      WindowLine{"DrawnWorld", "drawn-world", "BuyAreaGroundButton", ""},
                      WindowLine{"DrawnWholeNothing", "drawn-whole", "", "usage: drawn-whole NAME"},
                      WindowLine{"DrawnWhole", "drawn-whole", "h0-room-kitchen", ""},
                      WindowLine{"Unknown", "paint", "x", "unknown command 'paint'"}),
    [](const ::testing::TestParamInfo<WindowLine>& info) { return std::string(info.param.name); });

}  // namespace
