/*
 * Checks how a link address turns into an open popup, first piece by piece and then as a whole.
 * The early tests feed raw text to the resolver and hand the resulting request to the route table,
 * so the route cases rely on resolving having worked. The pipeline tests wire service, resolver,
 * router and popup action together, push addresses in through the SDK singleton and read the
 * outcome from a fake UI and the captured log. Popups may need frames to open, so a test activates
 * an address, runs the loop and looks at the shown list last. The SDK and the application focus
 * are process-wide, which is why the fixture resets them.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/deeplinks/DeepLinkExecutionBarrier.h"
#include "core/deeplinks/DeepLinkGate.h"
#include "core/deeplinks/DeepLinkPipeline.h"
#include "core/deeplinks/DeepLinkRouteConfig.h"
#include "core/deeplinks/DeepLinkRouter.h"
#include "core/deeplinks/PlatformDeepLinkLogger.h"
#include "core/deeplinks/PlatformDeepLinkService.h"
#include "core/deeplinks/PopupActionHandler.h"
#include "core/deeplinks/ScriptableRouteTable.h"
#include "core/deeplinks/UrlResolver.h"
#include "platform/engine/Application.h"
#include "platform/runtime/FrameLoop.h"
#include "platform/runtime/Log.h"
#include "platform/sdk/DeepLinkSdk.h"

using namespace hw::core;
using namespace hw::platform;

namespace {

// --- resolving -------------------------------------------------------------------------------------------

TEST(DeepLinkResolveTest, TheAddressSplitsIntoSchemeHostPathAndQuery) {
    DeepLinkRequest request;
    std::string error;
    // One address covers each query rule: outer blanks, mixed case, a repeated key, two pieces
    // without "=", a piece with an empty key and both ways of escaping a blank.
    ASSERT_TRUE(UrlResolver().TryResolve(" HEARTHWICK://Event/sea?x=1&X=2&flag&other&=skipped&a%20b=c+d ",
                                         request, error));
    EXPECT_EQ(request.Scheme, "hearthwick");
    EXPECT_EQ(request.Host, "event");
    EXPECT_EQ(request.Path, "/sea");
    // The later value wins and keys ignore case; the first piece without "=" is the single value.
    ASSERT_EQ(request.Query.count("x"), 1u);
    EXPECT_EQ(request.Query.at("X"), "2");
    EXPECT_EQ(request.QuerySingleValue, std::optional<std::string>("flag"));
    // In the key %20 becomes a blank, and in the value the plus sign does.
    EXPECT_EQ(request.Query.at("a b"), "c d");
    // Two keys remain, x and "a b"; the bare pieces flag and other and the keyless =skipped add no
    // entry.
    EXPECT_EQ(request.Query.size(), 2u);
    // The raw address keeps its outer blanks and its letter case, unlike the parsed fields.
    EXPECT_EQ(request.RawUrl, " HEARTHWICK://Event/sea?x=1&X=2&flag&other&=skipped&a%20b=c+d ");
}

struct ResolveCase {
    const char* name;
    const char* url;
    bool resolves;
    // Holds the expected path when resolves is true and the expected error text when it is false.
    const char* pathOrError;
};

class DeepLinkResolveCaseTest : public ::testing::TestWithParam<ResolveCase> {};

TEST_P(DeepLinkResolveCaseTest, ResolvesOrSaysWhy) {
    DeepLinkRequest request;
    std::string error;
    EXPECT_EQ(UrlResolver().TryResolve(GetParam().url, request, error), GetParam().resolves);
    EXPECT_EQ(GetParam().resolves ? request.Path : error, GetParam().pathOrError);
}

// The three good addresses pin down the path: without one it is "/", without an authority "sea"
// still gains its leading slash, and a fragment is cut off.
INSTANTIATE_TEST_SUITE_P(
    Addresses, DeepLinkResolveCaseTest,
    ::testing::Values(ResolveCase{"Empty", "", false, "Empty url"},
                      ResolveCase{"Blank", "  \t", false, "Empty url"},
                      ResolveCase{"NoScheme", "event/sea", false, "Invalid absolute Uri"},
                      ResolveCase{"Relative", "/event/sea", false, "Invalid absolute Uri"},
                      ResolveCase{"Space", "hearthwick://event/s ea", false, "Invalid absolute Uri"},
                      ResolveCase{"BadPort", "hearthwick://event:x/sea", false, "Invalid absolute Uri"},
                      ResolveCase{"NoPath", "hearthwick://event", true, "/"},
                      ResolveCase{"NoAuthority", "hearthwick:sea", true, "/sea"},
                      ResolveCase{"Fragment", "hearthwick://event/sea#top", true, "/sea"}),
    [](const auto& info) { return std::string(info.param.name); });

// --- the route table -------------------------------------------------------------------------------------

struct RouteCase {
    const char* name;
    const char* url;
    // nullopt would stand for an expected miss; the catch-all entry at the end of the list gives
    // each case here a route.
    std::optional<std::string> routeId;
};

class DeepLinkRouteTableTest : public ::testing::TestWithParam<RouteCase> {};

TEST_P(DeepLinkRouteTableTest, TheFirstFittingEntryInListOrderGivesTheRoute) {
    auto config = std::make_shared<DeepLinkRouteConfig>();
    // The fields run route id, scheme, host and path prefix, and an empty value in the last three
    // accepts anything. The blank-id entry stands first and would fit every address, so taking it
    // by mistake would show in each case.
    config->entries = {{"  ", "", "", ""},  // a blank route id is never taken
                       {"popup:sea", "hearthwick", "event", "sea"},
                       {"popup:farm", "HEARTHWICK", " Event ", "/farm/"},
                       {"popup:other", "other", "", ""},
                       {" popup:any ", "", "", ""}};
    DeepLinkRequest request;
    std::string error;
    ASSERT_TRUE(UrlResolver().TryResolve(GetParam().url, request, error)) << error;
    DeepLinkRoute route;
    const bool matched = ScriptableRouteTable(config).TryMatch(request, route);
    // A miss becomes nullopt, so RouteId is looked at only after a match. The entry " popup:any "
    // is expected as "popup:any", so the blanks around an id must be trimmed.
    EXPECT_EQ(matched ? std::optional<std::string>(route.RouteId) : std::nullopt, GetParam().routeId);
}

INSTANTIATE_TEST_SUITE_P(
    Routes, DeepLinkRouteTableTest,
    ::testing::Values(RouteCase{"Exact", "hearthwick://event/sea", "popup:sea"},
                      RouteCase{"IgnoresCase", "hearthwick://event/SEA", "popup:sea"},
                      RouteCase{"DeeperPath", "hearthwick://event/sea/more", "popup:sea"},
                      // A prefix covers whole segments: a longer or different name is another route.
                      RouteCase{"LongerName", "hearthwick://event/season", "popup:any"},
                      RouteCase{"ShorterName", "hearthwick://event/se", "popup:any"},
                      RouteCase{"PrefixWithSlash", "hearthwick://event/farm/x", "popup:farm"},
                      RouteCase{"OtherHost", "hearthwick://news/sea", "popup:any"},
                      RouteCase{"BlankEntryMatchesAll", "else://where", "popup:any"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(DeepLinkRouteTableTest, NoConfigOrNoEntriesMatchesNothing) {
    DeepLinkRequest request;
    std::string error;
    ASSERT_TRUE(UrlResolver().TryResolve("hearthwick://event/sea", request, error));
    DeepLinkRoute route;
    EXPECT_FALSE(ScriptableRouteTable(nullptr).TryMatch(request, route));
    EXPECT_FALSE(ScriptableRouteTable(std::make_shared<DeepLinkRouteConfig>()).TryMatch(request, route));
}

TEST(DeepLinkRouteTableTest, TheShippedTableRoutesEveryEventAddressToItsPopup) {
    DeepLinkRouteConfig::ResetForTests();
    // Copies the singleton, so the table's shared_ptr owns an object of its own and never the
    // global one.
    auto config = std::make_shared<DeepLinkRouteConfig>(DeepLinkRouteConfig::Instance());
    for (const char* name : {"sea", "farm", "football", "lgbt", "summer", "4thjuly", "familyday"}) {
        DeepLinkRequest request;
        std::string error;
        ASSERT_TRUE(UrlResolver().TryResolve(std::string("hearthwick://event/") + name, request, error));
        DeepLinkRoute route;
        ASSERT_TRUE(ScriptableRouteTable(config).TryMatch(request, route)) << name;
        EXPECT_EQ(route.RouteId, std::string("popup:") + name);
    }
}

// --- the pipeline with its service, router and popup action ----------------------------------------------

class FakeUi final : public IUiManager {
  public:
    // Starts false, so a test has to raise it before it can expect a popup.
    bool ready = false;
    // Popup ids in the order they were asked for; repeats stay in, so the list also counts the
    // openings.
    std::vector<std::string> shown;
    bool IsReady() const override { return ready; }
    // Has no wait of its own: recording the id is the whole popup, so it is over as soon as it has
    // been shown.
    Task<> ShowPopupAsync(std::string popupId, DeepLinkRequest) override {
        shown.push_back(std::move(popupId));
        co_return;
    }
};

// Joins the real parts around the fake UI but leaves the pipeline unstarted, so a test can still
// set focus, readiness and launch address before it calls Start.
class DeepLinkPipelineTest : public ::testing::Test {
  protected:
    DeepLinkPipelineTest() {
        // The SDK and the focus outlive a single test, so both are put into a known state before
        // the service is built.
        DeepLinkSdk::Instance().Reset();
        Application::SendFocus(true);
        auto config = std::make_shared<DeepLinkRouteConfig>();
        // Entries with an empty scheme and host fit by path alone. "Popup:sea" and "popup:   "
        // serve the failure cases, and popup:Summer shows that a target reaches the UI with its
        // capital letter intact.
        config->entries = {{"popup:sea", "hearthwick", "event", "/sea"},
                           {"Popup:sea", "", "", "/capital"},
                           {"popup:   ", "", "", "/blank"},
                           {"popup:Summer", "", "", "/summer"}};
        auto log = std::make_shared<PlatformDeepLinkLogger>();
        service_ = std::make_shared<PlatformDeepLinkService>(log);
        // With the barrier opened up front, what can hold a link back in these tests is the UI's
        // readiness or the focus.
        barrier_->Open();
        auto gate = std::make_shared<DeepLinkGate>(ui_, barrier_);
        std::vector<std::shared_ptr<IDeepLinkActionHandler>> actions = {
            std::make_shared<PopupActionHandler>(gate, ui_, log)};
        auto router = std::make_shared<DeepLinkRouter>(std::make_shared<ScriptableRouteTable>(config),
                                                       std::move(actions), log);
        pipeline_ =
            std::make_unique<DeepLinkPipeline>(service_, std::make_shared<UrlResolver>(), router, log);
    }
    ~DeepLinkPipelineTest() override {
        // The pipeline goes first, so the SDK is not reset under a pipeline that is still alive.
        pipeline_.reset();
        DeepLinkSdk::Instance().Reset();
    }

    void Start(const std::string& launchUrl = "") {
        // The launch address must be set before the pipeline starts, because the start is what
        // picks it up as a cold start. The empty default stands for a start without a link.
        DeepLinkSdk::Instance().SetLaunchUrl(launchUrl);
        pipeline_->Start();
    }

    // Members are destroyed in reverse order, so the loop and the log capture, declared first,
    // outlive the link parts below.
    FrameLoop loop_;
    ScopedLogCapture log_;
    // ui_ and barrier_ are made by their initializers, which run before the constructor body, so
    // the body can already pass them to the gate.
    std::shared_ptr<FakeUi> ui_ = std::make_shared<FakeUi>();
    std::shared_ptr<DeepLinkExecutionBarrier> barrier_ = std::make_shared<DeepLinkExecutionBarrier>();
    std::shared_ptr<PlatformDeepLinkService> service_;
    std::unique_ptr<DeepLinkPipeline> pipeline_;
};

TEST_F(DeepLinkPipelineTest, AColdStartAddressIsRoutedAtOnceAndItsPopupWaitsForTheUi) {
    Start("hearthwick://event/sea");
    EXPECT_TRUE(log_.ContainsExactly("[DeepLink] ColdStart absoluteURL=hearthwick://event/sea"));
    EXPECT_TRUE(log_.ContainsExactly("[DeepLink] Resolved scheme=hearthwick host=event path=/sea"));
    EXPECT_TRUE(log_.ContainsExactly("[DeepLink] Matched routeId=popup:sea"));
    loop_.RunFor(5.0);
    EXPECT_TRUE(ui_->shown.empty()) << "the UI is not ready yet";
    ui_->ready = true;
    // The waiting action sees the change only when the loop runs, so it is given a few frames
    // before the list is read.
    loop_.RunFrames(5);
    EXPECT_EQ(ui_->shown, std::vector<std::string>{"sea"});
    EXPECT_TRUE(log_.ContainsExactly("[DeepLink] Open popup type=sea"));
}

// A long event or a popup may hold the screen for minutes: the link waits until it is free.
TEST_F(DeepLinkPipelineTest, ALinkWaitsForTheUiHoweverLongItTakes) {
    Start("hearthwick://event/sea");
    loop_.RunFor(600.0, 0.5);
    EXPECT_TRUE(ui_->shown.empty());
    ui_->ready = true;
    loop_.RunFrames(5);
    EXPECT_EQ(ui_->shown, std::vector<std::string>{"sea"});
}

TEST_F(DeepLinkPipelineTest, TheSameAddressTwiceInARowIsHandledOnceUntilTheFilterIsCleared) {
    ui_->ready = true;
    Start();
    EXPECT_FALSE(log_.Contains("Ignore empty url")) << "a start without an address is the usual case";
    // A blank address that arrives while the app runs is reported, whereas an empty launch address
    // passes in silence.
    DeepLinkSdk::Instance().Activate("  ");
    EXPECT_TRUE(log_.ContainsExactly("[DeepLink] Ignore empty url"));
    DeepLinkSdk::Instance().Activate("hearthwick://event/sea");
    DeepLinkSdk::Instance().Activate("hearthwick://event/sea");
    EXPECT_TRUE(log_.ContainsExactly("[DeepLink] Ignore duplicate url=hearthwick://event/sea"));
    // Another address in between makes sea new again: the filter compares with the last address,
    // not with all earlier ones.
    DeepLinkSdk::Instance().Activate("hearthwick://event/summer");
    DeepLinkSdk::Instance().Activate("hearthwick://event/sea");
    service_->ClearLastUrl();  // the app was paused
    DeepLinkSdk::Instance().Activate("hearthwick://event/sea");
    loop_.RunFrames(5);
    // Five activations with a real address give four popups; only the sea that directly follows
    // the first one is dropped.
    EXPECT_EQ(ui_->shown, (std::vector<std::string>{"sea", "Summer", "sea", "sea"}));
}

struct FailureCase {
    const char* name;
    const char* url;
    // Each line must be in the log word for word; further lines are allowed.
    std::vector<const char*> lines;
};

// WithParamInterface adds just the parameter. TestWithParam would bring in a second
// ::testing::Test base beside the one the fixture already has.
class DeepLinkFailureTest : public DeepLinkPipelineTest, public ::testing::WithParamInterface<FailureCase> {};

TEST_P(DeepLinkFailureTest, IsLoggedAndShowsNothing) {
    // The UI is ready from the start, so an empty list at the end means the link was refused and
    // not that it is still waiting.
    ui_->ready = true;
    Start();
    DeepLinkSdk::Instance().Activate(GetParam().url);
    loop_.RunFrames(5);
    for (const char* line : GetParam().lines) EXPECT_TRUE(log_.ContainsExactly(line)) << line;
    EXPECT_TRUE(ui_->shown.empty());
}

// /season resolves but fits no entry, as the fixture's table has no catch-all. /blank does match
// "popup:   ", whose trimmed id is "popup:"; nothing is left after the prefix, so the action
// refuses it and the UI is not asked for a popup without a name.
INSTANTIATE_TEST_SUITE_P(
    Failures, DeepLinkFailureTest,
    ::testing::Values(FailureCase{"NotAnAddress",
                                  "not an address",
                                  {"[DeepLink] ResolveFailed err=Invalid absolute Uri url=not an address"}},
                      FailureCase{"NoRoute",
                                  "hearthwick://event/season",
                                  {"[DeepLink] No route match for path=/season",
                                   "[DeepLink] Unhandled url=hearthwick://event/season"}},
                      // The prefix test is case-sensitive.
                      FailureCase{"CapitalPrefix",
                                  "hearthwick://event/capital",
                                  {"[DeepLink] No action handler for routeId=Popup:sea",
                                   "[DeepLink] Unhandled url=hearthwick://event/capital"}},
                      FailureCase{"EmptyTarget",
                                  "hearthwick://event/blank",
                                  {"[DeepLink] Popup routeId has empty target: popup:"}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(DeepLinkPipelineTest, ALongAddressIsShortenedInTheLog) {
    Start();
    // The 19 characters up to the last slash and the 231 added ones make 250, so the log line
    // keeps the first 200 and puts three dots in place of the other 50.
    const std::string url = "hearthwick://event/" + std::string(231, 'x');
    ASSERT_EQ(url.size(), 250u);
    DeepLinkSdk::Instance().Activate(url);
    EXPECT_TRUE(log_.ContainsExactly("[DeepLink] Raw url=" + url.substr(0, 200) + "..."));
}

TEST_F(DeepLinkPipelineTest, AnUnfocusedAppOpensThePopupAtTheLatestAfterOneAndAHalfSeconds) {
    ui_->ready = true;
    Application::SendFocus(false);
    Start("hearthwick://event/sea");
    // 1.4 s is still short of the 1.5 s limit; the next 0.4 s brings the total to 1.8 s, past the
    // limit with a few frames to spare.
    loop_.RunFor(1.4, 0.1);
    EXPECT_TRUE(ui_->shown.empty());
    loop_.RunFor(0.4, 0.1);
    EXPECT_EQ(ui_->shown, std::vector<std::string>{"sea"});
    // The focus is process-wide, so it is given back for tests that do not use this fixture.
    Application::SendFocus(true);
}

TEST(DeepLinkPartsTest, MissingPartsAreRefusedByName) {
    auto log = std::make_shared<PlatformDeepLinkLogger>();
    // A table without a config is still an object, so it passes as the routeTable argument below.
    auto table = std::make_shared<ScriptableRouteTable>(nullptr);
    // Runs a constructor and returns the message of the std::invalid_argument it throws. An empty
    // string means that nothing was thrown; an exception of another type is not caught here.
    const auto what = [](auto build) {
        try {
            build();
        } catch (const std::invalid_argument& e) {
            return std::string(e.what());
        }
        return std::string();
    };
    EXPECT_EQ(what([&] { DeepLinkRouter(nullptr, {}, log); }), "routeTable");
    // An empty handler list is refused just like a missing table.
    EXPECT_EQ(what([&] { DeepLinkRouter(table, {}, log); }), "actions");
    // Three arguments are null here, and the first of them is the one that gets named.
    EXPECT_EQ(what([&] { DeepLinkPipeline(nullptr, nullptr, nullptr, log); }), "service");
}

}  // namespace
