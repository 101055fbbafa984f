// The free games wear the chosen major: its symbol shows its feature art, movies and win sound, its banner stands and its
// font writes the cells' values. Each entry into the free games starts from a value record of zeros.
#include "common/Game.h"
#include "common/Library/Banners.h"
#include "common/Library/Settings.h"
#include "common/Library/Stage.h"
#include "common/MainStates/Animate.h"
#include "common/MainStates/WinCycle.h"
#include "common/MainUtility/MainDrawSymbols.h"
#include "common/MainUtility/MainParseAwards.h"
#include "families/QIM108/QIM108.h"

namespace rw {
namespace {

constexpr int Majors = 4;
// What the rows just outside the window hold at the bonus start.
constexpr int OutsideRowSymbol = 10;

bool IsChosenMajor(Game& game, int symbol) {
    const int chosen = game.MainUtility->pickChoice;
    return chosen != 0 && symbol == chosen;
}

std::string Dressed(Game& game, int symbol, std::string name) {
    return IsChosenMajor(game, symbol) ? Cat(name, "Feature") : name;
}

// Unlike the common bonus start, it raises no start event, the main spinner's layout stays and the gaffe message is not
// carried over.
void OnStageStart(StageUtility& self) {
    Game& game = self.game;
    BannerManager& banners = *game.BannerManager;
    for (int major = 1; major <= Majors; ++major) banners.EnableBanner(Cat("BannerHP", major), false);
    // The total of an earlier bonus must not carry into this one: the main win meter would show both.
    self.totalBonusWin = 0;
    if (!self.UnderscoreVoice) self.UnderscoreVoice = game.Stage->PlaySound("Underscore", "loop");
    self.CurrentAct = 1;
    if (!game.Utility().symbolAttr) game.Utility().BuildSymbolAttr();
    GameStage& stage = *game.Stage;
    List<int> segments;
    for (int reel = 1; reel <= stage.GetReelCount(); ++reel) segments.push_back(stage.GetSegmentCount(reel));
    CreditValueUtility& credits = CreditValues(game);
    credits.record.Reset(segments);
    VisibleSymbolGrid& visible = game.Utility().VisibleSymbols;
    for (int reel = 1; reel <= segments.size(); ++reel) {
        visible.Above.Grow(reel) = {OutsideRowSymbol};
        visible.Below.Grow(reel) = {OutsideRowSymbol};
    }
    // A bonus entered with no major chosen (a replay of one) dresses none.
    if (const int chosen = game.MainUtility->pickChoice; chosen != 0) {
        credits.creditFont = Cat("HP", chosen, "Feature");
        banners.EnableBanner(Cat("BannerHP", chosen), true);
    }
}

// The bonus win cycle takes the same movie as the animation, and none where the stage lacks it.
std::optional<std::string> ChosenMajorMovie(Game& game, int reel, int segment) {
    const int* const symbol = FindCell(game.Utility().VisibleSymbols, reel, segment);
    if (!symbol) return std::nullopt;
    std::string movie = Dressed(game, *symbol, game.Stage->GetSymbolName(*symbol));
    if (!game.Stage->MovieExists(movie)) return std::nullopt;
    return movie;
}

std::optional<std::string> AnimateMovie(Animate& self, int reel, int segment) {
    return ChosenMajorMovie(self.game, reel, segment);
}

std::optional<std::string> WinCycleMovie(WinCycle& self, int reel, int segment) {
    return ChosenMajorMovie(self.game, reel, segment);
}

std::string RestingSprite(DrawSymbols& self, int reel, int segment) {
    Game& game = self.game;
    const SymbolCell* const cell = FindCell(game.Utility().SymbolAttr(), reel, segment);
    const int* const symbol = FindCell(game.Utility().VisibleSymbols, reel, segment);
    if (!cell) return "";
    return symbol ? Dressed(game, *symbol, cell->name) : cell->name;
}

std::string WinSound(ParseAwards& self, int symbol) {
    Game& game = self.game;
    return Dressed(game, symbol, game.Stage->GetSymbolName(symbol));
}

void Load(Game& game) {
    CreditValueUtility& credits = CreditValues(game);
    credits.formatCredits = ConciseCredits;
    List<int> segments;
    for (const List<CellPoint>& reel : ActiveSettings(game).reel) segments.push_back(reel.size());
    credits.record.Reset(segments);
    StageUtility& bonus = *game.BonusUtility;
    bonus.OnStageStart = OnStageStart;
    game.BonusStates.animate->GetMovieForPosition = AnimateMovie;
    game.BonusStates.winCycle->GetMovieForPosition = WinCycleMovie;
    bonus.DrawSymbols->GetSpriteForSegment = RestingSprite;
    bonus.parseAwards->GetWinSoundForSymbolType = WinSound;
}

const Module module{"Bonus", Load};

}  // namespace
}  // namespace rw
