#pragma once

namespace hw::progression {

// Opening the premium road's offer from the trophy road. The shop fills it in with its advert popup; the
// trophy road only asks for it.
class IPremiumTrophyRoadOffer {
  public:
    virtual ~IPremiumTrophyRoadOffer() = default;
    virtual void OpenPremiumTrophyRoadOffer() = 0;
};

}  // namespace hw::progression
