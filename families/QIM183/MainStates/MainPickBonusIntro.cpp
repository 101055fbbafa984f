// "pickBonusIntro": from the base game to the climb pick's screen under the intro movie. The reels and their pick symbols
// show until the swap time, then the pick screen with its banners; off real money the win meter starts again from 0.
#include "common/Library/Banners.h"
#include "common/Library/Helper.h"
#include "common/Library/Settings.h"
#include "common/Library/Stage.h"
#include "common/Library/State.h"
#include "common/MainStates/AddState.h"
#include "common/Platform.h"
#include "common/StageUtility.h"
#include "families/QIM183/QIM183.h"
#include "host/Host.h"
#include "host/MetaGame.h"

namespace rw::QIM183 {
namespace {

bool RealMoney(Game& game) {
    return game.host.metaGame && game.host.metaGame->RAZ();
}

void AnimatePickSymbols(PickBonusIntro& self) {
    Game& game = self.game;
    ForEachCell(game.Utility().VisibleSymbols, [&](int reel, int segment, int symbol) {
        if (!game.Stage->CheckSymbolAttr(symbol, "PickBonus")) return;
        const std::string movie(game.Stage->GetSymbolName(symbol));
        const CellPoint& cell = ActiveSettings(game).Cell(reel, segment);
        game.Stage->DrawMovie(movie, cell.x, cell.y, game.Layer("SymbolAnimation"), 1, 1, {}, nullptr, {});
        RewindMovieCheck(*game.Stage, movie);
    });
}

void Start(PickBonusIntro& self, State*) {
    Game& game = self.game;
    StageUtility& utility = *game.MainUtility;
    utility.timer = game.Now();
    if (utility.UnderscoreVoice)
        game.Stage->StopVoice(utility.UnderscoreVoice);
    else
        game.Stage->StopSound("Underscore");
    utility.UnderscoreVoice = {};
    game.Slot->PlaySound("PBTransitionIntro", {});
    game.Slot->RewindMovie("PBTransitionIntro");
    game.Slot->RewindMovie("PBTransitionIntroTop");
    game.Stage->RewindMovie("BO2");
    Quillon(game, "OnTransitionStart", {game.LYT.IsTrue("PRESENTATION.SHOW_METER_IN_TRANSITION")});
}

Ref<State> Frame(PickBonusIntro& self) {
    Game& game = self.game;
    game.Platform->UI->Update();
    const Point at = BackgroundPoint(game);
    const int layer = game.Layer("TransitionIntoBonus");
    game.TransitionPlaying = game.Slot->DrawMovie("PBTransitionIntro", at.x, at.y, layer, 1, 1, {}, nullptr, {});
    if (game.DigitalGlass) game.DigitalGlass->DrawMovie("PBTransitionIntroTop", at.x, at.y, layer, 1, 1, {}, nullptr, {});
    if (game.Now() - game.Utility().timer <= game.LYT.Number("FEATURE.PICK_INTRO_SWAP_TIMER")) {
        DrawBaseGame(game);
        self.AnimatePickSymbols();
    } else {
        PickBonusLoop& screen = PickBonusLoopOf(game);
        screen.BackgroundMedia();
        screen.DisplayPicks();
        screen.DisplayRewards();
        BannerManager& banners = *game.BannerManager;
        for (const std::string_view banner : {"LogoBanner", "3InitiatesBanner", "PBAwardedBanner", "Banner03"})
            banners.EnableBanner(banner, false);
        banners.EnableBanner("PickBanner1", true);
        banners.GoTo("PickBanner1", true);
        if (!RealMoney(game)) game.MainUtility->winMeter = Money();
    }
    return self.DeriveNextState(game.Slot->MovieIsDone("PBTransitionIntro") ? "pickBonus" : "invalid");
}

// Both pick banners take part in the cycle during the pick. Where the intro's movie ended before the swap time the pick
// screen never came up in its frame: the meter starts again here, or it would show the trigger's win under the pick's.
void End(PickBonusIntro& self, State*) {
    Game& game = self.game;
    if (!RealMoney(game)) game.MainUtility->winMeter = Money();
    BannerManager& banners = *game.BannerManager;
    banners.GoTo("PickBanner1", false);
    banners.EnableBanner("PickBanner1", true);
    banners.EnableBanner("PickBanner2", true);
    game.Stage->RewindMovie("BO2");
}

void Load(Game& game) {
    const Ref<PickBonusIntro> intro = AddMainState<PickBonusIntro>(game, "pickBonusIntro", Frame, Start, End);
    intro->AnimatePickSymbols = AnimatePickSymbols;
}

const Module module{"MainStates/MainPickBonusIntro", Load};

}  // namespace
}  // namespace rw::QIM183
