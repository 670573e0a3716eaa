#pragma once

#include <map>
#include <string>
#include <vector>

#include "platform/sdk/SdkEvent.h"

namespace hw::platform {

struct AdRevenueReport {
    std::string network;
    std::string currency;
    double revenue = 0;
    std::map<std::string, std::string> details;
};

// The attribution stand-in: a stable user id kept in the data folder, an organic conversion reported after
// start, and advert revenue reports kept in memory.
class AttributionSdk {
  public:
    static AttributionSdk& Instance();
    void Reset();

    // Where the user id is kept between runs; empty keeps it in memory only.
    void SetIdFile(std::string path) { idFile_ = std::move(path); }
    void SetSeed(std::uint64_t seed) { seed_ = seed; }

    void Start(const std::string& devKey);
    bool IsStarted() const { return started_; }
    const std::string& UserId() const { return userId_; }

    SdkEvent<const std::map<std::string, std::string>&> onConversionDataSuccess;
    SdkEvent<const std::string&> onConversionDataFail;

    void ReportAdRevenue(const AdRevenueReport& report);
    const std::vector<AdRevenueReport>& RevenueReports() const { return reports_; }

  private:
    std::string idFile_;
    std::uint64_t seed_ = 0;
    bool started_ = false;
    std::string userId_;
    std::vector<AdRevenueReport> reports_;
};

}  // namespace hw::platform
