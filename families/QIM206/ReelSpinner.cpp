// The spinner anticipates and teases both trigger symbols, each counted alone; the anticipation and smart-stop sounds say
// what the bonus symbol became on the reel, and every wild on a reel is that reel's variant for the act.
#include "common/Game.h"
#include "common/Library/Reel.h"
#include "common/Library/Settings.h"
#include "common/Library/Spinner.h"
#include "common/Library/Stage.h"
#include "common/Library/Symbol.h"
#include "common/StageUtility.h"
#include "families/QIM206/QIM206.h"

namespace rw {

// Holds the family's shared state and lookups, and changes how reels spin. Load saves two earlier
// bodies in QIM206Globals, and ProcessBySymbol and PullNewSymbol call them from there.
// PickReplacement decides between the "BO1" and "BO2" sounds, both when an anticipation starts and
// when a reel stops.
QIM206Globals& QIM206Of(Game& game) {
    return game.Ext<QIM206Globals>();
}

Point SettingsKeyPoint(Game& game, std::string_view name) {
    const Tree& keys = game.Settings2->Keys;
    return {keys.Number(Cat(name, ".x")), keys.Number(Cat(name, ".y"))};
}

int PickBonusSymbol(Game& game) {
    return game.LYT.Int("FEATURE.PICK_BONUS_SYMBOL");
}

// Looks up the stage's bonus symbol in the act's replacement table for the reel. A missing act,
// replacement, reel or entry gives false, which makes the callers choose the "BO1" sounds.
bool PickReplacement(Game& game, int reel) {
    const host::Act* const act = game.FindCurrentAct();
    if (!act || !act->replacement) return false;
    const std::map<int, int>* const table = act->replacement->reels.Find(reel);
    if (!table) return false;
    const auto found = table->find(game.Stage->GetBonusSymbol());
    return found != table->end() && game.Symbol->Attr(found->second, "Pick");
}

namespace {

// Runs the earlier body twice on one record, changing only its symbol, so bonus and pick-bonus
// symbols are not added together. The record is left holding the pick-bonus symbol.
void ProcessBySymbol(IntelliSymbols& self, AnticipationHandler& record) {
    Game& game = self.game;
    const auto& earlier = QIM206Of(game).common_ProcessBySymbol;
    record.symbol = game.Stage->GetBonusSymbol();
    earlier(self, record);
    record.symbol = PickBonusSymbol(game);
    earlier(self, record);
}

bool CustomCheck(SmartAnimation& self, int symbol) {
    return symbol == PickBonusSymbol(self.game);
}

PulledSymbol PullNewSymbol(Reel& self, SpinRecord& record) {
    Game& game = self.game;
    PulledSymbol pulled = QIM206Of(game).common_PullNewSymbol(self, record);
    // Other symbols pass through untouched, as do wilds when the act sends no variants or none for
    // this reel.
    if (!game.Symbol->Attr(pulled.symbol, "Wild")) return pulled;
    const host::Act* const act = game.FindCurrentAct();
    const QIM206Act* const variants = act ? act->FindExt<QIM206Act>() : nullptr;
    if (!variants || !variants->wilds || !variants->wilds->Has(record.reelIndex)) return pulled;
    // The host sends an offset, not a symbol: with a base index of 20 and an offset of 2 the reel
    // shows symbol 22.
    pulled.symbol = game.LYT.Int("FEATURE.BASE_WILD_INDEX") + (*variants->wilds)[record.reelIndex];
    return pulled;
}

// Numbers the stop sound by how many records are marked smart across the whole spinner, not just
// this reel. With three marked and a pick replacement the name is "BO2BonusStop3"; empty records
// are skipped.
std::string GetSmartSound(StandardSpinner& self, int reel, std::optional<int>) {
    Game& game = self.game;
    int smart = 0;
    for (const Ref<SpinRecord>& record : game.SpinnerState)
        if (record && record->smartReel) ++smart;
    return Cat(PickReplacement(game, reel) ? "BO2BonusStop" : "BO1BonusStop", smart);
}

void Slam(SpinnerStep& self) {
    Game& game = self.game;
    self.Parent("QIM206.Slam").CallFor(self);
    // Either sound may be running, depending on what the bonus symbol became on the anticipating
    // reel, so both are stopped.
    game.Stage->StopSound("BO1Anticipation");
    game.Stage->StopSound("BO2Anticipation");
}

void OnAnticipationTriggered(Game& game, const EventArgs& event) {
    game.Stage->PlaySound(PickReplacement(game, event.p1.Int()) ? "BO2Anticipation" : "BO1Anticipation", std::nullopt);
}

void Load(Game& game) {
    QIM206Globals& family = QIM206Of(game);
    IntelliSymbols& intelli = *game.IntelliSymbols;
    family.common_ProcessBySymbol = intelli.ProcessBySymbol.Get();
    intelli.ProcessBySymbol = ProcessBySymbol;
    Reel& reel = *game.Reel;
    reel.DrawSmartAnimation->CustomCheck = CustomCheck;
    family.common_PullNewSymbol = reel.PullNewSymbol.Get();
    reel.PullNewSymbol = PullNewSymbol;
    StandardSpinner& spinner = *game.StandardSpinner;
    spinner.GetSmartSound = GetSmartSound;
    // Slam reaches the earlier step through this same id, so the two strings must stay equal.
    const Ref<SpinnerStep> slam = extendWithId(spinner.Slam, "QIM206.Slam");
    slam->exec = Slam;
    spinner.Slam = slam;
    game.Event->Register("AnticipationTriggered", OnAnticipationTriggered);
}

const Module module{"ReelSpinner", Load};

}  // namespace
}  // namespace rw
