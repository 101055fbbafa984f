// The family's mystery reveal, in place of the tumbling pack's: the exploded cells turn into credit, free-game or blank
// values ("revealIntro"), the credits roll up or the free games begin ("revealLoop"), and the values blow away
// ("revealExplode"). After the free games the main stage shows its free-game cells once more ("revealFromBonus").
#include <algorithm>

#include "common/Game.h"
#include "common/Library/Settings.h"
#include "common/Library/Stage.h"
#include "common/Library/Symbol.h"
#include "common/Library/VisibleSymbolAttr.h"
#include "common/MainStates/WinCycle.h"
#include "common/MainUtility/MainCommonRender.h"
#include "common/MainUtility/MainDescribeAward.h"
#include "common/MainUtility/MainDrawSymbols.h"
#include "common/MainUtility/MainFinishAct.h"
#include "common/MetaGame.h"
#include "common/Platform.h"
#include "common/RollupPlayer.h"
#include "common/SystemText.h"
#include "families/QIM117/QIM117.h"
#include "features/TUMBLING/Tumbling.h"

namespace rw {
namespace {

bool FeatureOn(Game& game) {
    return game.host.control->IsFeatureEnabled();
}

bool InBonusStage(Game& game) {
    return game.StageName() == "Bonus";
}

// Calls `cell(reel, segment, value)` for each reveal cell: those whose win movies play.
template <class Cell>
void ForEachRevealCell(Game& game, Cell cell) {
    // The current stage's matrix, since the free games run these same state objects.
    const Grid<bool>& animated = game.Utility().AnimateMatrix;
    for (int reel = 1; reel <= animated.size(); ++reel)
        for (int segment = 1; segment <= animated[reel].size(); ++segment)
            if (animated[reel][segment]) cell(reel, segment, RevealValue(game, reel, segment));
}

// Called for each cell on each frame. The test lets cells that share a sound play it once, and
// starts it again if it ends while they still show.
void StartSound(Game& game, std::string_view sound) {
    if (!sound.empty() && !game.Stage->IsSoundPlaying(sound)) game.Stage->PlaySound(sound);
}

// An empty name draws nothing and an empty sound is silent. Both views must point to text that
// outlives the frame, as the literals below do.
struct Asset {
    std::string_view name, sound;
};

// The sign of the value picks the art: below 0 a free game, 0 a blank, above 0 a credit. Free-game
// cells show even with the feature off, while a credit of 5 then shows nothing. In an act that
// awards no free games, their cells only get the silent dim loop.
Asset IntroAsset(Game& game, const Money& v) {
    const bool on = FeatureOn(game);
    if (v == 0 && on) return {"UntriggeredIntro"};
    if (v < 0) return BonusAct(game) ? Asset{"FGIntro", "FGIntro"} : Asset{"FGDimLoop"};
    if (on) return {"CreditIntro", "CreditIntro"};
    return {};
}

// LoopDrawSymbols draws the number wherever this returns "CreditLoop", so that name must stay tied
// to positive values.
Asset LoopAsset(Game& game, const Money& v) {
    const bool on = FeatureOn(game);
    if (v == 0 && on) return {"UntriggeredLoop"};
    if (v < 0) return {BonusAct(game) ? "FGLoop" : "FGDimLoop"};
    if (on) return {"CreditLoop", "CreditLoop"};
    return {};
}

// Credits show as blanks here, because their win was already paid and only the free-game cells
// matter on the return.
Asset FromBonusAsset(Game& game, const Money& v) {
    if (v < 0) return {"FGLoop"};
    if (FeatureOn(game)) return {"UntriggeredLoop"};
    return {};
}

Asset ExplodeAsset(Game& game, const Money& v) {
    const bool on = FeatureOn(game);
    // These choices match FromBonusAsset, so each cell explodes from the art it was just showing:
    // a credit of 5 leaves as a blank, not as a credit.
    if (ComingFromBonus(game)) {
        if (v < 0) return {"FGExplode", "FGExplode"};
        if (on) return {"UntriggeredExplode"};
        return {};
    }
    if (v == 0 && on) return {"UntriggeredExplode"};
    // A free-game cell gets here only when its act led to no free games, since revealLoop sends a
    // bonus act into the transition instead.
    if (v < 0) return {"FGUntriggered"};
    if (on) return {"CreditExplode", "CreditExplode"};
    return {};
}

// The resting symbols of the cells that reveal nothing.
void DrawOtherCells(Game& game) {
    StageUtility& utility = game.Utility();
    GameStage& stage = *game.Stage;
    // The opposite test to ForEachRevealCell's, so no cell gets both a symbol and a reveal value.
    for (int reel = 1; reel <= stage.GetReelCount(); ++reel)
        for (int segment = 1; segment <= stage.GetSegmentCount(reel); ++segment)
            if (!utility.AnimateMatrix.ValueOr(reel).ValueOr(segment, false))
                game.Symbol->Draw(reel, segment, stage.GetSymbolName(utility.VisibleSymbols[reel][segment]), std::nullopt, std::nullopt);
}

// The free games show the act's mystery total while its values are on the reels.
void DrawBonusTotal(Game& game) {
    const Money& win = Mystery(game.Utility()).MysteryWin;
    if (!InBonusStage(game) || win <= 0) return;
    const Point at = game.Settings2->Ext<RevealSettings>().mysteryTallexWin;
    // The number hooks are filled in on the main utility only, so it draws the total for the bonus
    // stage as well.
    game.MainUtility->Ext<MysteryDrawing>().DrawNumberMovie(win, at.x, at.y, 3);
}

// --- revealIntro -----------------------------------------------------------------------------------------------------------

void IntroStart(MysteryReveal& self, State*) {
    Game& game = self.game;
    for (const std::string_view movie : {"FGDimLoop", "UntriggeredIntro", "CreditIntro", "FGIntro"}) game.Stage->RewindMovie(movie);
    // Kept on the main utility whichever stage reveals. LoopFrame lowers it on the way into a
    // transition, and ExplodeStart on the other way out.
    Mystery(*game.MainUtility).inMTReveal = true;
    // FromBonusStart raises this. Left set, it would make ExplodeAsset treat this reveal's credits
    // as blanks.
    ComingFromBonus(game) = false;
    self.timer = game.Now();
}

Ref<State> IntroFrame(MysteryReveal& self) {
    Game& game = self.game;
    (*game.Utility().CommonRender)();
    bool done = true;
    ForEachRevealCell(game, [&](int reel, int segment, const Money& v) {
        const Asset asset = IntroAsset(game, v);
        StartSound(game, asset.sound);
        const RevealDraw drawn = DrawRevealAsset(game, asset.name, reel, segment, false);
        // A movie holds the state until it ends; a cell without one holds it for a second, so a
        // start at 10.0 waits until 11.0. One unfinished cell is enough to stay, and with no
        // reveal cells the intro is done at once.
        if (drawn.movie ? !drawn.done : game.Now() < self.timer + 1) done = false;
    });
    DrawOtherCells(game);
    std::string next = self.Name;
    if (done || SpinOrSlam(game)) {
        // An act whose mystery win no reveal has paid yet, such as a retriggering free game that the prototype sends from the
        // win cycle straight into the retrigger, pays it here whether or not its cells show a credit.
        const MysteryUtility& mystery = Mystery(game.Utility());
        if (self.WereCreditsAwarded() || BonusAct(game) || (mystery.MysteryWin > 0 && !mystery.MysteryPaid)) {
            // Must come before revealLoop, which only waits for the roll-up started here. When
            // there is nothing to pay, the loop is held by a bonus act's three seconds alone.
            self.HandleCreditsAwarded();
            next = "revealLoop";
        } else {
            next = "revealExplode";
        }
    }
    return self.DeriveNextState(next);
}

bool WereCreditsAwarded(MysteryReveal& self) {
    bool any = false;
    // Looks at the values only, so a credit counts even when the feature is off and its cell shows
    // nothing.
    ForEachRevealCell(self.game, [&](int, int, const Money& v) { any = any || v > 0; });
    return any;
}

// Pays the act's mystery win once. A win of zero or less returns before the paid mark is touched,
// so only a real payment sets it.
void HandleCreditsAwarded(MysteryReveal& self) {
    Game& game = self.game;
    StageUtility& utility = game.Utility();
    MysteryUtility& mystery = Mystery(utility);
    const Money win = mystery.MysteryWin;
    // The reveal after a retrigger shows the same act's values again: they were paid before the retrigger.
    if (win <= 0 || std::exchange(mystery.MysteryPaid, true)) return;
    // The roll-up counts to the rounded-up win, while the credits and the win meter take the exact
    // amount.
    game.RollupPlayer->Start(win.Ceil(), game.Stage->GetBet(), std::nullopt);
    utility.credits += win;
    utility.winMeter += win;
    self.DescribeMysteryTallexWin(win);
}

void DescribeMysteryTallexWin(MysteryReveal& self, const Money& win) {
    Game& game = self.game;
    game.SystemText->SetMessage((*game.Utility().DescribeAward).DescribeMysteryTallexWin(win), SystemText::Left, {});
    game.SystemText->Update->ShowTotalWin(win, true);
}

// --- revealLoop ------------------------------------------------------------------------------------------------------------

void LoopStart(MysteryReveal& self, State*) {
    Game& game = self.game;
    for (const std::string_view movie : {"FGDimLoop", "FGLoop", "UntriggeredLoop", "CreditLoop"}) game.Stage->RewindMovie(movie);
    // The digit movies are shared by name, so rewinding them together starts every number on its
    // first frame.
    for (char digit = '0'; digit <= '9'; ++digit) game.Stage->RewindMovie(Cat("Number_", std::string(1, digit)));
    // LoopFrame measures a bonus act's three-second hold from here.
    self.timer = game.Now();
    if (BonusAct(game)) game.Utility().timer = self.timer;
}

void LoopDrawSymbols(MysteryReveal& self) {
    Game& game = self.game;
    ForEachRevealCell(game, [&](int reel, int segment, const Money& v) {
        const Asset asset = LoopAsset(game, v);
        StartSound(game, asset.sound);
        DrawRevealAsset(game, asset.name, reel, segment, true);
        // After the cell's art, so that the number is drawn later than the credit loop it belongs
        // to.
        if (asset.name == "CreditLoop") game.MainUtility->Ext<MysteryDrawing>().DrawMysteryTallex(reel, segment);
    });
    DrawOtherCells(game);
}

// Under the transition into the free games, until the stages swap.
void DrawUnderTransition(MysteryReveal& self) {
    // Through the hook, so a game's own DrawSymbols is also used under the transition.
    self.DrawSymbols();
}

void DoCelebration(MysteryReveal& self) {
    Game& game = self.game;
    const std::string& movie = game.MainStates.winCycle->CelebrationMovie;
    game.Slot->DrawMovie(movie, 0, 0, game.Layer("Celebration"), 1, 1);
    game.Slot->PlaySoundOnce("Celebration");
    // Rewound at its end, the movie loops until LoopFrame finds the roll-up no longer celebrating
    // and stops the sound.
    if (game.Slot->MovieIsDone(movie)) game.Slot->RewindMovie(movie);
}

Ref<State> LoopFrame(MysteryReveal& self) {
    Game& game = self.game;
    StageUtility& utility = game.Utility();
    RollupPlayer& rollup = *game.RollupPlayer;
    (*utility.CommonRender)();
    DrawBonusTotal(game);
    // Updated before it is asked anything, so the celebration and the exit below follow this
    // frame's state.
    rollup.Update();
    self.DrawSymbols();
    if (rollup.IsCelebrating())
        self.DoCelebration();
    else if (game.Slot->IsSoundPlaying("Celebration"))
        game.Slot->StopSound("Celebration");
    const bool bonus = BonusAct(game);
    // A bonus act waits for both the roll-up and three seconds. Started at 10.0, with the count
    // over at 11.5, it leaves at 13.0; with the count over at 14.0, it leaves then. Any other act
    // leaves with the count.
    const bool finished = !rollup.IsRollingUp() && (!bonus || game.Now() >= self.timer + 3.0);
    std::string next = self.Name;
    if (finished) {
        // DrawSymbols starts this sound whenever it is silent, so the stop has to follow the
        // frame's last call to it.
        game.Stage->StopSound("CreditLoop");
        if (bonus) {
            // This way out skips revealExplode, whose start would otherwise lower the mark.
            Mystery(*game.MainUtility).inMTReveal = false;
            // The key is read without a test, so BonusAct must hold only for an act that names a
            // next stage.
            const std::string transition = game.TransitionLookup(game.StageName(), *game.CurrentAct().nextStageKey);
            next = (*game.MainUtility->finishAct).HandleTransition(transition);
            // The symbols stay hidden until FromBonusStart or the end of revealExplode shows them
            // again.
            game.VisibleSymbolAttr->HideAll();
        } else {
            next = "revealExplode";
        }
    }
    return self.DeriveNextState(next);
}

// --- revealFromBonus -------------------------------------------------------------------------------------------------------

void FromBonusStart(MysteryReveal& self, State*) {
    Game& game = self.game;
    game.Stage->RewindMovie("FGLoop");
    game.Stage->RewindMovie("UntriggeredLoop");
    // Makes the following revealExplode use the art for a return from the free games.
    ComingFromBonus(game) = true;
    StageUtility& main = *game.MainUtility;
    // Holds through this state and revealExplode, until ExplodeEnd clears it.
    main.returnFromBonus = true;
    MysteryUtility& mystery = Mystery(main);
    // Pays a win that no reveal has paid, without a roll-up. An unpaid 50 adds 50 to credits and
    // meter, and a second entry adds nothing. Unlike HandleCreditsAwarded, this sets the paid mark
    // even when the win is zero.
    if (!std::exchange(mystery.MysteryPaid, true) && mystery.MysteryWin > 0) {
        main.credits += mystery.MysteryWin;
        main.winMeter += mystery.MysteryWin;
    }
    game.VisibleSymbolAttr->ShowAll();
    // The free games have been played, so the act must no longer name them as its next stage.
    if (Act* const act = game.FindCurrentAct("Main")) act->nextStageKey.reset();
}

Ref<State> FromBonusFrame(MysteryReveal& self) {
    Game& game = self.game;
    (*game.Utility().CommonRender)();
    ForEachRevealCell(
        game, [&](int reel, int segment, const Money& v) { DrawRevealAsset(game, FromBonusAsset(game, v).name, reel, segment, true); });
    DrawOtherCells(game);
    // Two seconds by the main utility's timer, not the state's own, which FromBonusStart does not
    // set.
    return self.DeriveNextState(game.Now() > game.MainUtility->timer + 2 ? "revealExplode" : self.Name);
}

// A level-up or big win that the free games brought shows before the values explode.
Ref<State> FromBonusDerive(Previous<&State::DeriveNextState> previous, State& self, std::string_view name) {
    Game& game = self.game;
    WinCycle& winCycle = *game.MainStates.winCycle;
    // Without a meta game, in a tournament, or with no level-up hook, the asked state is derived
    // unchanged.
    if (!game.MetaGame || TournamentEnabled(game) || !winCycle.HandleLevelUp) return previous(self, name);
    // Asked on each derivation, including the frames that stay, so a level-up need not wait for
    // the two seconds to pass.
    return previous(self, winCycle.HandleLevelUp(name));
}

// --- revealExplode ---------------------------------------------------------------------------------------------------------

void ExplodeStart(MysteryReveal& self, State*) {
    Game& game = self.game;
    // Raised again only by ExplodeFrame, when a delayed transition sends it to "levelUp".
    game.SYMBOLS_HAVE_EXPLODED = false;
    Mystery(*game.MainUtility).inMTReveal = false;
    for (const std::string_view movie : {"FGUntriggered", "FGExplode", "UntriggeredExplode", "CreditExplode"})
        game.Stage->RewindMovie(movie);
    self.timer = game.Now();
}

// Runs on leaving, so each way out of revealExplode, "levelUp" included, ends the return from the
// free games.
void ExplodeEnd(MysteryReveal& self, State*) {
    self.game.MainUtility->returnFromBonus = false;
}

Ref<State> ExplodeFrame(MysteryReveal& self) {
    Game& game = self.game;
    StageUtility& utility = game.Utility();
    GameStage& stage = *game.Stage;
    (*utility.CommonRender)();
    DrawBonusTotal(game);
    // The duration is a divisor below, so its default is 1 rather than 0.
    const double fadeStart = game.LYT.Number("PRESENTATION.MYSTERY_TALLEX.FADE_OUT_START", 0),
                 fadeDuration = game.LYT.Number("PRESENTATION.MYSTERY_TALLEX.FADE_OUT_DURATION", 1);
    // Counted from ExplodeStart. With a fade start of 0.5 and a duration of 2, a sprite at 1.5 s
    // has an alpha of 0.5.
    const double elapsed = game.Now() - self.timer;
    bool done = true;
    ForEachRevealCell(game, [&](int reel, int segment, const Money& v) {
        const Asset asset = ExplodeAsset(game, v);
        StartSound(game, asset.sound);
        // A cell without art never holds the state back.
        if (asset.name.empty()) return;
        if (stage.MovieExists(asset.name)) {
            if (!DrawRevealAsset(game, asset.name, reel, segment, false).done) done = false;
        } else if (stage.SpriteExists(asset.name)) {
            // From 1 at the fade's start down to 0 once its duration has passed, without a jump at the start.
            const double alpha = elapsed < fadeStart ? 1 : 1 - (elapsed - fadeStart) / fadeDuration;
            const CellPoint& cell = game.Settings2->reel[reel][segment];
            // Past the fade's end the alpha goes below zero, so it is held at 0 for the colour.
            stage.DrawSprite(asset.name, cell.x, cell.y, 3, Surface::GenerateColor(std::max(alpha, 0.0), 1, 1, 1), nullptr, 1, 1);
            // Gone: the frame is finished, whatever the cells before it still play.
            if (alpha <= 0) done = true;
        }
    });
    std::string next = self.Name;
    const bool pressed = game.Platform->Input->SpinPressed();
    // A spin press or a slam cuts the movies short.
    if (done || pressed || game.ShouldSlamEverything) {
        game.VisibleSymbolAttr->ShowAll();
        // The delayed transition comes before the spin press: even a pressed frame goes to
        // "levelUp", with the stage's timer restarted for it.
        if (game.DELAY_TRANSITION) {
            game.SYMBOLS_HAVE_EXPLODED = true;
            next = "levelUp";
            utility.timer = game.Now();
        } else if (pressed) {
            // Only a press finishes the act with true; a slam without one takes the ordinary way
            // below.
            next = (*utility.finishAct)(true);
        } else {
            // Unpressed, the spin's last act ends the round: the values explode after the free games without a new bet.
            next = AfterExplosion(game);
        }
        // Cleared after DrawBonusTotal has run, so the total is still on this last frame. The main
        // stage's win is left as it is.
        if (InBonusStage(game)) Mystery(utility).MysteryWin = 0;
    }
    // Drawn after the choice: a round that ends here shows all its symbols on the frame that leaves.
    if (next == "idle")
        (*utility.DrawSymbols)();
    else
        DrawOtherCells(game);
    return self.DeriveNextState(next);
}

// Builds a reveal state and puts it in the main stage's slot of that name, replacing what stood
// there. The caller gets it back to fill in the hooks that only some of the states use.
Ref<MysteryReveal> MakeState(Game& game, std::string_view name, Ref<State> (*frame)(MysteryReveal&),
                             void (*start)(MysteryReveal&, State*)) {
    const Ref<MysteryReveal> state = game.Make<MysteryReveal>(name);
    state->exec = frame;
    state->OnStateStart = start;
    game.MainStates.Slot<MysteryReveal>(name) = state;
    return state;
}

// BonusReveal hands these same objects to the free games, so their methods must ask for the
// current stage's utility and name the main one only for what both stages share.
void Load(Game& game) {
    const Ref<MysteryReveal> intro = MakeState(game, "revealIntro", IntroFrame, IntroStart);
    // Only the intro gets the paying hooks, because IntroFrame is where the win is paid.
    intro->HandleCreditsAwarded = HandleCreditsAwarded;
    intro->WereCreditsAwarded = WereCreditsAwarded;
    intro->DescribeMysteryTallexWin = DescribeMysteryTallexWin;

    const Ref<MysteryReveal> loop = MakeState(game, "revealLoop", LoopFrame, LoopStart);
    loop->DrawSymbols = LoopDrawSymbols;
    loop->DoCelebration = DoCelebration;
    loop->TransitionCallback = DrawUnderTransition;

    // Wrapped rather than replaced, since FromBonusDerive still needs the framework's derivation
    // to reach the state it picks.
    MakeState(game, "revealFromBonus", FromBonusFrame, FromBonusStart)->DeriveNextState.Wrap(FromBonusDerive);
    const Ref<MysteryReveal> explode = MakeState(game, "revealExplode", ExplodeFrame, ExplodeStart);
    explode->OnStateEnd = ExplodeEnd;

    // The symbol object is shared, so the wrap affects every symbol drawn through it, the bell's
    // and DrawOtherCells' included.
    game.Symbol->Draw.Wrap(HideExplodedCells);
}

const Module module{"MainStates/MainReveal", Load};

}  // namespace
}  // namespace rw
