// "RAW", before the animate state of both stages: the feature symbols animate once while each wheel plays its chain of
// intro, loop, win, credit loop and outro over its reel, the credits drawn during the credit loop.
#include "common/Library/Settings.h"
#include "common/Library/Stage.h"
#include "common/Library/Symbol.h"
#include "common/Library/VisibleSymbolAttr.h"
#include "common/MainUtility/MainCommonRender.h"
#include "common/MainUtility/MainDrawSymbols.h"
#include "common/SystemText.h"
#include "features/REVEALAWHEEL/RevealAWheel.h"
#include "host/Host.h"

namespace rw {
namespace {

// Plays a reveal wheel over the reel of each wheel award and holds the act until all wheels are
// through. The start turns the awards into the RAW list, each wheel with its multiplier and five
// movies. Every frame then animates the trigger symbols, draws each wheel's current movie and
// moves it on when that movie is done. The start must fill RAW before any trigger movie is looked
// up, because the choice of movie depends on the wheels.
constexpr int ChainLength = 5;

double Setting(Game& game, std::string_view key) {
    return game.LYT.Number(Cat("FEATURE.REVEAL_A_WHEEL.", key));
}

// One wheel award in the act is enough to enter, even if OnStateStart then finds no reel for it.
bool EntryCondition(RevealAWheel& self, std::string_view) {
    Game& game = self.game;
    for (const host::Award& award : game.CurrentAct().awards)
        if (IsWheelAward(game, award)) return true;
    return false;
}

Money GetBet(RevealAWheel& self) {
    return self.game.Stage->GetBet();
}

std::string GetCredits(RevealAWheel& self, int wheel) {
    // Multiplies back what OnStateStart divided: a win of 10 at a bet of 2 has multiplier 5 and
    // shows 10 again.
    const Money credits = self.RAW[wheel].multiplier * self.Bet;
    return Require(self.game.host.control, "the host's control").MoneyFormat(credits.ToText(), "");
}

void DrawCredits(RevealAWheel& self, double x, double y, int wheel) {
    Game& game = self.game;
    GameStage& stage = *game.Stage;
    const std::string text = self.GetCredits(wheel);
    const double scale = Setting(game, "CREDITS_TEXT.SCALE"), maxWidth = Setting(game, "CREDITS_TEXT.MAX_WIDTH");
    const double width = stage.GetStringPixelWidth("RAWCredit", text);
    double shown = scale;
    if (width > maxWidth) {
        // With scale 1, a width of 200 and a maximum of 100, the text is drawn at 0.5; a height of
        // 40 then moves y by 40 * 0.5 / 2 = 10.
        shown = scale * maxWidth / width;
        // Shrunk, the text keeps its middle where it was.
        y += stage.GetStringPixelHeight("RAWCredit", text) * (scale - shown) / 2;
    }
    stage.DrawString("RAWCredit", text, x + Setting(game, "CREDITS_TEXT.OFFSET_X"), y + Setting(game, "CREDITS_TEXT.OFFSET_Y"),
                     game.Layer("SymbolAnimation"), Align::Center, {}, shown, shown);
}

// Names the movie after the visible symbol. A bidirectional symbol turns toward a lone wheel on
// reel 2 or 4; with several wheels it keeps the plain name. No value means that the surface has no
// such movie, and callers must check for it.
std::optional<std::string> GetMovieForPosition(RevealAWheel& self, int reel, int segment) {
    Game& game = self.game;
    const int symbol = game.Utility().VisibleSymbols[reel][segment];
    std::string movie = game.Stage->GetSymbolName(symbol);
    if (game.Stage->CheckSymbolAttr(symbol, "Bidirectional") && self.RAW.size() == 1) {
        if (self.RAW[1].reel == 2) movie += "Left";
        if (self.RAW[1].reel == 4) movie += "Right";
    }
    if (!SymbolSurface(game).MovieExists(movie)) return std::nullopt;
    return movie;
}

// The chain of the wheel whose award has this type and multiplier; a multiplier of 2 or 3 has one of three variants.
List<std::string> Chain(Game& game, int type, const Money& multiplier) {
    const std::string m = MultiplierText(multiplier);
    // Drawn once per chain, so the win, credit loop and outro movies share one variant: multiplier
    // text 2 with variant 3 gives RevealWinX23.
    const std::string variant = multiplier == 2 || multiplier == 3 ? Cat(game.Random(1, 3)) : "";
    return {Cat("RevealIntro", type), Cat("RevealLoop", type), Cat("RevealWinX", m, variant), Cat("RevealCreditLoopX", m, variant),
            Cat("RevealOutroX", m, variant)};
}

// animatedWin is cleared once the symbol has played, so a cell stops being a trigger after that.
bool IsTrigger(Game& game, const SymbolCell& cell) {
    return cell.animatedWin && game.Stage->CheckSymbolAttr(cell.index, "Feature");
}

void OnStateStart(RevealAWheel& self, State*) {
    Game& game = self.game;
    GameStage& stage = *game.Stage;
    self.SoundsPlayed.clear();
    self.RAWFinished = false;
    game.SystemText->Update->Clear(SystemText::Left);
    self.Bet = self.GetBet();
    self.RAW.clear();
    for (const host::Award& award : game.CurrentAct().awards) {
        if (!IsWheelAward(game, award)) continue;
        // A type that names no reel of the stage has no reel to show a wheel over.
        if (award.type < 0 || award.type >= stage.GetReelCount()) {
            game.Print("Reveal-a-wheel: the award of type {} names no reel, and gets no wheel", award.type.value_or(-1));
            continue;
        }
        const int reel = *award.type;
        // The bet is the divisor below, so zero or less cannot give a multiplier.
        if (self.Bet <= 0) Fail("the reveal-a-wheel needs a bet above 0 to find the multiplier of the award of type {}", reel);
        const Money multiplier = award.win / self.Bet;
        // Award types count reels from 0 and the stage from 1: type 2 puts the wheel over reel 3.
        Wheel& wheel = self.RAW.push_back({.reel = reel + 1, .multiplier = multiplier, .Movies = Chain(game, reel, multiplier)});
        // Rewound so that a movie finished in an earlier reveal does not count as done at once.
        for (const std::string& movie : wheel.Movies) stage.RewindMovie(movie);
    }
    // Comes after the award loop, since GetMovieForPosition reads the number of wheels and the
    // first wheel's reel.
    Grid<SymbolCell>& cells = game.Utility().SymbolAttr();
    for (int reel = 1; reel <= cells.size(); ++reel)
        for (int segment = 1; segment <= cells[reel].size(); ++segment)
            if (IsTrigger(game, cells[reel][segment]))
                if (const std::optional<std::string> movie = self.GetMovieForPosition(reel, segment))
                    SymbolSurface(game).RewindMovie(*movie);
}

void PlayWheels(RevealAWheel& self) {
    Game& game = self.game;
    GameStage& stage = *game.Stage;
    const int layer = game.Layer("SymbolAnimation");
    const double scaleX = Setting(game, "SCALE_X"), scaleY = Setting(game, "SCALE_Y");
    for (int index = 1; index <= self.RAW.size(); ++index) {
        Wheel& wheel = self.RAW[index];
        // A finished wheel draws nothing more while the others play on.
        if (wheel.currentMovie > ChainLength) continue;
        // The wheel is placed from the reel's top entry, segment 1, plus the layout's offset.
        const CellPoint& cell = game.Settings2->reel[wheel.reel][1];
        const double x = cell.x + Setting(game, "OFFSET_X"), y = cell.y + Setting(game, "OFFSET_Y");
        const std::string& movie = wheel.Movies[wheel.currentMovie];
        stage.DrawMovie(movie, x, y, layer, scaleX, scaleY, {});
        // Called on every frame of the movie; PlayWheelSound keeps the sound from starting again.
        PlayWheelSound(self, wheel.currentMovie);
        if (wheel.currentMovie == wheel.creditMovie) self.DrawCredits(x, y, index);
        // Moves at most one step a frame; after the fifth movie the index is 6, which marks the
        // wheel as finished.
        if (stage.MovieIsDone(movie)) ++wheel.currentMovie;
    }
}

Ref<State> Frame(RevealAWheel& self) {
    Game& game = self.game;
    StageUtility& utility = game.Utility();
    (*utility.CommonRender)();
    // Triggers are hidden or shown before DrawSymbols runs, so the change is in place for the same
    // frame.
    AnimateRevealTriggers(self);
    PlayWheels(self);
    (*utility.DrawSymbols)();
    // Also true for an empty list, so an act whose wheel awards all lacked a reel leaves on the
    // first frame.
    self.RAWFinished = std::all_of(self.RAW.begin(), self.RAW.end(), [](const Wheel& wheel) { return wheel.currentMovie > ChainLength; });
    if (!self.RAWFinished) return self.DeriveNextState(self.Name);
    game.Stage->StopSound("RevealOutro");
    return self.DeriveNextState(self.GetNextState());
}

void Load(Game& game) {
    // Set as a shadow state ahead of animate in both stages; EntryCondition decides for each act
    // whether it runs.
    const Ref<RevealAWheel> state = game.ShadowState->InsertBefore<RevealAWheel>({"animate"}, BothStages, "RAW", Frame);
    state->EntryCondition = EntryCondition;
    state->OnStateStart = OnStateStart;
    state->GetBet = GetBet;
    state->GetCredits = GetCredits;
    state->DrawCredits = DrawCredits;
    state->GetMovieForPosition = GetMovieForPosition;
    state->HideStatics = game.LYT.Is("PRESENTATION.RAW_HIDE_STATICS", "TRUE");
    game.ShadowStates["RevealAWheel"] = state;
}

const Module module{"MainStates/MainRAW", Load};

}  // namespace

// Plays the sound of a chain step once per reveal. The record is kept by sound name, not by wheel,
// so wheels that reach the same step share a single play. OnStateStart empties it for the next
// reveal.
void PlayWheelSound(RevealAWheel& self, int movie) {
    GameStage& stage = *self.game.Stage;
    const std::string& sound = self.Sounds[movie];
    if (stage.IsSoundPlaying(sound) || self.SoundsPlayed.contains(sound)) return;
    stage.PlaySound(sound, std::nullopt);
    self.SoundsPlayed.insert(sound);
}

// Draws the trigger symbols' movies until each is done, then shows the static symbol again and
// ends its win animation.
void AnimateRevealTriggers(RevealAWheel& self) {
    Game& game = self.game;
    Grid<SymbolCell>& cells = game.Utility().SymbolAttr();
    for (int reel = 1; reel <= cells.size(); ++reel)
        for (int segment = 1; segment <= cells[reel].size(); ++segment) {
            SymbolCell& cell = cells[reel][segment];
            if (!IsTrigger(game, cell)) continue;
            const std::optional<std::string> movie = self.GetMovieForPosition(reel, segment);
            // A trigger without a movie skips the animation and is marked as played on the first
            // frame.
            if (movie && !SymbolSurface(game).MovieIsDone(*movie)) {
                if (self.HideStatics) game.VisibleSymbolAttr->Hide(reel, segment);
                game.Symbol->Animate(reel, segment, *movie, false, std::nullopt, std::nullopt, std::nullopt, std::nullopt, std::nullopt);
                continue;
            }
            // Played once: the animate state does not play it again.
            game.VisibleSymbolAttr->Show(reel, segment);
            cell.animatedWin = false;
        }
}

}  // namespace rw
