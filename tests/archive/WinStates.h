#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "common/Game.h"
#include "common/Library/Settings.h"
#include "common/Library/Stage.h"
#include "common/Library/SuperSymbols.h"
#include "common/Library/Symbol.h"
#include "common/Library/VisibleSymbolAttr.h"
#include "common/MainStates/Animate.h"
#include "common/MainStates/WinCycle.h"
#include "common/MainUtility/MainDescribeAward.h"
#include "common/MainUtility/MainFinishAct.h"
#include "common/MainUtility/MainGotoWinCycle.h"
#include "common/MainUtility/MainParseAwards.h"
#include "common/Platform.h"
#include "common/RollupPlayer.h"
#include "common/StageUtility.h"
#include "host/Entry.h"
#include "tests/archive/ArchiveGame.h"
#include "tests/archive/Flow.h"

namespace rw::test {

// What the presentation states' neighbours do in these tests: whether a roll-up runs or celebrates, and how the act ends.
struct WinFlow {
    bool rollingUp = false, celebrating = false;
    std::string finish = "elsewhere";
    // A super symbol's movie still plays.
    bool superPlays = true;
};

// The older base with its win cycle and animate states on a 5x3 window whose symbols the test chooses, and recorded steps
// around them. The test host's symbols: 0 "WW" wild, 1 "B1" bonus, 2 "M1" and on.
struct ArchivedWinStates {
    ArchiveGame archive;
    Game& game = Boot();
    TestHost& testHost = archive.testHost;
    StageUtility& utility = *game.MainUtility;
    WinCycle& winCycle = *game.MainStates.winCycle;
    Animate& animate = *game.MainStates.animate;
    // States that stay, for the act's finish to lead to, and for the explode state that the base does not have yet.
    Ref<State> elsewhere = game.Make<State>("elsewhere");
    Ref<State> explode = game.Make<State>("explode");

    // A game with win movies, which the start-up's quality check does not reduce; the tests give each their own.
    Game& Boot() {
        archive.testHost.main.movies = {"B1"};
        Game& booted = archive.Boot();
        archive.testHost.main.movies.clear();
        return booted;
    }

    ArchivedWinStates() {
        for (const Ref<State>& state : {elsewhere, explode}) {
            state->exec = [](State& self) { return Ref<State>(self); };
            if (!game.MainStates.Find(state->Name)) game.MainStates.Add(state);
        }
        for (const auto& [name, layer] : std::initializer_list<std::pair<const char*, int>>{{"SymbolAnimation", 10},
                                                                                            {"SymbolAnimation_WinCycle", 12},
                                                                                            {"SymbolAnimation_Intro", 11},
                                                                                            {"SymbolStatic", 8},
                                                                                            {"Bezel", 9},
                                                                                            {"WinBox", 14},
                                                                                            {"Celebration", 20}})
            game.LYT.Set(Cat("LAYERS.", name), layer);
        Settings& settings = *game.Settings2;
        settings.symbolWidth = settings.symbolHeight = 100;
        settings.reel.clear();
        for (int reel = 1; reel <= 5; ++reel)
            for (int segment = 1; segment <= 3; ++segment)
                settings.reel.Grow(reel).Grow(segment) = {.x = 100.0 * reel, .y = 100.0 * segment};
        Window({{2, 3, 4}, {2, 3, 4}, {2, 3, 4}, {2, 3, 4}, {2, 3, 4}});

        utility.finishAct->exec = [](FinishAct& self, bool asked) {
            self.game.Print("finishAct {}", asked);
            return self.game.Ext<WinFlow>().finish;
        };
        if (!utility.DescribeAward) utility.DescribeAward = game.Make<DescribeAward>();
        utility.DescribeAward->exec = [](DescribeAward&, const Award& award, int line) {
            return Cat("pays ", award.win.ToText(), " line ", line);
        };
        if (!utility.GoToWinCycle) utility.GoToWinCycle = game.Make<GoToWinCycle>();
        utility.GoToWinCycle->exec = [](GoToWinCycle& self) { self.game.Print("GoToWinCycle"); };
        if (!utility.parseAwards) utility.parseAwards = game.Make<ParseAwards>();
        utility.parseAwards->AudioControl = [](ParseAwards& self, List<Award>&) { self.game.Print("AudioControl"); };
        utility.parseAwards->GetWinSoundForSymbolType = [](ParseAwards& self, int symbol) {
            return Cat(self.game.Stage->GetSymbolName(symbol), "Win");
        };
        game.RollupPlayer->IsRollingUp = [](RollupPlayer& self) { return self.game.Ext<WinFlow>().rollingUp; };
        game.RollupPlayer->IsCelebrating = [](RollupPlayer& self) { return self.game.Ext<WinFlow>().celebrating; };
        game.RollupPlayer->Slam = [](RollupPlayer& self) { self.game.Print("Slam"); };
        game.Platform->Input->Enable = [](PlatformInput& self, bool on) { self.game.Print("Enable {}", on); };
        game.Platform->UI->DrawDimOnReelArea = [](PlatformUI& self, int layer) { self.game.Print("Dim {}", layer); };
        testHost.printed.clear();
        testHost.log.clear();
    }

