/*
 * Checks locale choice, string lookup with its fallbacks, change notifications, asynchronous
 * loading and the smart format syntax that fills arguments into texts. LocalizationSettings is a
 * single shared instance, so the fixture resets it before and after a test and points the content
 * root at the test tables. A lookup goes from the selected locale to English and then to the key
 * itself, and the text found is formatted with the arguments given. Where a FrameLoop exists,
 * tables load in the next frame, so asynchronous tests step the loop before they read results. The
 * formatter tests at the end need neither the fixture nor the tables.
 */
#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "platform/engine/ContentPaths.h"
#include "platform/runtime/FrameLoop.h"
#include "platform/runtime/Json.h"
#include "platform/runtime/Log.h"
#include "platform/ui/LocalizationSettings.h"
#include "platform/ui/LocalizedString.h"
#include "platform/ui/SmartFormat.h"

namespace hw::platform {
namespace {

// Compares whole messages, not parts of them, so a message with any extra text isn't counted.
int CountMessage(const ScopedLogCapture& log, const std::string& message) {
    int n = 0;
    for (const LogEntry& e : log.Entries()) n += e.message == message ? 1 : 0;
    return n;
}

// Tables under tests/data/localization: en (the full UITable), ar (part of it), pt-BR (one entry).
class LocalizationTest : public ::testing::Test {
  protected:
    // The members below are constructed before this body runs, so the reset already sees the test
    // content root, and what it logs is captured.
    LocalizationTest() { Settings().Reset(); }
    ~LocalizationTest() override {
        // Subscriptions go first: their handlers capture locals of a test body that has already
        // ended, so none may still be attached when the settings are reset. The log capture and
        // the content root are destroyed after this body.
        subscriptions_.Dispose();
        Settings().Reset();
    }
    static LocalizationSettings& Settings() { return LocalizationSettings::Instance(); }

