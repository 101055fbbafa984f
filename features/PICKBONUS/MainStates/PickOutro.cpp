// "PickOutro": the outro movies hand the screen back to the stage; the pick's parked next-stage key returns, and the game
// leaves for the layout's after-pick state.
#include "common/Library/Banners.h"
#include "common/Library/Stage.h"
#include "common/MainStates/WinCycle.h"
#include "common/MainUtility/MainCommonRender.h"
#include "common/MainUtility/MainDrawSymbols.h"
#include "common/MainUtility/MainGotoWinCycle.h"
#include "common/StageUtility.h"
#include "common/SystemText.h"
#include "common/UnderscoreMusic.h"
#include "features/PICKBONUS/PickBonus.h"

namespace rw {
namespace {

void DrawMovie(Game& game, std::string_view movie) {
    PickSurface(game).DrawMovie(movie, 0, 0, game.Layer("PickOutro"), 1, 1, {}, nullptr);
}

std::string LevelMovie(Game& game) {
    return Cat("PickOutro", PickBonusOf(game).PickLevel.value_or(""));
}

void OnStateStart(PickOutro& self, rw::State*) {
    Game& game = self.game;
    PickBonus& pick = PickBonusOf(game);
    Surface& surface = PickSurface(game);
    if (pick.UsesSequentialIntroMovies) {
        surface.PlaySound("PickOutro", std::nullopt);
        for (const std::string_view movie : {"PickOutroIntro", "PickOutroLoop", "PickOutro"}) surface.RewindMovie(movie);
        self.RenderOutroMovie = self.RenderSequentialMovies.Get();
        self.UpdateOutroMovie = self.UpdateSequentialMovies.Get();
    } else if (pick.UsesMultipleIntroMovies) {
        surface.PlaySound(LevelMovie(game), std::nullopt);
        surface.RewindMovie(LevelMovie(game));
        self.RenderOutroMovie = self.RenderMultipleMovies.Get();
        self.UpdateOutroMovie = self.UpdateMultipleMovies.Get();
    } else {
        surface.PlaySound("PickOutro", std::nullopt);
        surface.RewindMovie("PickOutro");
        self.RenderOutroMovie = self.RenderSingleMovie.Get();
        self.UpdateOutroMovie = self.UpdateSingleMovie.Get();
    }
    // What the roll-ups of single picks put on the win meter alone goes back: the pick win reaches it whole later.
    if (pick.RollupAfterPick && !pick.AfterPickRollupToCredits) {
        game.Utility().winMeter -= pick.TotalAfterBonusWin;
        pick.CountedWin -= pick.TotalAfterBonusWin;
    }
    self.DrawLoop = self.DrawOutro = self.GoToNextState = false;
    self.StartTime = game.Now();
    self.DrawPickBackground = true;
    pick.InPick = false;
    BannerManager& banners = *game.BannerManager;
    banners.GoTo("LogoBanner", false);
    banners.EnableBanner("PBAwardedBanner", false);
    game.UnderscoreMusic->StopUnderscoreMusic();
}

void DrawNextStateBackground(PickOutro& self) {
    Game& game = self.game;
    StageUtility& utility = game.Utility();
    (*utility.CommonRender)();
    (*utility.DrawSymbols)();
    const Ref<rw::State> after = game.States().Find(PickBonusOf(game).AfterPickState);
    if (after && after->TransitionCallback) after->TransitionCallback();
}

void Render(PickOutro& self) {
    Game& game = self.game;
    if (self.DrawPickBackground) {
        PickLoopOf(game).DrawPickBackground();
        RenderTier(game, PickBonusOf(game).CurrentTier);
    } else {
        self.DrawNextStateBackground();
    }
    self.RenderOutroMovie();
}

void RenderSequentialMovies(PickOutro& self) {
    DrawMovie(self.game, self.DrawOutro ? "PickOutro" : self.DrawLoop ? "PickOutroLoop" : "PickOutroIntro");
}

void RenderMultipleMovies(PickOutro& self) {
    DrawMovie(self.game, LevelMovie(self.game));
}

void RenderSingleMovie(PickOutro& self) {
    DrawMovie(self.game, "PickOutro");
}

void UpdateSequentialMovies(PickOutro& self) {
    Surface& surface = PickSurface(self.game);
    if (!self.DrawLoop) {
        if (PickMovieDone(surface, "PickOutroIntro")) self.DrawLoop = true;
    } else if (!self.DrawOutro) {
        if (PickMovieDone(surface, "PickOutroLoop")) {
            self.DrawOutro = true;
            self.DrawPickBackground = false;
        }
    } else if (PickMovieDone(surface, "PickOutro")) {
        self.GoToNextState = true;
    }
}

void UpdateOneMovie(PickOutro& self, std::string_view movie) {
    UpdateOutroOverMovie(self, PickSurface(self.game), movie);
}

void UpdateMultipleMovies(PickOutro& self) {
    UpdateOneMovie(self, LevelMovie(self.game));
}

void UpdateSingleMovie(PickOutro& self) {
    UpdateOneMovie(self, "PickOutro");
}

// The after-pick win cycle that rolls the pick win up counts it itself; any other after-pick state finds it on the meters.
bool RolledUpAfterOutro(Game& game) {
    const PickBonus& pick = PickBonusOf(game);
    return pick.RollupAfterOutro && pick.AfterPickState == "returnFromBonusWinCycle";
}

// A pick that comes before the act's win cycle (the intro as a shadow state) leaves the whole act, its pick win now inside,
// to that win cycle, as the animate state would have.
bool ActWinCycleFollows(Game& game) {
    return PickBonusOf(game).AfterPickState == "winCycle" && PickIntroTableType(game) == "ShadowStates";
}

bool AfterPickCounts(Game& game) {
    return RolledUpAfterOutro(game) || ActWinCycleFollows(game);
}

Ref<rw::State> Update(PickOutro& self) {
    Game& game = self.game;
    self.UpdateOutroMovie();
    if (!self.GoToNextState) return self.DeriveNextState(self.Name);
    // The after-pick state starts with the pick win on the meters.
    if (!AfterPickCounts(game)) SettlePickWin(game);
    return self.DeriveNextState(PickBonusOf(game).AfterPickState);
}

void OnStateEnd(PickOutro& self, rw::State*) {
    Game& game = self.game;
    PickBonus& pick = PickBonusOf(game);
    Act& act = game.CurrentAct();
    act.nextStageKey = pick.NextStageHolder;
    if (ActWinCycleFollows(game)) {
        // What the pick's roll-ups put on the meters goes back: the win cycle counts the whole act once.
        CountPickWin(game, -pick.CountedWin, false);
        game.Utility().credits -= pick.CreditedWin;
        pick.CreditedWin = 0;
        (*game.Utility().GoToWinCycle)();
    }
    StageUtility& utility = game.Utility();
    if (const host::Award* const award = act.awards.Find(utility.CurrentAward)) {
        SystemTextUpdate& text = *game.SystemText->Update;
        WinCycle& winCycle = *game.MainStates.winCycle;
        text.ShowWin(*award, utility.CurrentLine, winCycle.GetAwardColor ? winCycle.GetAwardColor(*award) : Tint());
        text.ShowTotalWin(utility.winMeter + (RolledUpAfterOutro(game) ? pick.Win : Money()), true);
    }
    pick.AfterPick = true;
    game.UI_ACTIVE = true;
    NamePickMusic(game, "Underscore");
    game.UnderscoreMusic->StartUnderscoreMusic();
}

void Load(Game& game) {
    const Ref<PickOutro> outro = NewPickState<PickOutro>(game, "PickOutro");
    outro->OnStateStart = OnStateStart;
    outro->OnStateEnd = OnStateEnd;
    outro->Render = Render;
    outro->Update = Update;
    outro->DrawNextStateBackground = DrawNextStateBackground;
    outro->RenderSequentialMovies = RenderSequentialMovies;
    outro->RenderMultipleMovies = RenderMultipleMovies;
    outro->RenderSingleMovie = RenderSingleMovie;
    outro->UpdateSequentialMovies = UpdateSequentialMovies;
    outro->UpdateMultipleMovies = UpdateMultipleMovies;
    outro->UpdateSingleMovie = UpdateSingleMovie;
    game.MainStates.Add(outro);
}

const Module module{"MainStates/PickOutro", Load};

}  // namespace

void UpdateOutroOverMovie(PickOutro& self, Surface& surface, std::string_view movie) {
    if (self.game.Now() - self.StartTime > surface.GetMovieDuration(movie) / 2) self.DrawPickBackground = false;
    if (PickMovieDone(surface, movie)) self.GoToNextState = true;
}

}  // namespace rw
