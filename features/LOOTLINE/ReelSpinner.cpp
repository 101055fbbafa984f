// While the reels stop, each loot symbol that lands is copied into the panel; one that continues the chain of equal loot
// symbols begun by the act's first gets a landing movie and a reel-stop sound of its own.
#include "common/Library/Events.h"
#include "common/Library/Stage.h"
#include "features/LOOTLINE/LootLine.h"

namespace rw {
namespace {

void LootLineHandleReelSpinnerStart(Game& game) {
    LootSpinner& spinner = LootSpinnerOf(game);
    const std::optional<std::string> cycle = LootConfig::Asset(game, "LOOT_LINE_ANIMATION");
    for (int reel = 1; reel <= game.SpinnerState.size(); ++reel) {
        game.Stage->RewindMovie(Cat("FGSmartIntro", reel));
        if (cycle) game.Stage->RewindMovie(*cycle);
        if (const Ref<SpinRecord>& record = game.SpinnerState[reel]) record->Ext<LootReelRecord>().smartTimer = 0;
    }
    const List<LootEntry>& line = CurrentLootLine(game);
    spinner.PreviousVardleSym = line.empty() ? -1 : line[1].symbol + game.Stage->GetBonusSymbol() + 1;
    spinner.vardleReel.clear();
}

void ChainLanding(Game& game, int reel) {
    if (const Ref<SpinRecord>* record = game.SpinnerState.Find(reel); record && *record)
        (*record)->Ext<LootReelRecord>().smartTimer = game.Now();
    if (const std::optional<std::string> prefix = LootConfig::Asset(game, "REELSTOP_PREFIX")) game.Stage->PlaySound(Cat(*prefix, reel));
}

void LootLineHandleBounceDown(Game& game, const EventArgs& event) {
    const int reel = static_cast<int>(event.p1.Number());
    const List<LootEntry>& line = CurrentLootLine(game);
    // A lone loot symbol on the last reel enters the panel with the rest of the line.
    if (reel == game.Stage->GetReelCount() && line.size() == 1) return;
    LootSpinner& spinner = LootSpinnerOf(game);
    const int offset = LootConfig::Offset(game);
    const std::string attribute = LootConfig::SymbolAttr(game);
    const List<int>* const column = game.Utility().VisibleSymbols.Find(reel);
    if (!column) return;
    for (const int symbol : *column) {
        if (!game.Stage->CheckSymbolAttr(symbol, attribute)) continue;
        spinner.vardleReel.push_back(symbol);
        if (spinner.PreviousVardleSym <= 0) continue;
        if (symbol == spinner.PreviousVardleSym || symbol == offset) {
            ChainLanding(game, reel);
        } else if (spinner.PreviousVardleSym == offset) {
            // The chain so far is the loot form of symbol 0 alone: any loot symbol continues it and becomes the one expected.
            ChainLanding(game, reel);
            spinner.PreviousVardleSym = symbol;
        } else {
            spinner.PreviousVardleSym = -1;
        }
    }
}

bool Update(Previous<&SpinnerUpdate::exec> previous, SpinnerUpdate& self) {
    Game& game = self.game;
    const List<LootEntry>& line = CurrentLootLine(game);
    const int landed = std::min(LootSpinnerOf(game).vardleReel.size(), line.size());
    if (!line.empty()) DrawPanelSymbols(game, line, landed, game.Layer("VardleLootUIBase") + 1);
    const bool done = previous(self);
    for (int entry = 1; entry <= landed; ++entry) {
        const auto [reel, segment] = CellOf(line[entry]);
        const Ref<SpinRecord>* const record = game.SpinnerState.Find(reel);
        if (record && *record && (*record)->state == "Done" && (*record)->Ext<LootReelRecord>().smartTimer > 0)
            game.Symbol->Animate(reel, segment, Cat("FGSmartIntro", reel), false, std::nullopt, std::nullopt, std::nullopt, std::nullopt,
                                 std::nullopt);
    }
    return done;
}

void Load(Game& game) {
    game.StandardSpinner->update().exec.Wrap(Update);
    game.Event->Register("ReelSpinnerStart", LootLineHandleReelSpinnerStart);
    game.Event->Register("ReelSpinnerBounceDown", LootLineHandleBounceDown);
}

const Module module{"ReelSpinner", Load};

}  // namespace
}  // namespace rw
