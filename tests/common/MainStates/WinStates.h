#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <tuple>

#include "common/Library/Settings.h"
#include "common/Library/VisibleSymbolAttr.h"
#include "common/MainUtility/MainCommonRender.h"
#include "common/MainUtility/MainDescribeAward.h"
#include "common/MainUtility/MainDrawSymbols.h"
#include "common/MainUtility/MainGotoWinCycle.h"
#include "common/MainUtility/MainParseAwards.h"
#include "common/Platform.h"
#include "common/RollupPlayer.h"
#include "common/SystemText.h"
#include "host/Entry.h"
#include "tests/common/Presentation.h"

namespace rw::test {

// What the win presentation states call of the rest of the game flow, as lines of the log, and whether a roll-up runs.
struct FlowRecord {
    bool rollingUp = false, celebrating = false;
};

namespace flow {

inline void EnableInput(PlatformInput& self, bool on) {
    self.game.Print("Enable {}", on ? "on" : "off");
}
inline void Dim(PlatformUI& self, int layer) {
    self.game.Print("Dim {}", layer);
}
inline void ShowWin(Previous<&SystemTextUpdate::ShowWin> previous, SystemTextUpdate& self, const Award& award, int line,
                    const Tint& color) {
    previous(self, award, line, color);
    self.game.Print("ShowWin {} line {} red {}", award.win.ToText(), line, color ? color->red : -1);
}

}  // namespace flow

// A booted common layer with a 5x3 window whose symbols the test chooses, recorded steps around the presentation states,
// and the layout's draw layers. The test host's symbols: 0 "WW" wild, 1 "B1" bonus, 2 "M1" and on.
struct WinStatesTest : PresentationTest {
    WinStatesTest() {
        // A game with win movies: none of the reduced presentation that the boot chose without them.
        game.LITE = false;
        // The win cycle alone: the development platform's end of it stands aside.
        game.MainStates["winCycle"]->DeriveNextState = game.SlotState->DeriveNextState;
        for (const char* path : {"PRESENTATION.ANIMATE.ZOOM.ZOOM", "PRESENTATION.ANIMATE.SHOW_DIM", "WINCYCLE.ZOOM.ZOOM",
                                 "WINCYCLE.SHOW_DIM", "WINCYCLE.SHOW_WINBOX"})
            game.LYT.Erase(path);
        elsewhere->exec = [](State& self) { return Ref<State>(self); };
        for (const auto& [name, layer] : std::initializer_list<std::pair<const char*, int>>{{"SymbolAnimation", 10},
                                                                                            {"SymbolAnimation_WinCycle", 12},
                                                                                            {"SymbolStatic", 8},
                                                                                            {"Bezel", 9},
                                                                                            {"WinBox", 14},
                                                                                            {"Celebration", 20},
                                                                                            {"ReelFade", 6}})
            game.LYT.Set(Cat("LAYERS.", name), layer);
        Settings& settings = *game.Settings2;
        settings.symbolWidth = settings.symbolHeight = 100;
        settings.reel.clear();
        for (int reel = 1; reel <= 5; ++reel)
            for (int segment = 1; segment <= 3; ++segment)
                settings.reel.Grow(reel).Grow(segment) = {.x = 100.0 * reel, .y = 100.0 * segment};
        Window({{2, 3, 4}, {2, 3, 4}, {2, 3, 4}, {2, 3, 4}, {2, 3, 4}});

        StageUtility& utility = *game.MainUtility;
        utility.CommonRender = game.Make<CommonRender>();
        utility.CommonRender->exec = [](CommonRender& self) { self.game.Print("CommonRender"); };
        utility.DrawSymbols = game.Make<DrawSymbols>();
        utility.DrawSymbols->exec = [](DrawSymbols& self, std::optional<double>) { self.game.Print("DrawSymbols"); };
        utility.GoToWinCycle = game.Make<GoToWinCycle>();
        utility.GoToWinCycle->exec = [](GoToWinCycle& self) { self.game.Print("GoToWinCycle"); };
        utility.DescribeAward = game.Make<DescribeAward>();
        utility.DescribeAward->exec = [](DescribeAward&, const Award& award, int line) {
            return Cat("pays ", award.win.ToText(), " line ", line);
        };
        utility.parseAwards = game.Make<ParseAwards>();
        utility.parseAwards->AudioControl = [](ParseAwards& self, List<Award>&) { self.game.Print("AudioControl"); };
        utility.parseAwards->GetWinSoundForSymbolType = [](ParseAwards& self, int symbol) {
            return Cat(self.game.Stage->GetSymbolName(symbol), "Win");
        };
        game.RollupPlayer->IsRollingUp = [](RollupPlayer& self) { return self.game.Ext<FlowRecord>().rollingUp; };
        game.RollupPlayer->IsCelebrating = [](RollupPlayer& self) { return self.game.Ext<FlowRecord>().celebrating; };
        game.RollupPlayer->Slam = [](RollupPlayer& self) { self.game.Print("Slam"); };
        game.Platform->Input->Enable = flow::EnableInput;
        game.Platform->UI->DrawDimOnReelArea = flow::Dim;
        game.Stage->GetPaylineColor = [](GameStage&, int index) { return Color{1, 0.1 * index, 0, 0}; };
        game.SystemText->Update->ShowWin.Wrap(flow::ShowWin);
        testHost.printed.clear();
        testHost.log.clear();
    }

