// "pickLoop": one pick a reel, left to right. Whichever cell of the reel is touched shows the host's pick for that reel; a
// Grobble, or the last reel, ends the picking once its reveal has played.
#include "common/Game.h"
#include "common/Library/Stage.h"
#include "common/Library/VisibleSymbolAttr.h"
#include "common/MainUtility/MainCommonRender.h"
#include "common/StageUtility.h"
#include "common/SystemText.h"
#include "families/QIM151/QIM151.h"

namespace rw::QIM151 {
namespace {

void DrawOverlay(PickLoop& self) {
    Game& game = self.game;
    PickBonus& pick = PickBonusOf(game);
    const int layer = game.Layer("PBOverlay");
    if (pick.overlayDrawMovie) {
        const std::string movie = Cat("PBOverlayIntro", pick.picksMade);
        game.Stage->DrawMovie(movie, 0, 0, layer, 1, 1, {}, nullptr);
        if (game.Stage->MovieIsDone(movie)) pick.overlayDrawMovie = false;
        if (std::exchange(pick.overlayPlaySound, false)) game.Stage->PlaySound(movie, std::nullopt);
        return;
    }
    game.Stage->DrawSprite(Cat("PBOverlay", pick.picksMade), 0, 0, layer, {}, nullptr, 1, 1);
}

// Called ahead from the outro's start, so that the board can be drawn under it, and again on entering the state.
void OnStateStart(PickLoop& self, State*) {
    Game& game = self.game;
    PickBonus& pick = PickBonusOf(game);
    self.awardTriggered = self.grobbleSoundPlayed = false;
    GlobalsOf(game).actData = game.CurrentAct();
    if (game.PLATFORM == "SMARTPHONE")
        for (const std::string_view layer : {"LAYERS.UIBase", "LAYERS.XPMeter", "LAYERS.SystemText"}) game.LYT.Set(layer, 0);
    pick.picksMade = 0;
    pick.pickReel = 1;
    pick.overlayDrawMovie = pick.overlayPlaySound = pick.waitForReveal = pick.rollup = pick.soundPlayed = false;
    pick.revealDelay = -1;
    pick.winAmount = 0;
    pick.SoundState = SoundState::none;
    game.SystemText->Update->ClearAll();
    pick.index.clear();
    const Grid<CellPoint>& reels = ActiveSettings(game).reel;
    for (int r = 1; r <= reels.size(); ++r)
        for (int s = 1; s <= reels[r].size(); ++s) pick.index.push_back(pick.index.size() + 1);
    GameStage& stage = *game.Stage;
    for (int i = 1; i <= 5; ++i)
        for (const std::string_view movie : {"PickIntro", "PickFade", "PBOverlayIntro"}) stage.RewindMovie(Cat(movie, i));
    for (const std::string_view movie : {"PickLoop", "PickReveal", "PBLoop", "PBIntro"}) stage.RewindMovie(movie);
    game.VisibleSymbolAttr->ShowAll();
}

// The touched cell takes the reel's picked option. The cell of the same reel that showed it takes the touched one's former
// option; a picked option that no cell of the reel shows changes no other cell, so no other reel's cell shows another amount.
void ShowOptionOn(Game& game, int reel, int segment, int option) {
    PickBonus& pick = PickBonusOf(game);
    const int touched = CellNumber(game, reel, segment);
    for (int s = 1; s <= ActiveSettings(game).reel[reel].size(); ++s) {
        const int cell = CellNumber(game, reel, s);
        if (cell != touched && pick.index[cell] == option) {
            pick.index[cell] = pick.index[touched];
            break;
        }
    }
    pick.index[touched] = option;
}

void Pick(PickLoop& self, int reel, int segment) {
    Game& game = self.game;
    PickBonus& pick = PickBonusOf(game);
    Globals& globals = GlobalsOf(game);
    game.MainUtility->timer = game.Now();
    const host::Act& act = *globals.actData;
    const int option = act.pickedList.Has(reel) ? act.pickedList[reel] + 1 : pick.index[CellNumber(game, reel, segment)];
    ShowOptionOn(game, reel, segment, option);
    const Money amount = CellAmount(game, reel, segment);
    globals.RevealedChoices[reel][segment] = amount.ToText();
    ++pick.picksMade;
    ++pick.pickReel;
    pick.overlayDrawMovie = pick.overlayPlaySound = pick.waitForReveal = true;
    pick.revealDelay = 0;
    pick.winAmount += amount;
    game.Stage->RewindMovie("PickLoop");
    game.Stage->RewindMovie("PickReveal");
    game.Stage->StopSound("PickIntro");
    game.Stage->StopSound("PickReveal");
    if (CellValue(game, reel, segment) == 0 || pick.picksMade == game.Stage->GetReelCount()) self.awardTriggered = true;
}

void TakePick(PickLoop& self) {
    Game& game = self.game;
    const PickBonus& pick = PickBonusOf(game);
    const Grid<CellPoint>& reels = ActiveSettings(game).reel;
    if (pick.waitForReveal || self.awardTriggered || !reels.Has(pick.pickReel)) return;
    for (int s = 1; s <= reels[pick.pickReel].size(); ++s) {
        const Area area = CellArea(game, pick.pickReel, s);
        if (game.ButtonPressed(&area) && !Picked(game, pick.pickReel, s)) {
            Pick(self, pick.pickReel, s);
            return;
        }
    }
}

Ref<State> Frame(PickLoop& self) {
    Game& game = self.game;
    PickBonus& pick = PickBonusOf(game);
    (*game.MainUtility->CommonRender)();
    pick.Render(false);
    pick.playSound();
    TakePick(self);
    if (self.awardTriggered && !pick.waitForReveal) {
        pick.swapSoundState(SoundState::reveal);
        game.MainUtility->timer = game.Now();
        return self.DeriveNextState("pickReveal");
    }
    return self.DeriveNextState("pickLoop");
}

// While the pick reel waits, its unpicked cells are the places to touch.
std::vector<Area> OfferCells(Previous<&Game::PickTargets> previous, Game& game) {
    std::vector<Area> targets = previous ? previous(game) : std::vector<Area>{};
    const Ref<State> loop = game.MainStates.Find("pickLoop");
    if (!loop || game.CurrentState().get() != loop.get()) return targets;
    const PickBonus& pick = PickBonusOf(game);
    const Grid<CellPoint>& reels = ActiveSettings(game).reel;
    if (pick.waitForReveal || PickLoopOf(game).awardTriggered || !reels.Has(pick.pickReel)) return targets;
    for (int s = 1; s <= reels[pick.pickReel].size(); ++s)
        if (!Picked(game, pick.pickReel, s)) targets.push_back(CellArea(game, pick.pickReel, s));
    return targets;
}

void Load(Game& game) {
    const Ref<PickLoop> loop = game.Make<PickLoop>("pickLoop");
    loop->exec = Frame;
    loop->OnStateStart = OnStateStart;
    loop->drawOverlay = DrawOverlay;
    game.MainStates.Add(loop);
    game.PickTargets.Wrap(OfferCells);
}

const Module module{"MainStates/PickLoop", Load};

}  // namespace
}  // namespace rw::QIM151
