// A long session through the front end, as a player who presses Go and answers whatever shows: no error
// line, no event that never ends, no point where nothing can be pressed, and memory that stops growing
// once the session is warm. CI plays 1000 events (at least 100 game days); scripts/soak plays longer ones
// (HW_SOAK_EVENTS, HW_SOAK_DAYS). Each run prints its figures.
#include <gtest/gtest.h>
#include <malloc.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>
#include <memory>
#include <streambuf>
#include <string>

#include "app/FrontEnd.h"
#include "events/GraphsActionSystemController.h"
#include "game/GlobalLifetimeScope.h"
#include "life/DaySystemController.h"
#include "people/household/HousePeopleContainer.h"
#include "platform/engine/GameObject.h"
#include "platform/runtime/DeviceClock.h"
#include "platform/runtime/Log.h"
#include "platform/runtime/Preferences.h"
#include "platform/sdk/AdsSdk.h"
#include "platform/ui/Button.h"
#include "platform/ui/UiQuery.h"
#include "tests/support/Household.h"
#include "tests/support/PopupAnswers.h"

#if defined(__has_feature)
#if __has_feature(address_sanitizer)
#define HW_SOAK_ASAN 1
#endif
#endif
#if defined(__SANITIZE_ADDRESS__)
#define HW_SOAK_ASAN 1
#endif

#ifdef HW_SOAK_ASAN
// The sanitizer's allocator replaces malloc's, whose statistics then say nothing.
extern "C" std::size_t __sanitizer_get_current_allocated_bytes();
#endif

using namespace hw;
using namespace hw::platform;

namespace {

std::size_t HeapInUse() {
#ifdef HW_SOAK_ASAN
    return __sanitizer_get_current_allocated_bytes();
#else
    return mallinfo2().uordblks;
#endif
}

// The process's peak resident memory, in KiB.
long PeakResidentKiB() {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);)
        if (line.starts_with("VmHWM:")) return std::atol(line.c_str() + 6);
    return -1;
}

int EnvInt(const char* name, int fallback) {
    const char* text = std::getenv(name);
    return text && *text ? std::atoi(text) : fallback;
}

// Counts the error lines and keeps the first, without holding the whole session's log.
class ErrorCounter final : public ILogSink {
  public:
    void Write(const LogEntry& entry) override {
        if (entry.level != LogLevel::Error) return;
        if (count_++ == 0) first_ = entry.message;
    }
    int count_ = 0;
    std::string first_;
};

// The front end prints the UI after every command; nobody reads it here.
class NullBuffer final : public std::streambuf {
  protected:
    int overflow(int c) override { return c; }
    std::streamsize xsputn(const char*, std::streamsize n) override { return n; }
};

bool GoTakesTaps() {
    GameObject* node = UiQuery::Find("GameScreen/EventButton");
    Button* go = node ? node->GetComponent<Button>() : nullptr;
    return go && go->CanClick();
}

// Every component of every object, inactive ones included.
int LiveComponents() {
    int count = 0;
    GameObject::VisitAllObjects(true, &count, [](void* context, Component*) {
        ++*static_cast<int*>(context);
        return false;
    });
    return count;
}