    // A state that stays, to leave to.
    Ref<State> elsewhere = game.Make<State>("elsewhere");

    // Symbols by reel, top row first.
    void Window(const std::vector<std::vector<int>>& reels) {
        StageUtility& utility = *game.MainUtility;
        utility.VisibleSymbols = {};
        utility.AnimateMatrix.clear();
        for (int reel = 1; reel <= int(reels.size()); ++reel)
            for (int segment = 1; segment <= int(reels[reel - 1].size()); ++segment) {
                utility.VisibleSymbols.Grow(reel).Grow(segment) = reels[reel - 1][segment - 1];
                utility.AnimateMatrix.Grow(reel).Grow(segment) = false;
            }
        game.VisibleSymbolAttr->Init();
    }
    Act& TheAct() { return game.GameResults["Main"].acts[1]; }
    static Award Line(int win, List<int> paylines, List<host::Cell> involved, int type = 2) {
        Award award;
        award.win = win;
        award.type = type;
        award.paylines = std::move(paylines);
        award.involved = std::move(involved);
        return award;
    }
    void Enter(const Ref<State>& state, double now = 0) {
        testHost.now = now;
        game.CurrentMainState = state;
        host::Frame(game);
    }
    void Frame(double now) {
        testHost.now = now;
        host::Frame(game);
    }
    std::vector<std::string> Printed(std::string_view prefix) {
        std::vector<std::string> found;
        for (const std::string& line : testHost.printed)
            if (line.starts_with(prefix)) found.push_back(line);
        return found;
    }
    std::string Current() { return game.CurrentMainState->Name; }
    SymbolCell& Cell(int reel, int segment) { return game.MainUtility->SymbolAttr()[reel][segment]; }
};

// A movie drawn at rest size at reel 2, row 1, where its place is kept, follows each change from the frame after it, the
// settings' written in place as well as the layout's: the cell moved, the animation offset, the offset moved by a layer
// between two cells (`moving` asks the test's layer for that), a shifted symbol "M1", the animation scale and the movie's
// size in the layout. `frame` draws the next frame; `drawn` gives where the movie went, and its horizontal scale.
inline void ExpectKeptMovieFollowsItsCell(Game& game, std::string_view movie, bool& moving, const std::function<void()>& frame,
                                          const std::function<std::tuple<double, double, double>()>& drawn) {
    Settings& settings = *game.Settings2;
    const CellPoint cell = settings.Cell(2, 1);
    EXPECT_EQ(drawn(), std::tuple(cell.x, cell.y, 1.0));
    const std::string properties = Cat("MOVIE_PROPERTIES.", movie, ".All.");
    const struct {
        const char* name;
        std::function<void()> change;
        std::tuple<double, double, double> drawn;
    } cases[] = {
        {"the cell moved in place", [&] { settings.reel[2][1].x += 5; }, {cell.x + 5, cell.y, 1}},
        {"the animation offset",
         [&] {
             settings.symbolAnimationOffset = {1, 2};
         },
         {cell.x + 6, cell.y + 2, 1}},
        {"the animation offset between two cells", [&] { moving = true; }, {cell.x + 8, cell.y + 2, 1}},
        {"a shifted symbol",
         [&] {
             settings.symbolOffsets["M1"].animationOffset = Point{10, 20};
         },
         {cell.x + 16, cell.y + 22, 1}},
        {"the animation scale",
         [&] { settings.animationsShouldScale = true, settings.horizontalAnimationScale = 2; },
         {cell.x + 16, cell.y + 22, 2}},
        {"a layout write",
         [&] { game.LYT.Set(Cat(properties, "width"), 3), game.LYT.Set(Cat(properties, "height"), 3); },
         {cell.x + 16, cell.y + 22, 3}},
    };
    for (const auto& [name, change, expected] : cases) {
        change();
        frame();
        EXPECT_EQ(drawn(), expected) << name;
    }
}

}  // namespace rw::test
