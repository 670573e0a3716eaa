/*
 * Settles the user id, raises the conversion event once, and separately collects revenue reports.
 * The id file, the seed and any handler must be in place before Start, because it raises the event
 * itself and later calls return at once until Reset.
 */
#include "platform/sdk/AttributionSdk.h"

#include <cstdio>
#include <fstream>

#include "platform/runtime/Log.h"
#include "platform/runtime/Random.h"

namespace hw::platform {

AttributionSdk& AttributionSdk::Instance() {
    static AttributionSdk sdk;
    return sdk;
}

void AttributionSdk::Reset() {
    *this = AttributionSdk();
}

void AttributionSdk::Start(const std::string& devKey) {
    (void)devKey;  // a setting of the game; nothing is sent anywhere
    if (started_) return;
    started_ = true;
    if (!idFile_.empty()) {
        std::ifstream in(idFile_);
        std::getline(in, userId_);
    }
    // A missing file leaves the id empty, so the length test fails and a new id is made.
    bool valid = userId_.size() == 19;  // 13 digits, a dash and 5 digits
    if (!valid) {
        SeededRandom random(seed_ ^ 0x61747472ULL);
        char buf[32];
        // Zero padding keeps the length fixed: 42 and 7 give 0000000000042-00007, which is 19
        // characters.
        std::snprintf(buf, sizeof buf, "%013llu-%05d",
                      static_cast<unsigned long long>(random.NextU64() % 10000000000000ULL),
                      random.Next(100000));
        userId_ = buf;
        if (!idFile_.empty()) {
            std::ofstream out(idFile_, std::ios::trunc);
            out << userId_ << "\n";
            if (!out) Log::Warning("[Attribution] Cannot keep the user id in " + idFile_);
        }
    }
    onConversionDataSuccess.Raise({{"af_status", "Organic"}, {"is_first_launch", valid ? "false" : "true"}});
}

void AttributionSdk::ReportAdRevenue(const AdRevenueReport& report) {
    reports_.push_back(report);
}

}  // namespace hw::platform
