#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "events/nodes/PopupNodes.h"

namespace hw::events {
namespace {

// The node with the port it went on by.
class ProbeNode final : public HotOfferPopupNode {
  public:
    void Complete(std::string_view portName) override { ports.emplace_back(portName); }
    std::vector<std::string> ports;
};

class HotOfferPopupNodeTest : public ::testing::Test {
  protected:
    HotOfferPopupNodeTest() {
        std::string error;
        EXPECT_TRUE(node_.Load(nlohmann::json{{"useHardCurrency", true}, {"hardCurrencyPrice", 50}}, error))
            << error;
    }
    ~HotOfferPopupNodeTest() override { HotOfferPopupNode::SetOfferHandler(nullptr); }

    ProbeNode node_;
};

// The offer's answer decides the way on: taken goes on by "purchased", closed by "closed"; the event's
// price and mode reach the offer.
TEST_F(HotOfferPopupNodeTest, TheOffersAnswerChoosesThePort) {
    std::function<void(bool)> answer;
    HotOfferPopupNode::SetOfferHandler([&](bool useHardCurrency, int price, std::function<void(bool)> done) {
        EXPECT_TRUE(useHardCurrency);
        EXPECT_EQ(price, 50);
        answer = std::move(done);
    });
    node_.Activate();
    EXPECT_TRUE(node_.ports.empty());
    answer(true);
    answer(false);  // a second answer is not heard
    EXPECT_EQ(node_.ports, std::vector<std::string>{HotOfferPopupNode::kPurchasedPort});
    node_.Activate();
    answer(false);
    EXPECT_EQ(node_.ports.back(), HotOfferPopupNode::kClosedPort);
}

// Without a shop to open the offer, the event goes on as if it was closed untaken; a reset node does not
// hear the answer of its earlier run.
TEST_F(HotOfferPopupNodeTest, WithoutTheShopOrAfterAResetNothingIsTaken) {
    node_.Activate();
    EXPECT_EQ(node_.ports, std::vector<std::string>{HotOfferPopupNode::kClosedPort});
    std::function<void(bool)> answer;
    HotOfferPopupNode::SetOfferHandler(
        [&](bool, int, std::function<void(bool)> done) { answer = std::move(done); });
    node_.Activate();
    node_.Reset();
    answer(true);
    EXPECT_EQ(node_.ports.size(), 1u);
}

}  // namespace
}  // namespace hw::events
