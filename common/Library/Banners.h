#pragma once

#include <map>
#include <optional>
#include <string>

#include "core/Functor.h"
#include "core/List.h"
#include "host/Results.h"

namespace rw {

struct Surface;

// One entry of a stage's banner list. The tag names its sprite, or its movie when animated, among the stage's assets.
struct Banner {
    std::string tag;
    bool enabled = true;
    // A movie that plays to its end before the next banner.
    bool animated = false;
    bool operator==(const Banner&) const = default;
};

using BannerList = List<Banner>;

// `game.BannerManager`: one banner at a time from the current stage's list. Static banners fade in and change every
// `interval` seconds among the enabled ones; animated ones change when their movie ends. A held banner stays until released.
struct BannerManager : Kind<BannerManager> {
    using Kind::Kind;

    // The lists that the module "Banners" defines (a game's own module of that name replaces the common defaults)...
    BannerList MainBanners, BonusBanners;
    // ...as they were loaded: stage preparation copies these back, so that enabling during a visit does not outlive it.
    BannerList InitMainBanners, InitBonusBanners;
    // The lists in play, by stage name.
    std::map<std::string, BannerList, std::less<>> Banners;
    // The count drawn on the win banner, 0 for none, and the symbol whose win banner it is.
    int WIN_BANNER_QTY = 0;
    std::string WIN_BANNER_TYPE;

    // Position of the banner shown, in the current stage's list.
    int currentBanner = 1;
    // When the banner last changed.
    double timer = 0;
    // Seconds between static banners: PRESENTATION.BANNER_INTERVAL, read once.
    double interval = 0;
    double alpha = 0;
    // The clock at the previous static update; 0 for none yet.
    double lastTime = 0;
    // The banner is held: Next does nothing.
    bool frozen = false;
    int nextAttempts = 0;
    std::string BannerFont = "BannerFont";

    HOOK(Update, void());
    HOOK(Draw, void());
    HOOK(Next, void());
    // Enables the banner and shows it; its position, or none when the list lacks the tag. The hold is set in either case.
    HOOK(GoTo, std::optional<int>(std::string_view tag, bool freeze));
    HOOK(EnableBanner, void(std::string_view tag, bool enabled));
    // Counts the symbols of the award and holds the win banner of its symbol. With no award (none is left to show) there is
    // no count, and a win banner still up gives way to the logo.
    HOOK(SetWinBanner, void(const host::Award* award));
    HOOK(CheckEnabledBanners, int());

    // The list of the current stage.
    BannerList& Current();
    // An update's step for an animated banner: once its movie has ended, rewinds it and goes on to the next banner, its time
    // starting now. False for a static banner, which the update then fades and changes by its own rule.
    bool UpdateAnimated(const Banner& banner);
    // Stage preparation: the stage's list as it was loaded, and no hold.
    void RestoreStage(std::string_view stage);
};

// The framework's Draw at `scale`: the current banner at the settings' banner point, a static one faded in (full while held),
// and the win count, right-aligned in the banner font on the surface that `countOn` gives for it.
void DrawCurrentBanner(BannerManager& banners, double scale, Surface& (*countOn)(Game& game, std::string_view font));

// What a win-banner rule that is given no award counts: an award of no symbol over no cells, which has no win banner.
const host::Award& AwardOrNone(const host::Award* award);

}  // namespace rw
