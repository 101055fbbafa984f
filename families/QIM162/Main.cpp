// The family's start-up: phones show the logo banner alone, and the family's reel drawing is in force before the first frame.
#include "common/Game.h"
#include "common/Library/Banners.h"
#include "common/Library/Debug.h"
#include "common/Library/Events.h"
#include "common/Library/Reel.h"
#include "common/StageUtility.h"
#include "families/QIM162/QIM162.h"

namespace rw {
namespace {

void DisableNonLogoBanners(StageUtility&, BannerList& list) {
    for (Banner& banner : list)
        if (banner.tag != "LogoBanner") banner.enabled = false;
}

// The pristine copies too, so that a stage swap that restores them keeps the phone's one banner.
void SetPhoneBanners(StageUtility& self) {
    Game& game = self.game;
    if (!game.OnPhone()) return;
    PhoneBanners& phone = self.Ext<PhoneBanners>();
    BannerManager& banners = *game.BannerManager;
    for (const std::string_view stage : {"Main", "Bonus"})
        if (const auto found = banners.Banners.find(stage); found != banners.Banners.end()) phone.DisableNonLogoBanners(found->second);
    phone.DisableNonLogoBanners(banners.InitMainBanners);
    phone.DisableNonLogoBanners(banners.InitBonusBanners);
}

void Load(Game& game) {
    game.Load({"MainUtility/MainDrawAboveSymbols", "ShadowState"});
    game.Debug->Flags.SuppressAssetWarnings = true;
    PhoneBanners& phone = game.MainUtility->Ext<PhoneBanners>();
    phone.DisableNonLogoBanners = DisableNonLogoBanners;
    phone.SetPhoneBanners = SetPhoneBanners;
    game.Event->Register("JustBootedUp", [](Game& game) { game.MainUtility->Ext<PhoneBanners>().SetPhoneBanners(); });
}

const Module module{"Main", Load};

}  // namespace
}  // namespace rw