    ScopedContentRoot root_{HW_SOURCE_DIR "/tests/data"};
    ScopedLogCapture log_;
    CompositeDisposable subscriptions_;  // subscriptions live until disposed
};

TEST_F(LocalizationTest, LocalesAreTheFoldersWithTheirNativeNames) {
    std::vector<std::pair<std::string, std::string>> found;
    // The order is part of the check: the vectors are compared element by element, so the locales
    // must come sorted by code.
    for (const Locale& l : Settings().AvailableLocales()) found.emplace_back(l.Code(), l.NativeName());
    std::vector<std::pair<std::string, std::string>> expected = {
        {"ar", "العربية"}, {"en", "English"}, {"pt-BR", "português (Brasil)"}};
    EXPECT_EQ(found, expected);
}

TEST_F(LocalizationTest, StartupSelectionFallsBackToEnglish) {
    struct Case {
        std::optional<std::string> stored;
        std::string selected;
    };
    for (const Case& c :
         {Case{std::nullopt, "en"}, Case{"pt-BR", "pt-BR"}, Case{"xx", "en"}, Case{"", "en"}}) {
        // The startup choice has to be made afresh for each case, and this also removes the
        // selector of the case before.
        Settings().Reset();
        // The lambda holds its own copy of the code, so it doesn't depend on the loop's case
        // object. With no selector at all, the result is English too.
        if (c.stored) Settings().SetStartupLocaleSelector([s = *c.stored] { return s; });
        EXPECT_EQ(Settings().SelectedLocale().Code(), c.selected) << c.stored.value_or("(none)");
    }
}

TEST_F(LocalizationTest, LookupFallsBackToEnglishThenToTheKey) {
    Settings().SetSelectedLocale("ar");
    struct Case {
        const char* table;
        const char* entry;
        const char* text;
    };
    const Case cases[] = {
        {"UITable", "free_price", "مجاني"},                // the selected locale has it
        {"UITable", "only_en", "English only"},            // only the default locale has it
        {"UITable", "untranslated", "Filled in English"},  // empty in the selected locale
        {"UITable", "nowhere", "nowhere"},                 // no locale has it: the key
        {"NoTable", "free_price", "free_price"},           // no such table
        {"Broken", "anything", "anything"},                // unreadable table
        {"", "free_price", ""},                            // empty reference
    };
    for (const Case& c : cases)
        EXPECT_EQ(Settings().GetLocalizedString(c.table, c.entry), c.text) << c.table << "/" << c.entry;
    EXPECT_EQ(LocalizedString("UITable", "free_price").GetLocalizedString(), "مجاني");
    // A bad entry is skipped and logged while the rest of its table stays usable; the Arabic texts
    // above come from that same file.
    EXPECT_TRUE(log_.Contains("Skipped entries in"));  // "skipped": 5 in ar/UITable.json
    EXPECT_TRUE(log_.Contains("String table is not a JSON object of texts"));
}

TEST_F(LocalizationTest, MissingTablesAndEntriesAreLoggedOnce) {
    // Nine lookups in three rounds, synchronous and asynchronous, leave one message per missing
    // thing. For the missing table the entry "x" isn't reported as well, which is why the total is
    // two warnings.
    for (int i = 0; i < 3; ++i) {
        Settings().GetLocalizedString("UITable", "nowhere");
        LocalizedString("NoTable", "x").GetLocalizedString();
        (void)Settings().GetLocalizedStringAsync("UITable", "nowhere");
    }
    EXPECT_EQ(CountMessage(log_, "[Localization] Missing entry \"nowhere\" in string table \"UITable\""), 1);
    EXPECT_EQ(CountMessage(log_, "[Localization] Missing string table \"NoTable\""), 1);
    EXPECT_EQ(log_.Sink().Count(LogLevel::Warning), 2);
}

TEST_F(LocalizationTest, LocaleChangeReRendersSubscribedStrings) {
    LocalizedString price("UITable", "free_price");
    std::vector<std::string> seen;
    std::vector<std::string> locales;
    // Held by hand and not in the fixture's collection, because the test disposes it halfway.
    Subscription s1 = price.OnStringChanged([&](const std::string& text) { seen.push_back(text); });
    Settings()
        .OnSelectedLocaleChanged([&](const Locale& l) { locales.push_back(l.Code()); })
        .AddTo(subscriptions_);
    EXPECT_TRUE(seen.empty());  // nothing on subscribing

    Settings().SetSelectedLocale("ar");
    Settings().SetSelectedLocale("ar");  // unchanged: no event
    Settings().SetSelectedLocale("xx");  // unknown: refused
    Settings().SetSelectedLocale("pt-BR");
    // A new reference notifies the string's subscriber without a locale change. The locale is
    // pt-BR here, which lacks this entry, so the English text arrives.
    price.SetReference("UITable", "only_en");
    s1.Dispose();
    // The string's subscription is gone, so "Free" doesn't show up in the first list; the locale
    // listener is still attached and records "en".
    Settings().SetSelectedLocale("en");

    EXPECT_EQ(seen, (std::vector<std::string>{"مجاني", "Grátis", "English only"}));
    EXPECT_EQ(locales, (std::vector<std::string>{"ar", "pt-BR", "en"}));
    EXPECT_EQ(Settings().SelectedLocale().Code(), "en");
    EXPECT_TRUE(log_.ContainsExactly("[Localization] Unknown locale: xx"));
}

TEST_F(LocalizationTest, ArgumentsAreSmartFormattedAndALocalizedArgumentFollowsTheLanguage) {
    LocalizedString price("UITable", "free_price");
    LocalizedString greeting("UITable", "greeting");
    LocalizedString copy = greeting;  // copies share the reference and its arguments
    // Set on the copy but read through the original, which proves that both work on the same
    // shared state. The argument is the localized string itself, not its text at this moment, so
    // it is looked up again after a language change.
    copy.SetArguments({price.AsArgument()});
    EXPECT_TRUE(copy.SameAs(greeting));
    EXPECT_EQ(greeting.GetLocalizedString(), "Hello, Free!");

    std::vector<std::string> seen;
    greeting.OnStringChanged([&](const std::string& text) { seen.push_back(text); }).AddTo(subscriptions_);
    Settings().SetSelectedLocale("ar");  // greeting falls back to en, its argument is Arabic
    EXPECT_EQ(seen, std::vector<std::string>{"Hello, مجاني!"});

    LocalizedString items("UITable", "items");
    // With 1 the first choice matches. With 4 nothing matches, so the last choice serves as the
    // default and its inner {0} is filled in.
    EXPECT_EQ(items.GetLocalizedString({1}), "one item");
    EXPECT_EQ(items.GetLocalizedString({4}), "4 items");
    EXPECT_EQ(items.GetLocalizedString(), "{0:choose(1):one item|{0} items}");  // no arguments: as written
}

TEST_F(LocalizationTest, AsyncLookupWaitsForTheTableLoadOnlyOnce) {
    // A live frame loop is what makes the first lookup wait; it has to exist before the call.
    FrameLoop loop;
    auto first = LocalizedString("UITable", "free_price").GetLocalizedStringAsync();
    EXPECT_FALSE(first.IsDone());  // the table is read in the next frame
    std::string viaCallback;
    // The callback and the task are two ways to wait for one operation; both have to finish in the
    // frame that reads the table.
    first.OnCompleted([&](const auto& op) { viaCallback = op.Result(); });
    Task<std::string> task = first.ToTask();
    task.Start();
    EXPECT_FALSE(task.IsCompleted());

    loop.RunFrames(1);
    EXPECT_EQ(first.Status(), OperationStatus::Succeeded);
    EXPECT_EQ(viaCallback, "Free");
    ASSERT_TRUE(task.IsCompleted());
    EXPECT_EQ(task.GetResult(), "Free");

    auto second = LocalizedString("UITable", "only_en").GetLocalizedStringAsync();
    EXPECT_TRUE(second.IsDone());  // loaded now
    EXPECT_EQ(second.Result(), "English only");

    // A failed operation still carries a usable result, the key, so a caller that ignores the
    // status has something to show.
    auto missing = Settings().GetLocalizedStringAsync("NoTable", "key");
    loop.RunFrames(1);
    EXPECT_EQ(missing.Status(), OperationStatus::Failed);
    EXPECT_EQ(missing.Result(), "key");
    // An empty reference has no table to load and therefore doesn't wait for a frame.
    EXPECT_TRUE(LocalizedString().GetLocalizedStringAsync().IsDone());
}

TEST_F(LocalizationTest, InitializationCompletesWithTheSelectedLocale) {
    {
        // The inner block ends the loop's life before the last check, which needs a time without
        // any frame loop.
        FrameLoop loop;
        Settings().SetStartupLocaleSelector([] { return std::string("pt-BR"); });
        auto init = Settings().InitializationOperation();
        EXPECT_FALSE(Settings().IsInitialized());
        loop.RunFrames(1);
        ASSERT_TRUE(init.IsDone());
        EXPECT_EQ(init.Result().Code(), "pt-BR");
        // Asking again returns the operation already finished and doesn't start a second one.
        EXPECT_TRUE(Settings().InitializationOperation().SameAs(init));
        // Its tables are loaded: lookups complete at once.
        EXPECT_TRUE(Settings().GetLocalizedStringAsync("UITable", "free_price").IsDone());
    }
    Settings().Reset();
    EXPECT_TRUE(Settings().InitializationOperation().IsDone());  // no frame loop: at once
}

TEST_F(LocalizationTest, ReferenceReadsFromJson) {
    LocalizedString s;
    EXPECT_TRUE(s.IsEmpty());
    ASSERT_TRUE(TryParse(R"({"table":"UITable","entry":"free_price"})", s));
    EXPECT_EQ(s.GetLocalizedString(), "Free");
    EXPECT_EQ(Dump(s), R"({"table":"UITable","entry":"free_price"})");
}

// ---- smart format ----

struct Person {
    std::string name;
    int gender = 0;
};
// A selector source in the style of the game's event variables: "{Partner.name}" on a role map.
using Cast = std::map<std::string, Person, std::less<>>;

// Makes a formatter that leaves faulty placeholders quiet and can read Cast and Person. The source
// resolves one selector at a time: for "{Partner.name}" it first turns the map into a Person, then
// is asked again with that Person for "name". Returning nullopt means "not mine" and passes the
// selector on to the other sources.
SmartFormatter IgnoringFormatter() {
    SmartFormatter f;
    f.SetParseErrorAction(SmartErrorAction::Ignore);
    f.SetFormatErrorAction(SmartErrorAction::Ignore);
    f.InsertSource(0, [](const SmartValue& current, std::string_view selector) -> std::optional<SmartValue> {
        if (const Cast* cast = current.As<Cast>()) {
            auto it = cast->find(selector);
            if (it == cast->end()) return std::nullopt;
            // Copies the person into shared ownership, so the value doesn't point into the map.
            return SmartValue::Object(std::make_shared<Person>(it->second));
        }
        if (const Person* p = current.As<Person>()) {
            if (selector == "name") return SmartValue(p->name);
            if (selector == "gender") return SmartValue(p->gender);
        }
        return std::nullopt;
    });
    return f;
}

struct SmartCase {
    const char* format;
    std::vector<SmartValue> args;
    const char* expected;
};

TEST(SmartFormatTest, Cases) {
    SmartVariables family{{"name", "Ana"},
                          {"surname", "Reed"},
                          {"age", 30},
                          {"child", SmartVariables{{"name", "Ben"}, {"age", 7}}}};
    SmartValue cast = SmartValue::Object(std::make_shared<Cast>(Cast{{"Partner", {"Lea", 1}}}));
    // Two options take two choices, or three with the last as default. So 7 against 1|2 gives
    // "many", while 5 against 0|1 with two choices gives nothing, and four choices for two options
    // give nothing even though 0 is listed. "{Partner.age}" comes out empty because the source
    // above doesn't know "age".
    const SmartCase cases[] = {
        {"{0} and {1}", {1, "two"}, "1 and two"},
        {"{name} is {age}", {family}, "Ana is 30"},
        {"{child.name}", {family}, "Ben"},
        {"{child:{name} ({age}) {surname}}", {family}, "Ben (7) Reed"},  // outer scope as fallback
        {"{Partner.name}: {Partner.gender:choose(0|1):he|she}", {cast}, "Lea: she"},
        {"{0:choose(1|2):one|two|many}", {1}, "one"},
        {"{0:choose(1|2):one|two|many}", {2}, "two"},
        {"{0:choose(1|2):one|two|many}", {7}, "many"},
        {"{0:choose(1):one item|{0} items}", {3}, "3 items"},
        {"{0:choose(True|False):yes|no}", {false}, "no"},
        {"{0:F2} {1:D2} {2:0.#} {3:N0}", {3.14159, 5, 1.5, 1234567}, "3.14 05 1.5 1,234,567"},
        {"\\{0\\} {0}", {9}, "{0} 9"},
        // Faulty placeholders: bad syntax stays as written, a value that cannot be found gives nothing.
        {"Hello {name", {family}, "Hello {name"},
        {"a } b", {}, "a } b"},
        {"{bad-selector} {0:choose(1:x}", {1}, "{bad-selector} {0:choose(1:x}"},
        {"[{missing}] [{3}] [{Partner.age}]", {cast}, "[] [] []"},
        {"[{0:choose(0|1):he|she}]", {5}, "[]"},
        {"[{0:choose(0|1):a|b|c|d}]", {0}, "[]"},
    };
    SmartFormatter f = IgnoringFormatter();
    for (const SmartCase& c : cases) EXPECT_EQ(f.Format(c.format, c.args), c.expected) << c.format;
}

TEST(SmartFormatTest, InsertedSourcesAreAskedFirst) {
    SmartFormatter f = IgnoringFormatter();
    SmartVariables vars{{"name", "from map"}};
    EXPECT_EQ(f.FormatWith("{name}", vars), "from map");
    // Index 0 puts this source ahead of those already there, including the variable map that
    // answered "from map" a moment ago.
    f.InsertSource(0, [](const SmartValue&, std::string_view selector) -> std::optional<SmartValue> {
        if (selector == "name") return SmartValue("from source");
        return std::nullopt;
    });
    EXPECT_EQ(f.FormatWith("{name}", vars), "from source");
}

TEST(SmartFormatTest, ErrorsThrowUnlessIgnored) {
    SmartFormatter f;
    EXPECT_THROW(f.Format("{missing}", {}), SmartFormatException);
    EXPECT_THROW(f.Format("{0", {1}), SmartFormatException);
    // The two settings are separate: a missing value now gives an empty text, but the unclosed
    // brace is a parse error and still throws.
    f.SetFormatErrorAction(SmartErrorAction::Ignore);
    EXPECT_EQ(f.Format("[{missing}]", {}), "[]");
    EXPECT_THROW(f.Format("{0", {1}), SmartFormatException);
}

}  // namespace
}  // namespace hw::platform
