// While the paytable shows, the banner strip rests on "Nothing" in place of the cycling banners.
#include "common/Game.h"
#include "common/Library/Banners.h"
#include "common/MainStates/Paytable.h"

namespace rw::QIM191 {
namespace {

// The entries of the family's MainBanners that are not listed with false. A banner added to that
// cycle belongs here too, or it would stay enabled while the paytable shows.
constexpr std::string_view Cycling[] = {"LogoBanner", "3InitiatesBanner", "5SplitSymbolsEquals10"};

// Enables "Nothing" before going to it, once the cycling banners are off.
void ShowNothing(Previous<&State::OnStateStart> previous, State& self, State* from) {
    previous(self, from);
    BannerManager& banners = *self.game.BannerManager;
    for (const std::string_view banner : Cycling) banners.EnableBanner(banner, false);
    banners.EnableBanner("Nothing", true);
    banners.GoTo("Nothing", false);
}

// Enables all the cycling banners whatever their state was before the paytable, and restarts at
// "LogoBanner" rather than at the banner that was showing.
void CycleAgain(Previous<&State::OnStateEnd> previous, State& self, State* next) {
    previous(self, next);
    BannerManager& banners = *self.game.BannerManager;
    for (const std::string_view banner : Cycling) banners.EnableBanner(banner, true);
    banners.EnableBanner("Nothing", false);
    banners.GoTo("LogoBanner", false);
}

void Load(Game& game) {
    game.MainStates.paytable->OnStateStart.Wrap(ShowNothing);
    game.MainStates.paytable->OnStateEnd.Wrap(CycleAgain);
}

const Module module{"MainStates/MainPaytable", Load};

}  // namespace
}  // namespace rw::QIM191
