// The explosion of a mystery act: the winning symbols explode while their cells show the reveal's first asset, then the bell
// of a free-games act or the reveal follows. The bonus stage explodes through the same object.
#include <algorithm>

#include "common/Game.h"
#include "common/Library/Banners.h"
#include "common/Library/Settings.h"
#include "common/Library/Stage.h"
#include "common/Library/VisibleSymbolAttr.h"
#include "common/MainUtility/MainCommonRender.h"
#include "common/MainUtility/MainDrawSymbols.h"
#include "common/MainUtility/MainFinishAct.h"
#include "common/Platform.h"
#include "common/SystemText.h"
#include "families/QIM117/QIM117.h"
#include "features/TUMBLING/Tumbling.h"

namespace rw {
namespace {

struct BellStart : Extension<State> {
    HOOK(HandleBell, void());
};

void HandleBell(State& self) {
    Game& game = self.game;
    StageUtility& utility = game.Utility();
    game.Stage->PlaySound("Bell");
    game.BannerManager->GoTo("FGAwardedBanner", true);
    if (game.StageName() == "Bonus")
        game.SystemText->Update->FGRetriggered();
    else
        game.SystemText->Update->FGAwarded();
    utility.highestWin = game.Stage->GetBonusSymbol();
    utility.timer = game.Now();
}

// "FGReveal" over a free-game cell, "CreditReveal" over the others while the feature is on: false while it still plays.
bool DrawRevealAsset(Explode& self, int reel, int segment) {
    Game& game = self.game;
    const std::string_view asset = RevealValue(game, reel, segment) < 0    ? "FGReveal"
                                   : game.host.control->IsFeatureEnabled() ? "CreditReveal"
                                                                           : "";
    if (asset.empty()) return true;
    GameStage& stage = *game.Stage;
    if (stage.MovieExists(asset)) return rw::DrawRevealAsset(game, asset, reel, segment, false).done;
    if (!stage.SpriteExists(asset)) return true;
    const double elapsed = game.Now() - self.explodeStart.value_or(game.Now());
    const Tree& lyt = game.LYT;
    const double fadeInStart = lyt.Number("PRESENTATION.MYSTERY_TALLEX.FADE_IN_START", 0),
                 fadeInDuration = lyt.Number("PRESENTATION.MYSTERY_TALLEX.FADE_IN_DURATION", 1),
                 fadeOutStart = lyt.Number("PRESENTATION.MYSTERY_TALLEX.FADE_OUT_START", 0),
                 fadeOutDuration = lyt.Number("PRESENTATION.MYSTERY_TALLEX.FADE_OUT_DURATION", 0);
    if (elapsed <= fadeOutStart) return true;
    const bool fading = elapsed < fadeOutStart + fadeOutDuration;
    // The fade-in never passes full opacity.
    const double alpha = fading ? std::clamp((elapsed - fadeInStart) / fadeInDuration, 0.0, 1.0) : 1;
    const CellPoint& cell = game.Settings2->reel[reel][segment];
    const Point scale = RevealScale(game);
    stage.DrawSprite(asset, cell.x, cell.y, 3, Surface::GenerateColor(alpha, 1, 1, 1), nullptr, scale.x, scale.y);
    return !fading;
}

Ref<State> ExplodeFrame(Explode& self) {
    Game& game = self.game;
    StageUtility& utility = game.Utility();
    GameStage& stage = *game.Stage;
    const bool oversize = ExplodeOversize(game);
    const bool reveal = RevealMatrixOf(game) != nullptr;
    bool done = true;
    for (int reel = 1; reel <= stage.GetReelCount(); ++reel)
        for (int segment = 1; segment <= stage.GetSegmentCount(reel); ++segment) {
            if (!utility.AnimateMatrix.ValueOr(reel).ValueOr(segment, false)) continue;
            const std::optional<std::string> movie = self.GetMovieForPosition(reel, segment, std::nullopt);
            if (movie && !stage.MovieIsDone(*movie)) {
                game.VisibleSymbolAttr->Hide(reel, segment);
                if (self.DrawSymbolMovieAtPosition(reel, segment, *movie, oversize)) done = false;
            }
            if (reveal && !DrawRevealAsset(self, reel, segment)) done = false;
        }
    std::string next = self.Name;
    if (done || game.Platform->Input->SpinPressed()) {
        if (!self.explodeSound.empty()) stage.StopSound(self.explodeSound);
        if (!reveal) {
            // The last act of a cut cascade keeps its symbols: nothing tumbles in over them.
            game.VisibleSymbolAttr->ShowAll();
            next = AfterExplosion(game);
        } else if (BonusAct(game)) {
            next = "bell";
            self.Ext<BellStart>().HandleBell();
        } else {
            next = "revealIntro";
        }
    }
    // Drawn after the choice, so that a last act's symbols, shown again, are on the frame that leaves.
    (*utility.DrawSymbols)();
    (*utility.CommonRender)();
    return self.DeriveNextState(next);
}

void RewindReveals(Previous<&State::OnStateStart> previous, State& self, State* before) {
    if (previous) previous(self, before);
    self.game.Stage->RewindMovie("CreditReveal");
    self.game.Stage->RewindMovie("FGReveal");
}

void Load(Game& game) {
    const Ref<Explode> explode = extend("explode", game.MainStates.Slot<Explode>("explode"));
    explode->exec = ExplodeFrame;
    explode->OnStateStart.Wrap(RewindReveals);
    explode->Ext<BellStart>().HandleBell = HandleBell;
    game.MainStates.Slot<Explode>("explode") = explode;
}

const Module module{"MainStates/MainExplode", Load};

}  // namespace
}  // namespace rw
