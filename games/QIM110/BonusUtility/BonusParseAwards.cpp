// In the free games the player's choice ranks three wilds: a win that a ranked wild takes over plays its rank's sound,
// "WWHigh", "WWMid" or "WWLow", and a major's win in which a ranked wild took part plays that rank's overlay over it.
#include <array>

#include "common/Game.h"
#include "common/Library/Events.h"
#include "common/Library/Stage.h"
#include "common/Library/Symbol.h"
#include "common/MainUtility/MainParseAwards.h"
#include "common/StageUtility.h"

namespace rw {
namespace {

// `WildListForSound` by the choice, from 1: the wild of the high sound first.
const List<List<int>> WildListForSoundMasterList{{21, 20, 19}, {20, 19, 18}, {19, 18, 17}, {18, 17, 16}};
constexpr std::array<std::string_view, 3> RankSounds{"WWHigh", "WWMid", "WWLow"};
constexpr std::array<std::string_view, 3> RankOverlays{"WWHighOverlay", "WWMidOverlay", "WWLowOverlay"};

ParseAwards& BonusParse(Game& game) {
    return *game.BonusUtility->parseAwards;
}

void HandlePickChoiceSelected(Game& game, const EventArgs&) {
    BonusParse(game).WildListForSound = WildListForSoundMasterList[game.MainUtility->pickChoice];
}

// The rank, from 1, of the first of the three ranked wilds that answers; none when none does.
template <typename Test>
std::optional<int> FirstRank(const ParseAwards& self, Test answers) {
    for (int rank = 1; rank <= static_cast<int>(RankSounds.size()) && self.WildListForSound.Has(rank); ++rank)
        if (answers(self.WildListForSound[rank])) return rank;
    return std::nullopt;
}

// Award parsing has just set highestWin to the winning symbol type.
std::string RankedWinSound(Previous<&ParseAwards::GetWinSoundForSymbolType> previous, ParseAwards& self, int winType) {
    std::string sound = previous(self, winType);
    const std::optional<int> highest = self.game.Utility().highestWin;
    const std::optional<int> rank = FirstRank(self, [&](int wild) { return highest == wild; });
    return rank ? std::string(RankSounds[*rank - 1]) : sound;
}

void PlayRankedOverlay(ParseAwards& self, std::string_view, ParseAwards::Awards&) {
    Game& game = self.game;
    if (!game.Symbol->Attr(game.Utility().highestWin, "Major") || !self.winSymbols) return;
    const std::optional<int> rank = FirstRank(self, [&](int wild) { return self.winSymbols->contains(game.Stage->GetSymbolName(wild)); });
    if (rank) game.Stage->PlaySound(RankOverlays[*rank - 1]);
}

void Load(Game& game) {
    ParseAwards& parse = BonusParse(game);
    parse.GetWinSoundForSymbolType.Wrap(RankedWinSound);
    parse.PlayOverlaySound = PlayRankedOverlay;
    game.Event->New("PickChoiceSelected");
    game.Event->Register("PickChoiceSelected", HandlePickChoiceSelected);
}

const Module module{"BonusUtility/BonusParseAwards", Load};

}  // namespace
}  // namespace rw
