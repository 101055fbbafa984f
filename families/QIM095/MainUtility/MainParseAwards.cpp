// The family's award parsing, which the bonus copies: an award that comes without a symbol is one of symbol 11 on the cells
// that show it, winning nothing itself; the win sound is tried award by award until one plays; the bell shows the free-games sprite on the
// bezel.
#include "common/MainUtility/MainParseAwards.h"

#include "common/Game.h"
#include "common/Library/Banners.h"
#include "common/Library/Stage.h"
#include "common/StageUtility.h"
#include "common/SystemText.h"
#include "families/QIM095/QIM095.h"

namespace rw {
namespace {

constexpr std::string_view Id = "QIM095.parseAwards";
constexpr int TypelessSymbol = 11;

using Awards = ParseAwards::Awards;

// Every visible cell of the symbol, reel by reel and top to bottom, counted from 0.
List<host::Cell> CellsShowing(Game& game, int symbol) {
    List<host::Cell> cells;
    const VisibleSymbolGrid& visible = game.Utility().VisibleSymbols;
    for (int reel = 1; reel <= visible.size(); ++reel)
        for (int segment = 1; segment <= visible[reel].size(); ++segment)
            if (visible[reel][segment] == symbol) cells.push_back({.reel = reel - 1, .segment = segment - 1});
    return cells;
}

// The award shows no win of its own: the act's win, which the roll-up counts, is left as it is.
void GiveTypelessAwardsTheirSymbol(Game& game, Awards& awards) {
    for (host::Award& award : awards) {
        if (award.type) continue;
        award.type = TypelessSymbol;
        award.win = Money();
        award.involved = CellsShowing(game, TypelessSymbol);
    }
}

std::string Parse(ParseAwards& self) {
    Game& game = self.game;
    Awards& awards = game.CurrentAct().awards;
    if (awards.empty()) return "invalid";
    GiveTypelessAwardsTheirSymbol(game, awards);
    // The handler runs even while progressive symbols are replaced.
    const std::string next = SortDecideAndPrepare(self, awards, true);
    if (next == "animate") {
        SystemTextUpdate& update = *game.SystemText->Update;
        update.ShowLines();
        update.ShowTotalWin(self.ComputeWin());
    }
    return next;
}

// An award's try succeeds only when its sound is playing; the first is tried before any symbol name is known.
void AudioControl(ParseAwards& self, Awards& awards) {
    if (awards.empty()) return;
    Game& game = self.game;
    StageUtility& utility = game.Utility();
    self.winSymbols.emplace();
    utility.CurrentAward = 1;
    for (;;) {
        const int symbol = self.GetWinningSymbolSoundType(awards);
        utility.highestWin = symbol;
        self.winSound = self.GetWinSoundForSymbolType(symbol);
        game.Stage->PlaySound(self.winSound);
        if (game.Stage->IsSoundPlaying(self.winSound) || utility.CurrentAward >= awards.size()) break;
        ++utility.CurrentAward;
        self.winSymbols.emplace();
        self.GetAudioControlInvolved(awards);
    }
    if (game.Stage->IsSoundPlaying(self.winSound) && utility.UnderscoreVoice) {
        const std::string key =
            Cat("SOUND.UNDERSCORE_DUCKING_", game.InBonus() ? "BONUS" : "BASE", self.stackSound ? "_STACKS" : "_SYMBOLS");
        game.Stage->SetVoiceVolume(utility.UnderscoreVoice, game.LYT.Number(key, 1));
    }
    utility.CurrentAward = 1;
    self.winSymbols.reset();
}

// A super stack of the symbol sounds as the stack while its sound is not already playing.
std::string GetWinSoundForSymbolType(ParseAwards& self, int symbol) {
    Game& game = self.game;
    GameStage& stage = *game.Stage;
    self.stackSound = false;
    const std::string name = stage.GetSymbolName(symbol), basic = stage.GetSymbolName(stage.GetBasicSymbolType(symbol));
    if (const std::optional<List<SuperStack>>& stacks = game.Utility().stackMovies)
        for (const SuperStack& stack : *stacks) {
            if (stack.symbolName != name && stack.symbolName != basic) continue;
            std::string sound = Cat(stack.symbolName, "SuperStack");
            if (stage.IsSoundPlaying(sound)) break;
            self.stackSound = true;
            return sound;
        }
    return name;
}

void HandleBell(ParseAwards& self, Awards& awards) {
    Game& game = self.game;
    self.HandleAnimate(awards);
    game.Stage->PlaySoundOnce("Bell");
    QIM095Of(game).FGBanner = true;
    game.BannerManager->GoTo("NoBanner", true);
    if (game.InBonus())
        game.SystemText->Update->FGRetriggered();
    else
        game.SystemText->Update->FGAwarded();
    game.Utility().highestWin = game.Stage->GetBonusSymbol();
}

void Load(Game& game) {
    const Ref<ParseAwards> parse = extendWithId(game.MainUtility->parseAwards, Id);
    parse->exec = Parse;
    parse->AudioControl = AudioControl;
    parse->GetWinSoundForSymbolType = GetWinSoundForSymbolType;
    parse->HandleBell = HandleBell;
    game.MainUtility->parseAwards = parse;
}

const Module module{"MainUtility/MainParseAwards", Load};

}  // namespace
}  // namespace rw
