#pragma once

namespace hw::platform {
class ContainerBuilder;
}

namespace hw::game {

class TreeComponents;

// The single offers (the job center, double rent, no-ads, the hot offer, the retro pack): their state,
// their takes, their popups and their cards among the shop's special offers.
void InstallSingleOffers(platform::ContainerBuilder& builder, const TreeComponents& components);

}  // namespace hw::game