    // Symbols by reel, top row first.
    void Window(const std::vector<std::vector<int>>& reels) {
        utility.VisibleSymbols = {};
        utility.AnimateMatrix.clear();
        for (int reel = 1; reel <= int(reels.size()); ++reel)
            for (int segment = 1; segment <= int(reels[reel - 1].size()); ++segment) {
                utility.VisibleSymbols.Grow(reel).Grow(segment) = reels[reel - 1][segment - 1];
                utility.AnimateMatrix.Grow(reel).Grow(segment) = false;
            }
        game.VisibleSymbolAttr->Init();
    }
    static Award Line(int win, List<int> paylines, List<host::Cell> involved, int type = 2) {
        Award award;
        award.win = win;
        award.type = type;
        award.paylines = std::move(paylines);
        award.involved = std::move(involved);
        return award;
    }
    // The main stage's acts, the first current with its first award.
    void Acts(std::vector<Act> acts, int current = 1) {
        game.GameResults["Main"].acts = {};
        for (Act& act : acts) game.GameResults["Main"].acts.push_back(std::move(act));
        utility.CurrentAct = current;
        utility.CurrentAward = utility.CurrentLine = 1;
        utility.allAwardsShown = false;
        utility.timer = testHost.now;
    }
    void Enter(const Ref<State>& state, double now) {
        testHost.now = now;
        utility.timer = now;
        game.CurrentMainState = state;
        host::Frame(game);
    }
    void Frame(double now) {
        testHost.now = now;
        host::Frame(game);
    }
    std::vector<std::string> Printed(std::string_view prefix) const {
        std::vector<std::string> found;
        for (const std::string& line : testHost.printed)
            if (line.starts_with(prefix)) found.push_back(line);
        return found;
    }
    std::string Current() const { return game.CurrentMainState->Name; }

    // One super symbol "M1_2x2" over reels 1 and 2, rows 1 and 2, for the library that the base does not load yet; its movies
    // are drawn as "super <movie> <reel> <row>" and play while WinFlow says so.
    void OneSuperSymbol() {
        SuperSymbols& supers = game.Ext<SuperSymbols>();
        supers.FindSuperSymbolIndicator = [](Game&, int reel, int row, const Matrix&, const Matrix*) {
            return reel <= 2 && row >= 1 && row <= 2 ? IndicatorCell{.reel = 1, .segment = 1} : IndicatorCell{};
        };
        supers.GetSuperSymbol = [](Game&, int, int) { return SuperSymbolInfo{.name = "M1_2x2", .size = {2, 2}, .symbol = 2}; };
        game.Symbol->Ext<SuperDraw>().Animate = [](Symbol& self, int reel, int row, std::string_view movie, SuperSize,
                                                   std::optional<double>, std::optional<int>) {
            self.game.Print("super {} {} {}", movie, reel, row);
            return self.game.Ext<WinFlow>().superPlays;
        };
    }
};

}  // namespace rw::test