TEST(SoakTest, HundredsOfAnsweredEventsLeaveNoErrorNoHangAndNoGrowingMemory) {
    const int events = EnvInt("HW_SOAK_EVENTS", 1000);
    const int days = EnvInt("HW_SOAK_DAYS", 100);
    const auto dir = std::filesystem::temp_directory_path() / ("hw_soak_" + std::to_string(::getpid()));
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    std::ofstream(dir / "script.hws") << "";

    app::Options options;
    options.dataDir = (dir / "data").string();
    options.script = (dir / "script.hws").string();
    options.now = "2026-01-05T09:00:00Z";
    options.seed = 7;
    options.importFiles = {std::string(HW_SOURCE_DIR) + "/tests/scenarios/data/soak.json"};
    NullBuffer nothing;
    std::ostream out(&nothing);
    auto errors = std::make_shared<ErrorCounter>();
    Log::AddSink(errors);
    Log::SetStderrEnabled(false);
    const auto started = std::chrono::steady_clock::now();
    int answered = 0, daysPassed = 0, oldest = 0;
    // The heap's peak and the live components over each half of the session, by the number of people in
    // the house: the family grows and renews itself as it plays, and each person brings their own objects.
    // A peak is steadier than one reading, which catches whatever the event playing at that moment holds.
    struct Reading {
        std::size_t heapPeak = 0;
        int components = 0;
    };
    std::map<std::size_t, Reading> firstHalf, secondHalf;
    {
        app::FrontEnd frontEnd(options, out, std::cerr);
        std::string error;
        ASSERT_TRUE(frontEnd.Boot(error)) << error;
        ASSERT_TRUE(frontEnd.Execute("until $1500 20"));
        auto graphs = game::GlobalLifetimeScope::Root()->Resolve<events::GraphsActionSystemController>();
        auto day = [] { return life::DaySystemController::Instance()->DayData().DayNumber; };
        int lastDay = day();
        const int warmAt = std::max(5, events / 2);
        // Between events a popup may stand in the way (a reward, a visit); half a minute of game time with
        // nothing to press is a house where nothing can be played.
        int idle = 0, countedAt = -1;
        while ((answered < events || daysPassed < days) && errors->count_ == 0) {
            if (GoTakesTaps()) {
                idle = 0;
                ASSERT_TRUE(frontEnd.Execute("click GameScreen/EventButton"));
                frontEnd.Loop().RunUntil([&] { return graphs->IsGraphActive().Value(); }, 2.0);
                int tries = 0;
                for (; tries < 240 && graphs->IsGraphActive().Value(); ++tries) {
                    test::AnswerTopPopup();
                    ASSERT_TRUE(frontEnd.Execute("wait 0.5"));
                }
                ASSERT_LT(tries, 240) << "event " << answered + 1 << " kept running";
                if (tries > 0) ++answered;
            } else {
                ASSERT_LT(++idle, 60) << "nothing to press after " << answered << " events";
                test::AnswerTopPopup();
                ASSERT_TRUE(frontEnd.Execute("wait 0.5"));
            }
            if (day() > lastDay) daysPassed += day() - lastDay;
            lastDay = day();
            oldest = std::max(oldest, test::OldestInTheHouse());
            // The store's records, the log and analytics rings fill up in the first quarter.
            if (answered < warmAt / 2) continue;
            Reading& reading =
                (answered <= warmAt
                     ? firstHalf
                     : secondHalf)[people::HousePeopleContainer::Instance()->GetAllHousePeopleIds().size()];
            reading.heapPeak = std::max(reading.heapPeak, HeapInUse());
            // Counting every object takes a while: after every tenth event is often enough.
            if (answered % 10 == 0 && answered != countedAt) {
                countedAt = answered;
                reading.components = std::max(reading.components, LiveComponents());
            }
        }
        const double seconds =
            std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
        std::cout << "soak: " << answered << " events over " << daysPassed << " days in " << seconds
                  << " s; peak resident " << PeakResidentKiB() << " KiB; the oldest reached " << oldest
                  << "\n";
        int compared = 0;
        for (const auto& [people, late] : secondHalf) {
            const auto early = firstHalf.find(people);
            if (early == firstHalf.end()) continue;
            ++compared;
            std::cout << "  " << people << " people: heap peak " << early->second.heapPeak / 1024
                      << " KiB, then " << late.heapPeak / 1024 << " KiB; components "
                      << early->second.components << ", then " << late.components << "\n";
            // What the session keeps is full by then. Two households of one size differ a little in what
            // their people hold (a job's tasks, a child's records); a leak of a hundred bytes per event over
            // the second half's five hundred still breaks this bound.
            EXPECT_LE(late.heapPeak, early->second.heapPeak + 32 * 1024)
                << "the heap grew while playing, with " << people << " people in the house";
            EXPECT_LE(late.components, early->second.components + 20)
                << "objects piled up while playing, with " << people << " people in the house";
        }
        EXPECT_EQ(errors->count_, 0) << "first error: " << errors->first_;
        EXPECT_GE(answered, events);
        // A life ends in old age, through the farewell events, when it passes 82: the household renews
        // itself instead of ageing without end.
        EXPECT_LE(oldest, 110) << "people in the house grow older without end";
        EXPECT_GT(compared, 0) << "no household size came back in the second half to compare with";
        frontEnd.Shutdown();
    }
    Log::RemoveSink(errors);
    Log::SetStderrEnabled(true);
    Preferences::SetCurrent(nullptr);
    DeviceClock::SetCurrent(nullptr);
    AdsSdk::Instance().Reset();
    std::filesystem::remove_all(dir);
}

}  // namespace
