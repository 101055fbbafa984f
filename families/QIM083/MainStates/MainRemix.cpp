// "remix": between two acts of a spin the feature symbols play their movie under a fade of the reels and turn into the wild,
// and then the next act's rows spin. One state serves both stages: the bonus stage's lookup falls back to the main states.
#include <algorithm>

#include "common/Game.h"
#include "common/Library/Banners.h"
#include "common/Library/Events.h"
#include "common/Library/Settings.h"
#include "common/Library/Stage.h"
#include "common/Library/Symbol.h"
#include "common/Library/VisibleSymbolAttr.h"
#include "common/MainUtility/MainCommonRender.h"
#include "common/MainUtility/MainDrawSymbols.h"
#include "common/Platform.h"
#include "common/StageUtility.h"
#include "common/UnderscoreMusic.h"
#include "families/QIM083/QIM083.h"

namespace rw {
namespace {

constexpr int Wild = 0;
// Symbols whose outro movies the rows may play.
constexpr int OutroSymbols = 6;
// The fade over the reels, 1 / (3 - t), grows from a third to full over this many seconds, and stays full while the movie
// plays on: past them the curve would pass 1, break at 3 s and turn negative.
constexpr double FadeSeconds = 2;

bool IsFeature(Game& game, int symbol) {
    return game.Symbol->Attr(symbol, "Feature");
}

double FadeAlpha(double seconds) {
    return 1 / (1 + FadeSeconds - std::clamp(seconds, 0.0, FadeSeconds));
}

// Each cell of the stage, reel by reel and segment by segment.
template <class Visit>
void ForEachCell(Game& game, Visit visit) {
    GameStage& stage = *game.Stage;
    for (int reel = 1; reel <= stage.GetReelCount(); ++reel)
        for (int segment = 1; segment <= stage.GetSegmentCount(reel); ++segment)
            visit(reel, segment, game.Utility().VisibleSymbols[reel][segment]);
}

void DuckUnderscore(Game& game) {
    const std::optional<double> ducking = game.LYT.FindNumber("SOUND.UNDERSCORE_DUCKING_TRANSFORM_EVENT");
    if (!ducking || !game.Stage->IsSoundPlaying("SF1") || !game.Utility().UnderscoreVoice) return;
    game.Event->CancelDelayedEvent("Inactive:Start");
    game.Event->CancelDelayedEvent("UnderScoreMusic:FadeIn");
    game.UnderscoreMusic->SetUnderscoreVolume(*ducking);
}

void OnRemixStart(State& state, State*) {
    Remix& self = state.As<Remix>();
    Game& game = self.game;
    StageUtility& utility = game.Utility();
    GameStage& stage = *game.Stage;
    Surface& movies = SymbolSurface(game);
    if (utility.isRespin) {
        ++utility.CurrentAct;
        utility.isRespin = false;
    }
    self.playedTransformSound = false;
    self.fadeStartTime = game.Now();
    game.VisibleSymbolAttr->ShowAll();
    self.slammed = false;
    // This state draws the cells that play a movie; the common drawing leaves them alone.
    ForEachCell(game, [&](int reel, int segment, int symbol) {
        const std::string intro = Cat(stage.GetSymbolName(symbol), "RemixIntro");
        if (!IsFeature(game, symbol) && !movies.MovieExists(intro)) return;
        movies.RewindMovie(intro);
        game.VisibleSymbolAttr->Hide(reel, segment);
    });
    for (int row = 1; row <= stage.GetSegmentCount(1); ++row)
        for (int symbol = 0; symbol < OutroSymbols; ++symbol) movies.RewindMovie(Cat(stage.GetSymbolName(symbol), "RemixOutro", row));
    RemixOf(game).RemixIntroSoundsPlayed.clear();
    // Without a feature symbol the act spins at once: its sound would play over the rows, and duck the music, for nothing.
    if (AnyFeatureSymbol(game)) stage.PlaySound("SF1");
    for (const std::string_view movie : {"SF1Transform", "SF1"}) movies.RewindMovie(movie);
    for (const std::string_view movie : {"RemixActivated", "RemixIntro"}) stage.RewindMovie(movie);
    DuckUnderscore(game);
    game.BannerManager->GoTo("RemixBanner", true);
}

// A movie that the stage lacks counts as played, so that no missing asset holds the remix.
bool Played(Surface& surface, std::string_view movie) {
    return !surface.MovieExists(movie) || surface.MovieIsDone(movie);
}

void DrawCell(Remix& self, int reel, int segment, int symbol, bool introDone) {
    Game& game = self.game;
    GameStage& stage = *game.Stage;
    Surface& movies = SymbolSurface(game);
    const int animation = game.Layer("SymbolAnimation");
    const std::string name = stage.GetSymbolName(symbol);
    if (IsFeature(game, symbol)) {
        if (introDone) {
            game.Symbol->Animate(reel, segment, "SF1Transform", false, animation);
            return;
        }
        game.Symbol->Animate(reel, segment, "SF1", false, animation);
        // Once for every feature cell, so that more of them darken the reels more.
        const host::Color fade{.alpha = FadeAlpha(game.Now() - self.fadeStartTime), .red = 1, .green = 1, .blue = 1};
        stage.DrawSprite("ReelFade", 0, 0, game.Layer("ReelFade"), fade, nullptr, 1, 1);
        movies.RewindMovie("SF1Transform");
        return;
    }
    const std::string intro = Cat(name, "RemixIntro");
    if (introDone && movies.MovieExists(intro)) {
        if (RemixOf(game).RemixIntroSoundsPlayed.insert(intro).second) stage.PlaySound(intro);
        game.Symbol->Animate(reel, segment, intro, false, animation - 1);
        return;
    }
    game.Symbol->Draw(reel, segment, name);
}

// Every feature symbol becomes the wild, and shows again.
void TurnWild(Game& game) {
    StageUtility& utility = game.Utility();
    const std::string wild = game.Stage->GetSymbolName(Wild);
    ForEachCell(game, [&](int reel, int segment, int symbol) {
        if (!IsFeature(game, symbol)) return;
        utility.SymbolAttr()[reel][segment].name = wild;
        utility.VisibleSymbols[reel][segment] = Wild;
        game.VisibleSymbolAttr->Show(reel, segment);
    });
}

Ref<State> RemixFrame(State& state) {
    Remix& self = state.As<Remix>();
    Game& game = self.game;
    StageUtility& utility = game.Utility();
    GameStage& stage = *game.Stage;
    Surface& movies = SymbolSurface(game);
    std::string next = "remix";
    (*utility.DrawSymbols)();
    (*utility.CommonRender)();
    if (PressedSpin(game)) self.slammed = true;
    // With no feature symbol nothing would play the movie to its end: the act spins at once.
    const bool featured = AnyFeatureSymbol(game);
    const bool introDone = Played(movies, "SF1");
    if (featured && introDone && !self.playedTransformSound) {
        stage.PlaySound("SF1Transform");
        self.playedTransformSound = true;
    }
    ForEachCell(game, [&](int reel, int segment, int symbol) { DrawCell(self, reel, segment, symbol, introDone); });
    if (!featured || (introDone && Played(movies, "SF1Transform")) || self.slammed) {
        TurnWild(game);
        next = "spin";
    }
    const PanelPoint& place = ActiveSettings(game).transitionOffset;
    for (const std::string_view movie : {"RemixIntro", "RemixActivated"})
        stage.DrawMovie(movie, place.x, place.y, game.Layer("TransitionIntoBonus"), 1, 1);
    return self.DeriveNextState(next);
}

void OnRemixEnd(State& state, State*) {
    Remix& self = state.As<Remix>();
    Game& game = self.game;
    GameStage& stage = *game.Stage;
    if (self.slammed)
        for (const std::string_view sound : {"SF1Transform", "SF1"})
            if (stage.IsSoundPlaying(sound)) stage.StopSound(sound);
    game.VisibleSymbolAttr->ShowAll();
    game.BannerManager->GoTo("RemixCycle", true);
}

void Load(Game& game) {
    const Ref<Remix> remix = game.Make<Remix>("remix");
    remix->fadeStartTime = game.Now();
    remix->exec = RemixFrame;
    remix->OnStateStart = OnRemixStart;
    remix->OnStateEnd = OnRemixEnd;
    game.MainStates["remix"] = remix;
}

const Module module{"MainStates/MainRemix", Load};

}  // namespace

bool AnyFeatureSymbol(Game& game) {
    bool found = false;
    ForEachCell(game, [&](int, int, int symbol) { found = found || IsFeature(game, symbol); });
    return found;
}

}  // namespace rw
