// The root of phones and tablets: the modules of every stage, each stage's overrides, and the publisher that goes last.
#include <fmt/format.h>

#include "common/Game.h"
#include "common/Library/Bignum.h"
#include "common/Library/Stage.h"
#include "common/MetaGame.h"
#include "common/Platform.h"
#include "common/Platform/Mobile/Mobile.h"
#include "common/StageUtility.h"

namespace rw {

// A lobby answer; only the main stage, with nothing holding the interface, takes it.
void OnCreditsSync(Game& game, const Money& credits) {
    // An answer turned away here is dropped, not queued: the credits keep their value until a
    // later answer arrives while all three conditions allow it.
    if (game.StageName() != "Main" || !game.UI_ACTIVE || game.NOT_SYNC_CREDITS) return;
    game.MainUtility->credits = credits;
}

// Mobile keeps several publishers' modules in the social publisher's folder.
std::string PublisherRoot(const Platform& platform) {
    // The folder is used twice, as directory and as suffix: "OMRA_EMSCRIPTEN" gives
    // "Publisher/OMRA_EMSCRIPTEN/PUBLISHER_OMRA_EMSCRIPTEN", which is that root module's path
    // after "Platform/Mobile/".
    const std::string folder = platform.PublisherFolder();
    return fmt::format("Publisher/{}/PUBLISHER_{}", folder, folder);
}

namespace {

// In a tournament amounts are whole credits.
std::string FormattedAsCredits(Game& game, const Amount& amount) {
    const std::optional<Money>& cents = amount.ToMoney();
    // An amount with no money value can't be scaled, so it goes out as it was written.
    if (!cents) return amount.Written();
    // 1250 is passed on undivided in a tournament; outside one it is cents and becomes 12.5 before
    // it is written.
    if (TournamentEnabled(game)) return game.bignum->tostring(*cents, 0);
    return game.bignum->tostring(*cents / 100, 2);
}

std::string ConciseFormat(Game& game, const Amount& number, int maxLength, bool addCommas, bool isMonetary, bool lengthIncludesSymbols) {
    // The length limit, commas and symbol flags count for nothing in a tournament.
    if (TournamentEnabled(game)) return number.Written();
    // This must go through the kept body: calling game.SOCIAL_CONCISE_FORMAT from here would come
    // straight back to this function without end.
    return game.Ext<MobileFormats>().SOCIAL_CONCISE_FORMAT_ORIG(game, number, maxLength, addCommas, isMonetary, lengthIncludesSymbols);
}

}  // namespace

void InstallMobileFormats(Game& game) {
    game.GET_FORMATTED_AS_CREDITS = FormattedAsCredits;
    // Keep the current body before replacing it. In the other order, or on a second call for the
    // same game, the kept body would be ConciseFormat itself, and formatting outside a tournament
    // would never return.
    game.Ext<MobileFormats>().SOCIAL_CONCISE_FORMAT_ORIG = game.SOCIAL_CONCISE_FORMAT.Get();
    game.SOCIAL_CONCISE_FORMAT = ConciseFormat;
}

namespace {

void Load(Game& game) {
    // The interface's modules find the meta-game stub in place.
    game.Load({"Platform/Mobile/Metagame", "Platform/Mobile/UIUpdate", "Platform/Mobile/UIRender", "Platform/Mobile/InputUpdate",
               "Platform/Mobile/Settings", "Platform/Mobile/SystemText", "Platform/Mobile/MainStates/MainLevelUp",
               "Platform/Mobile/MainStates/MainShare", "Platform/Mobile/MainStates/MainAutoplayTutorial",
               "Platform/Mobile/MainUtility/MainEndOfTournament", "Platform/Mobile/Library/Formatting"});

    Platform& platform = *game.Platform;
    // The entries leave out the platform's folder: "MainStates/MainSpin" stands for the module
    // registered below as "Platform/Mobile/MainStates/MainSpin".
    platform.Overloads["Main"] = {"MainStates/MainIdle",
                                  "MainStates/MainSpin",
                                  "MainStates/MainAnimate",
                                  "MainStates/MainReturnFromBonus",
                                  "MainStates/MainWinCycle",
                                  "MainStates/MainReturnFromBonusWinCycle",
                                  "MainStates/MainExplode",
                                  "MainStates/MainPaytable",
                                  "MainUtility/MainDescribeAward",
                                  "MainUtility/MainFinishAct",
                                  "BonusUtility/BonusDescribeAward",
                                  "ReelSpinner",
                                  "RollupPlayer",
                                  "Transition/Condition",
                                  "BetWidget",
                                  "Transitions"};
    // The publisher's root stays at the end so that it has the last word over the bonus overrides
    // before it. Its folder is read now, so the platform must already know its publisher when this
    // runs.
    platform.Overloads["Bonus"] = {"BonusStates/BonusIdle",     "BonusStates/BonusSpin",    "BonusStates/BonusAnimate",
                                   "BonusStates/BonusWinCycle", "BonusStates/BonusExplode", PublisherRoot(platform)};

    game.ON_CREDITS_SYNC = OnCreditsSync;
    // This comes after the modules loaded above, so the concise format kept as the fallback is the
    // one in force once they are in.
    InstallMobileFormats(game);
}

const Module module{"Platform/Mobile/Platform_Mobile", Load};

// The overrides that the lists name and that later layers fill.
const Module spin{"Platform/Mobile/MainStates/MainSpin"};
// These have a path and no load function, so loading one installs nothing by itself. A path must
// match its list entry letter for letter after the platform's folder.
const Module returnFromBonus{"Platform/Mobile/MainStates/MainReturnFromBonus"};
const Module explode{"Platform/Mobile/MainStates/MainExplode"};
const Module finishAct{"Platform/Mobile/MainUtility/MainFinishAct"};
const Module bonusDescribeAward{"Platform/Mobile/BonusUtility/BonusDescribeAward"};
const Module rollupPlayer{"Platform/Mobile/RollupPlayer"};
const Module condition{"Platform/Mobile/Transition/Condition"};
const Module transitions{"Platform/Mobile/Transitions"};
const Module bonusSpin{"Platform/Mobile/BonusStates/BonusSpin"};
const Module bonusAnimate{"Platform/Mobile/BonusStates/BonusAnimate"};
const Module bonusExplode{"Platform/Mobile/BonusStates/BonusExplode"};

}  // namespace
}  // namespace rw
