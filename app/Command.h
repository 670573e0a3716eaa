#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "platform/sdk/AdsSdk.h"

namespace hw::app {

enum class CommandKind {
    None,  // a blank line or a comment
    Help,
    Ui,
    State,
    People,
    House,
    World,
    Click,
    Type,
    Tap,
    Drag,
    Wait,
    Until,
    Camera,
    Prefs,
    Ads,
    Notifications,
    Analytics,
    Remote,
    Log,
    App,
    Save,
    Quit,
    Extra,  // a command the front end adds (the window's); target: its name, text: the rest of the line
};

enum class AppEvent { Pause, Resume, FocusLost, FocusGained };

// A place for a tap or a drag: a screen point, or the name or path of a world object.
struct WorldPlace {
    std::string text;  // as written
    bool isPoint = false;
    float x = 0;  // a point's screen pixels, origin bottom-left
    float y = 0;
};

// One command line taken apart, every argument checked. Only the fields its kind uses are set.
struct Command {
    // A line holds at most this many bytes; a longer one is refused.
    static constexpr std::size_t kMaxLineBytes = 4096;
    // `wait` and `until` run the game for at most a game year.
    static constexpr double kMaxWaitSeconds = 365.0 * 24 * 60 * 60;
    // Button numbers and the counts of `log` and `analytics` stay below this.
    static constexpr int kMaxNumber = 100000;
    static constexpr double kDefaultUntilSeconds = 60;
    static constexpr std::size_t kDefaultLogCount = 20;
    static constexpr std::size_t kDefaultAnalyticsCount = 10;

    CommandKind kind = CommandKind::None;
    std::string target;     // click (by path), type: a UI path; prefs: the key, empty for all
    int number = 0;         // click: the button's number in `ui`, 0 when clicked by path
    std::string text;       // type: what to type; until: the text; prefs: the value to check
    bool hasValue = false;  // prefs: a value to check was given
    WorldPlace from;        // tap, drag
    WorldPlace to;          // drag
    double seconds = 0;     // wait: how long; until: the limit
    bool absent = false;    // until not
    bool moved = false;     // camera moved
    std::size_t count = 0;  // log, analytics
    platform::AdOutcome adOutcome = platform::AdOutcome::Watched;
    AppEvent appEvent = AppEvent::Pause;

    // Whether the command acts on the game (an interactive session shows the UI after it).
    bool ActsOnGame() const;
    // The refusal of a line over kMaxLineBytes.
    static std::string TooLongMessage();
};

// Takes one command line apart. False with a message naming the fault for an unknown command, a
// missing or extra argument, a number out of its range, a control character or a line that is not UTF-8.
// Pure: reads nothing but the text.
bool ParseCommand(std::string_view line, Command& out, std::string& error);
// The same, taking also the extra commands a front end adds: a first word `isExtra` answers for becomes an
// Extra command with the rest of the line as its text.
bool ParseCommand(std::string_view line, Command& out, std::string& error,
                  const std::function<bool(std::string_view)>& isExtra);

// "X,Y" is a screen point when both halves are numbers, which must then be finite; any other text names a
// world object.
bool ParsePlace(std::string_view text, WorldPlace& place, std::string& error);

// The window's own commands, taken apart and checked as the built-in ones are (its handlers only act).
enum class WindowCommandKind { Screenshot, Pixel, Drawn, DrawnWorld, DrawnWhole, Mouse, Overlaps };
enum class MouseAction { Click, Down, Move, Up };

struct WindowCommand {
    // `pixel` compares each channel within this many steps unless told otherwise.
    static constexpr int kDefaultTolerance = 8;

    WindowCommandKind kind = WindowCommandKind::Screenshot;
    std::string target;  // screenshot: the file; drawn, drawn-world, drawn-whole: the path or name
    WorldPlace place;    // pixel: a screen point on the screen; mouse: a point on the screen or a name
    std::uint8_t rgb[3] = {0, 0, 0};  // pixel: the colour wanted
    int tolerance = kDefaultTolerance;
    MouseAction mouse = MouseAction::Click;
};

// Whether `name` is one of the window's commands.
bool IsWindowCommand(std::string_view name);
// Checks the text after a window command's name: points finite and on the screen, colours #RRGGBB, the
// tolerance a whole number. False with a message naming the fault. Pure but for the screen's size.
bool ParseWindowCommand(std::string_view name, std::string_view args, WindowCommand& out, std::string& error);

// The line without the white space (space, tab, vertical tab, form feed, CR, LF) around it.
std::string_view TrimLine(std::string_view line);

// The command list for `help`, one command a line.
std::string CommandHelp();

}  // namespace hw::app
