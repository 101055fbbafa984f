#pragma once

#include <string>

#include "common/Library/ShadowState.h"
#include "common/StageUtility.h"
#include "core/Money.h"
#include "host/Screen.h"

// The complimentary-award add-on for games whose free games tumble: every bonus explode adds one bet to an award that a
// meter shows. The host pays it as an award of type -1 at the end of the free games; the add-on keeps that award out of the
// presentation and credits its own count on the way back to the main game, in the math screen with a silent roll-up.
namespace rw {

// The add-on's assets.
struct AwardAssets {
    std::string AwardAnimation = "FGEventBanner";
    std::string AwardStatic = "TumbleMeter";
    std::string AwardFont = "BonusCredits";
};

// The add-on's members of the bonus stage record: `game.BonusUtility->Ext<CompAward>()`.
struct CompAward : Extension<StageUtility> {
    // Cents; grows by one bet at each bonus explode and stays readable after the bonus until the next one begins.
    Money compAward;
    AwardAssets CompAwardAssets;
    // The award has reached the bonus credits and win meter in this bonus.
    bool credited = false;
};
CompAward& CompAwardOf(Game& game);

// The shadow state that grows the award during each bonus explode.
struct ComplimentaryAwardEvent : Kind<ComplimentaryAwardEvent, ShadowEvent> {
    using Kind::Kind;

    bool compAwardIncreased = false;
    // Seconds from the explode's start to the growth.
    double bannerFlash = 1;
    double explodeStart = 0;
    bool movieComplete = false;

    HOOK(IncreaseAward, void());
};

// One bet: the tournament's in tournament mode, else the stage's.
Money OneBet(Game& game);
// An amount as the meters show it: the host's money format in tournament mode, else the game's.
std::string FormatAward(Game& game, const Money& amount);
// A point of the game's settings: its keys "<name>.x" and "<name>.y".
host::Point SettingsPoint(Game& game, std::string_view name);
// Whether a free spin's award is the host's complimentary award: every award of type -1, which the add-on's own count pays
// on the way out of the bonus.
bool IsComplimentaryAward(const host::Award& award);
// Adds the award to the bonus credits and win meter, once a bonus.
void CreditCompAward(Game& game);

}  // namespace rw
