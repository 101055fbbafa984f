#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "core/List.h"
#include "core/Money.h"

namespace rw::host {

// A step of one stage's evaluation. The host makes it and runs it.
class EvalModule {
public:
    virtual ~EvalModule() = default;
};

// The evaluation of one stage: one pre-processing, one processing and one post-processing module, chosen by the game
// from the stage's math flags.
class StageEvaluator {
public:
    virtual std::shared_ptr<EvalModule> MakeBasicPreprocessor() = 0;
    virtual std::shared_ptr<EvalModule> MakeTumblingPreprocessor() = 0;
    virtual std::shared_ptr<EvalModule> MakeReplacementPreprocessor() = 0;
    virtual std::shared_ptr<EvalModule> MakeIndependentReelsPreprocessor() = 0;
    virtual std::shared_ptr<EvalModule> MakeBasicPostprocessor() = 0;
    virtual std::shared_ptr<EvalModule> MakeTumblingPostprocessor() = 0;
    virtual std::shared_ptr<EvalModule> MakeTumbleRevealPostprocessor() = 0;
    virtual std::shared_ptr<EvalModule> MakePaylineProcessor() = 0;
    virtual std::shared_ptr<EvalModule> MakeMultiwayProcessor() = 0;
    virtual std::shared_ptr<EvalModule> MakeScatterProcessor() = 0;
    virtual std::shared_ptr<EvalModule> MakeTumbleRevealProcessor() = 0;

    virtual void SetPreModule(std::shared_ptr<EvalModule> module) = 0;
    virtual void SetProcModule(std::shared_ptr<EvalModule> module) = 0;
    virtual void SetPostModule(std::shared_ptr<EvalModule> module) = 0;

protected:
    ~StageEvaluator() = default;
};

// The host's evaluator, keyed by stage name ("Main" or "Bonus"). Symbols and stops count from 0; reels, rows, positions from 1.
// It writes its answers into the Exchange: a spin's result, and the flags of requests in flight.
class Evaluator {
public:
    virtual int GetReelCount(std::string_view stage) = 0;
    // Visible rows of a reel; reel 1 is the leftmost.
    virtual int GetSegmentCount(std::string_view stage, int reel) = 0;
    // Length of a reel's strip. Its positions run from 1 to that length: an act's stop s puts position s + 1 on the top row.
    virtual int GetStopCount(std::string_view stage, int reel) = 0;
    virtual int GetSymbolFromReel(std::string_view stage, int reel, int position) = 0;
    virtual int GetAuxStopCount(int strip, int reel) = 0;
    virtual int GetSymbolFromAuxReel(int strip, int reel, int position) = 0;
    // The symbol that an act (from 1) shows at a cell (reel and segment from 1) once stopped; nothing when it cannot say.
    virtual std::optional<int> GetReelPicture(std::string_view stage, int spin, int act, int reel, int segment) = 0;

    // Counts the changes to what the evaluator answers about a stage's symbols: their count, names, types, attributes,
    // wild multiples and the bonus symbol. While the count stays, the game may keep those answers.
    virtual std::uint64_t SymbolGeneration() = 0;
    virtual int GetSymbolCount(std::string_view stage) = 0;
    virtual std::string GetSymbolName(std::string_view stage, int symbol) = 0;
    virtual int GetBasicSymbolType(int symbol) = 0;
    virtual int GetSymbolQuantity(int symbol) = 0;
    virtual int GetSymbolWildQuantity(int symbol) = 0;
    // Attributes such as "Wild", "Bonus" and "Oversized".
    virtual bool CheckSymbolAttr(std::string_view stage, int symbol, std::string_view attribute) = 0;
    // The symbol at this position, from 0, among those with the attribute; -1 when there is none.
    virtual int GetSymbolAtAttributeIndex(std::string_view stage, std::string_view attribute, int position) = 0;
    virtual std::string GetSymbolAttribute(std::string_view stage, int symbol) = 0;
    virtual int GetBonusSymbol(std::string_view stage) = 0;
    virtual std::string GetMathFlags(std::string_view stage) = 0;
    // The region of the strips where a replacement starts, or -1 for none.
    virtual int GetStartingRegionIndex(std::string_view) { return -1; }
    // Null where the stage is evaluated elsewhere, as by a server: its modules are then not the game's to choose.
    virtual StageEvaluator* GetEvaluator(std::string_view) { return nullptr; }
    // Pays for one line; without a payline, the pay of the paytable.
    virtual Money GetPay(std::string_view stage, int symbol, int count, std::optional<int> payline = {}) = 0;
    // Per payline, its row on each reel, from 1 at the top.
    virtual List<List<int>> GetPaylines(std::string_view stage) = 0;

    // Starts a spin of the stage. In the bonus, false when no free spin remains.
    virtual bool DoGame(std::string_view stage) = 0;
    // The free spin being played, from 1, the spins the bonus has in all, and the most that it may reach.
    virtual int SpinsPlayed(std::string_view stage) = 0;
    // The game counts the free spins from 0 again when it enters the bonus from the main stage; the host keeps the count.
    virtual void SetSpinsPlayed(std::string_view stage, int spins) = 0;
    virtual int TotalSpins(std::string_view stage) = 0;
    // A layer may set the spins in all, as a pick inside the main stage clears them; TotalSpins answers it from then on.
    virtual void SetTotalSpins(std::string_view stage, int spins) = 0;
    virtual int SpinCap(std::string_view stage) = 0;
    virtual void IncrementSpin() = 0;
    // The player's choice, from 1.
    virtual void DoPickProcess(int choice) = 0;
    virtual void RedoChoiceEvaluation(std::string_view stage, int act) = 0;
    virtual void DoReplayProcess(int replay) = 0;

    // A feature's presentation component, which the evaluator's results may name.
    virtual void AddPresentationComponent(std::string_view name) = 0;

protected:
    ~Evaluator() = default;
};

}  // namespace rw::host
