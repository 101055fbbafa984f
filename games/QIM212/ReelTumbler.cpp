// The tumbling reels draw each reel's oversized symbols after its ordinary ones, so that they cover them. With line-triggered
// bonuses, a bonus symbol that lands on an active payline joins a queue instead of sounding at once; the queue sounds its
// entries one after another, "BonusStop1", "BonusStop2" and so on, and plays their smart movies without holding the tumble.
#include "common/Game.h"
#include "common/Library/Reel.h"
#include "common/Library/Stage.h"
#include "common/StageUtility.h"
#include "features/TUMBLING/Tumbling.h"
#include "games/QIM212/QIM212.h"
#include "host/Host.h"
#include "host/MetaGame.h"

namespace rw {

bool OversizedSymbol(Game& game, int symbol) {
    return game.LYT.Find("SPRITE_PROPERTIES").At(game.Stage->GetSymbolName(symbol)).IsTable();
}

namespace {

// Seconds between the starts of two queued stop sounds.
constexpr double QueueSpacing = 0.2;

ReelTumbler& TumblerOf(Game& game) {
    return game.ReelTumbler->As<ReelTumbler>();
}

BonusQueue& QueueOf(Game& game) {
    return TumblerOf(game).Ext<BonusQueue>();
}

void TumblerDraw(Reel& self, TumbleReel& record, int, const Column& visible) {
    const bool hideBonus = SmartMovieHidesBonus(self, record);
    const int bonus = self.game.Stage->GetBonusSymbol();
    List<int> oversized;
    for (int segment = 1; segment <= visible.size(); ++segment) {
        if (hideBonus && visible[segment] == bonus) continue;
        if (OversizedSymbol(self.game, visible[segment]))
            oversized.push_back(segment);
        else
            DrawFallingSymbol(self, record, segment, visible[segment]);
    }
    for (const int segment : oversized) DrawFallingSymbol(self, record, segment, visible[segment]);
}

// The smart movies of landed bonus symbols play through the queue alone.
bool NoSmartAnimation(TumblerUpdate&, int, bool) {
    return false;
}

// The tumble's answer does not wait for the queue: the spin moves on once every reel has landed, and entries still idle
// start in the next tumble of the spin.
bool SoundTheQueue(Previous<&SpinnerUpdate::exec> previous, SpinnerUpdate& self) {
    const bool allDone = previous(self);
    Game& game = self.game;
    BonusQueue& queue = QueueOf(game);
    TumblerState& state = game.Ext<TumblerState>();
    const double now = game.Now();
    for (int k = 1; k <= queue.smartAnimsToPlay.size(); ++k) {
        QueuedBonus& entry = queue.smartAnimsToPlay[k];
        switch (entry.state) {
            case QueuedBonus::Sounding::idle:
                if (now - queue.smartTimer <= QueueSpacing) break;
                entry.state = QueuedBonus::Sounding::play;
                state.Reel(entry.reel).smartReel = true;
                game.Stage->PlaySound(Cat("BonusStop", k));
                state.SmartSoundPlayed = true;
                queue.smartTimer = now;
                break;
            case QueuedBonus::Sounding::play: {
                const bool playing =
                    (*game.Reel->DrawSmartAnimation)(state.Reel(entry.reel), game.Utility().VisibleSymbols.ValueOr(entry.reel), true);
                if (!playing && allDone) entry.state = QueuedBonus::Sounding::done;
                break;
            }
            case QueuedBonus::Sounding::done:
                break;
        }
    }
    return allDone;
}

// A slammed tumble still queues its bonus symbols.
void SlamAndSound(Previous<&SpinnerStep::exec> previous, SpinnerStep& self) {
    previous(self);
    Game& game = self.game;
    TumblerState& state = game.Ext<TumblerState>();
    for (int reel = 1; reel <= state.reels.size(); ++reel)
        for (int segment = 1; segment <= state.Reel(reel).symbols.size(); ++segment)
            TumblerOf(game).HandleSmartSoundsForReel(reel, segment);
}

// In the free games the bonus symbol never shows: its cells hold symbol 0.
void StartTumble(Previous<&TumblerStart::TumblerStart> previous, TumblerStart& self, const Grid<bool>* pops) {
    previous(self, pops);
    Game& game = self.game;
    QueueOf(game).smartTimer = 0;
    if (game.InBonus()) {
        TumblerState& state = game.Ext<TumblerState>();
        const int bonus = game.Stage->GetBonusSymbol();
        VisibleSymbolGrid& visible = game.BonusUtility->VisibleSymbols;
        for (int reel = 1; reel <= state.reels.size(); ++reel) {
            List<FallingSymbol>& symbols = state.Reel(reel).symbols;
            for (int segment = 1; segment <= symbols.size(); ++segment)
                if (symbols[segment].symbolNumber == bonus) symbols[segment].symbolNumber = visible[reel][segment] = 0;
        }
    }
    game.Stage->RewindMovie("B1SmartLoop");
}

// A re-tumble numbers its entries on from those of the spin's earlier acts.
void DoFreshTumble(Previous<&TumblerStart::DoFreshTumble> previous, TumblerStart& self) {
    previous(self);
    BonusQueue& queue = QueueOf(self.game);
    queue.smartAnimsToPlay.clear();
    queue.runningBonusSymbols = 0;
}

// Without line-triggered bonuses every landed bonus symbol sounds its reel's stop sound at once, as the pack has it.
bool HandleSmartSoundsForReel(Previous<&ReelTumbler::HandleSmartSoundsForReel> previous, ReelTumbler& self, int reel, int segment) {
    Game& game = self.game;
    TumblerState& state = game.Ext<TumblerState>();
    AnticipationHandler& record = *state.SmartSoundHandler;
    SmartSounds& smart = record.Ext<SmartSounds>();
    if (!smart.lineTriggeredBonus) return previous(self, reel, segment);
    if (!record.smartSound.ValueOr(reel, false) || !smart.smartSoundFinished.Has(reel)) return false;
    // The reel's bonus symbol is queued or settled. Whether the reel is smart tells nothing here: it turns smart only when
    // its entry sounds, and an entry of an earlier act that sounds in a re-tumble marks it before a bonus symbol dropping
    // onto it has been queued or settled, which the tumbler would then try without end.
    if (smart.smartSoundFinished[reel]) return true;
    const List<int> rows = BonusPositions(record, reel);
    const int active = Require(game.host.metaGame, "the host's meta-game").GetActivePaylines();
    const bool onLine = PaylineActive(game.Stage->GetPaylines(), rows, active);
    // The reel turns smart when its entry starts to sound: until then its bonus symbol shows, for no movie stands in for it.
    if (onLine && segment - 1 == rows[reel]) {
        smart.smartSoundFinished[reel] = true;
        BonusQueue& queue = QueueOf(game);
        queue.smartAnimsToPlay.Grow(++queue.runningBonusSymbols) = {.reel = reel, .segment = segment};
        return true;
    }
    if (smart.smartAnimFinished.Has(reel)) smart.smartAnimFinished[reel] = true;
    // A landed bonus symbol off every active payline settles its reel: the tumbler would otherwise try it again and again,
    // and hold the reel, and the reel after it, unfinished.
    if (!onLine && record.ReelPicture.ValueOr(reel).ValueOr(segment, -1) == record.Symbol()) smart.smartSoundFinished[reel] = true;
    return true;
}

// The reel's landings click once its bonus symbol is queued or settled, as they would if the reel turned smart then rather
// than when its entry sounds.
bool QueuedOrSmart(Previous<&ReelTumbler::IsSmartReel> previous, ReelTumbler& self, int reel) {
    SmartSounds& smart = self.game.Ext<TumblerState>().SmartSoundHandler->Ext<SmartSounds>();
    return previous(self, reel) || (smart.lineTriggeredBonus && smart.smartSoundFinished.ValueOr(reel, false));
}

void Load(Game& game) {
    ReelTumbler& tumbler = TumblerOf(game);
    tumbler.Ext<BonusQueue>() = {};
    tumbler.HandleSmartSoundsForReel.Wrap(HandleSmartSoundsForReel);
    tumbler.IsSmartReel.Wrap(QueuedOrSmart);
    tumbler.Update->As<TumblerUpdate>().DrawSmartAnimation = NoSmartAnimation;
    tumbler.Update->exec.Wrap(SoundTheQueue);
    tumbler.Slam->exec.Wrap(SlamAndSound);
    TumblerStart& start = tumbler.start();
    start.TumblerStart.Wrap(StartTumble);
    start.DoFreshTumble.Wrap(DoFreshTumble);
    game.Reel->Ext<TumblingReel>().TumblerDraw = TumblerDraw;
}

const Module module{"ReelTumbler", Load};

}  // namespace
}  // namespace rw
