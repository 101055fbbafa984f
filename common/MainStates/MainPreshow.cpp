// "preShow": the act's winning paylines, bucket by bucket, before the win cycle.
#include <cmath>
#include <optional>

#include "common/Game.h"
#include "common/Library/Stage.h"
#include "common/Library/Symbol.h"
#include "common/Library/VisibleSymbolAttr.h"
#include "common/MainStates/PreShow.h"
#include "common/MainStates/WinCycle.h"
#include "common/MainUtility/MainCommonRender.h"
#include "common/MainUtility/MainDrawSymbols.h"
#include "common/MainUtility/MainGotoWinCycle.h"
#include "common/MainUtility/MainParseAwards.h"
#include "common/Platform.h"
#include "common/StageUtility.h"
#include "common/UnderscoreMusic.h"
#include "host/Host.h"
#include "host/MetaGame.h"

namespace rw {
namespace {

bool ShouldAnimate(PreShow& self) {
    return self.animate == "TRUE";
}

void DrawDim(PreShow& self) {
    Game& game = self.game;
    game.Platform->UI->DrawDimOnReelArea(game.Layer("SymbolAnimation"));
}

void Animate(PreShow& self) {
    Game& game = self.game;
    self.DrawDim();
    StageUtility& stage = game.Utility();
    WinCycle& winCycle = *game.States().winCycle;
    Grid<SymbolCell>& cells = stage.SymbolAttr();
    for (int reel = 1; reel <= cells.size(); ++reel)
        for (int segment = 1; segment <= cells[reel].size(); ++segment) {
            if (!cells[reel][segment].animatedWin) continue;
            const std::optional<std::string> movie = winCycle.GetMovieForPosition(reel, segment);
            if (!movie) continue;
            game.VisibleSymbolAttr->Hide(reel, segment);
            // Rewound when done, so it loops.
            if (!game.Symbol->Animate(reel, segment, *movie, false)) SymbolSurface(game).RewindMovie(*movie);
        }
}

// The head of a shaded payline grows from its left end to 1 + TAIL_OVERFLOW, in units of the line's length, over ANIMATE_LENGTH
// seconds; a length of none shows it grown at once.
double Growth(PreShow& self, double top) {
    const double seconds = self.game.LYT.Number("PRESENTATION.PRESHOW.ANIMATE_LENGTH");
    const double grown = seconds > 0 ? top * (self.game.Now() - self.StartTime) / seconds : top;
    return std::min(grown, top);
}

// The particle at the leading end, in the line's colour; a host that answers no point there shows none.
void DrawParticle(Game& game, const Point& head, const Color& color) {
    if (!std::isfinite(head.x) || !std::isfinite(head.y)) return;
    const double x = game.LYT.Number("PRESENTATION.PRESHOW.PARTICLE_OFFSET.X", 0),
                 y = game.LYT.Number("PRESENTATION.PRESHOW.PARTICLE_OFFSET.Y", 0);
    game.Slot->DrawMovie("PAYLINE_PARTICLE", head.x + x, head.y + y, 10, 2, 2, color, nullptr);
}

bool DrawsPaylines(PreShow& self) {
    host::MetaGame* const metaGame = self.game.host.metaGame;
    return metaGame && metaGame->RAZ();
}

// Numbers outside the active lines are skipped. A line with a shader of its own grows with a particle at its head, the others
// are drawn whole.
void DrawPaylines(PreShow& self, const PreShow::Bucket& awards) {
    Game& game = self.game;
    if (!self.DrawsPaylines()) return;
    GameStage& stage = *game.Stage;
    const int active = stage.GetActivePaylines();
    const Tree& lyt = game.LYT;
    // Read once a shaded line needs them.
    std::optional<double> tail, top, lambda;
    int direction = 1;
    for (const host::Award& award : awards)
        for (const int payline : award.paylines) {
            if (payline <= 0 || payline > active) continue;
            const Color color = stage.GetPaylineColor(payline - 1);
            const std::string key = Cat("PAYLINE_OBJ", payline);
            host::Material* const material = stage.FindRenderAttrs(key);
            if (!material) {
                stage.DrawPayline(payline);
                continue;
            }
            if (!lambda) {
                tail = lyt.Number("PRESENTATION.PRESHOW.TAIL_LENGTH");
                top = 1 + lyt.Number("PRESENTATION.PRESHOW.TAIL_OVERFLOW");
                lambda = Growth(self, *top);
            }
            // Odd lines run from the left and even ones from the right, for the rest of the frame.
            if (lyt.IsSet("PRESENTATION.PRESHOW.ENABLE_MOD_RTL")) direction = payline % 2;
            const double head = direction == 1 ? *lambda : *top - *lambda, tailEnd = head - *tail;
            DrawParticle(game, stage.GetPaylineHead(payline - 1, direction == 1 ? head : tailEnd), color);
            material->PSSetFloat3(head, tailEnd, direction, "shadelen", false);
            stage.DrawPaylineWithProps(payline, key);
        }
    // Rewound when done, so it loops.
    if (game.Slot->MovieIsDone("PAYLINE_PARTICLE")) game.Slot->RewindMovie("PAYLINE_PARTICLE");
}

// An award is never split between buckets; a bucket closes once it holds the most paylines.
void GenerateAwardBuckets(PreShow& self) {
    Game& game = self.game;
    const int most = game.LYT.Int("PRESENTATION.PRESHOW.MAX_PAYLINES_PER_BUCKET");
    self.awardBuckets = {PreShow::Bucket()};
    int count = 0;
    for (const host::Award& award : game.CurrentAct().awards) {
        count += award.paylines.size();
        self.awardBuckets.back().push_back(award);
        if (count >= most) {
            self.awardBuckets.push_back(PreShow::Bucket());
            count = 0;
        }
    }
    self.currentAwardBucket = 1;
}

// The stage's parser, where the stage has one: its win sound ducks the underscore.
ParseAwards* Parser(Game& game) {
    return game.Utility().parseAwards.get();
}

bool DucksUnderscore(Game& game) {
    const ParseAwards* const parser = Parser(game);
    return game.Utility().UnderscoreVoice && parser && !parser->winSound.empty();
}

// The main stage's level, else the bonus stage's.
double DuckingVolume(PreShow& self) {
    Game& game = self.game;
    const std::string_view suffix = Parser(game)->stackSound ? "_STACK" : "";
    const std::string bonusKey = Cat("SOUND.UNDERSCORE_DUCKING_BONUS_PRESHOW", suffix);
    if (game.InBonus()) return game.LYT.Number(bonusKey);
    // The bonus key is read only where the main one is absent.
    if (const std::optional<double> main = game.LYT.FindNumber(Cat("SOUND.UNDERSCORE_DUCKING_BASE_PRESHOW", suffix))) return *main;
    return game.LYT.Number(bonusKey);
}

void OnStateStart(PreShow& self, State*) {
    Game& game = self.game;
    self.StartTime = game.Now();
    game.Slot->RewindMovie("PAYLINE_PARTICLE");
    // The growing lines show over the win boxes until the win cycle sets them back.
    game.Stage->SetPaylineDepth(game.Layer("WinBox"));
    game.VisibleSymbolAttr->ShowAll();
    if (DucksUnderscore(game)) {
        const double volume = self.DuckingVolume();
        game.UnderscoreMusic->SetUnderscoreVolume(volume);
        game.Print("enter preshow: {}", volume);
    }
    self.GenerateAwardBuckets();
}

// The roll-up of the act starts here, not in the win cycle.
void OnStateEnd(PreShow& self, State*) {
    Game& game = self.game;
    if (DucksUnderscore(game)) game.UnderscoreMusic->SetUnderscoreVolume(1);
    if (ParseAwards* const parser = Parser(game)) parser->winSound.clear();
    game.VisibleSymbolAttr->ShowAll();
    StageUtility& stage = game.Utility();
    stage.CurrentLine = 1;
    stage.GoToWinCycle();
}

Ref<State> Show(PreShow& self) {
    Game& game = self.game;
    StageUtility& stage = game.Utility();
    if (self.ShouldAnimate()) self.Animate();
    if (const PreShow::Bucket* bucket = self.awardBuckets.Find(self.currentAwardBucket)) self.DrawPaylines(*bucket);
    bool done = !self.awardBuckets.Find(self.currentAwardBucket);
    if (game.Now() > stage.timer + self.Duration) {
        ++self.currentAwardBucket;
        if (self.awardBuckets.Find(self.currentAwardBucket))
            stage.timer = self.StartTime = game.Now();
        else
            done = true;
    }
    stage.CommonRender();
    stage.DrawSymbols();
    const bool leave = game.Platform->Input->SpinPressed() || done;
    return self.DeriveNextState(leave ? "winCycle" : "preShow");
}

void Load(Game& game) {
    const Ref<PreShow> state = game.Make<PreShow>("preShow");
    state->exec = Show;
    state->ShouldAnimate = ShouldAnimate;
    state->Animate = Animate;
    state->DrawDim = DrawDim;
    state->DrawPaylines = DrawPaylines;
    state->DrawsPaylines = DrawsPaylines;
    state->DuckingVolume = DuckingVolume;
    state->OnStateStart = OnStateStart;
    state->GenerateAwardBuckets = GenerateAwardBuckets;
    state->OnStateEnd = OnStateEnd;
    state->Duration = game.LYT.Number("PRESENTATION.PRESHOW.LENGTH", 0);
    // The layout may have typed it as a flag.
    const bool animate = game.LYT.Is("PRESENTATION.PRESHOW.ANIMATE", "TRUE");
    state->animate = animate ? "TRUE" : std::string(game.LYT.FindText("PRESENTATION.PRESHOW.ANIMATE").value_or(""));
    game.MainStates.preShow = state;
}

const Module module{"MainStates/MainPreshow", Load};

}  // namespace
}  // namespace rw
