#pragma once

#include <string>

#include "common/Library/Banners.h"
#include "common/Platform.h"
#include "common/Platform/Mobile/Mobile.h"
#include "core/List.h"

// Game QIM194 on the pistons family QIM088: the pistons open at most once per main spin and only while their movie plays,
// and the bonus stage's bezels cross-fade on phones and tablets.
namespace rw {

// The game's members of `BannerManager`: `banners.Ext<PistonsOncePerSpin>()`.
struct PistonsOncePerSpin : Extension<BannerManager> {
    // The pistons have opened since the main `spin` state last started.
    bool PistonsActiveThisSpin = false;
    // Clears `PistonsActiveThisSpin`; every start of the main `spin` state calls it.
    HOOK(ResetActive, void());
};

// The bonus stage's bezels, which cross-fade one into the next: `ui.Ext<BezelFade>()` of the mobile platform's UI.
struct BezelFade : Extension<PlatformUI> {
    List<std::string> BezelNamesByIndex{"Bezel", "Bezel2", "Bezel3"};
    // The bezel drawn opaque, and the clock at which its fade into the next began.
    int CurrentBezelIndex = 1;
    double CurrentBezelTimer = 0;
    // Seconds of one fade, from the layout; read at load and at every layout refresh.
    double BezelFadeDuration = 0;
    // The bezel drawing that the game found, which the main stage keeps.
    BodyOf<&MobileUI::DrawBezel> Game_DrawBezel;
    HOOK(FadeBezels, void());
};

// The next bezel's alpha, t seconds into a fade of the duration: t / duration, unbounded (above 1 on the first bonus
// frame after loading, whose fade began at clock 0), and fully shown where the duration is none.
double BezelFadeAlpha(double t, double duration);

}  // namespace rw
