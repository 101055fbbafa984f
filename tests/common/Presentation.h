#pragma once

#include "common/Library/Stage.h"
#include "common/StageUtility.h"
#include "tests/common/TestHost.h"

namespace rw::test {

inline TestHost& HostOf(Game& game) {
    return static_cast<TestHost&>(*game.host.evaluator);
}

// A booted common layer whose stage queries answer from the test host, as the legacy shims make them do, and one act per stage.
struct PresentationTest : GameTest {
    PresentationTest() {
        for (GameStage* stage : {game.MainStage.get(), game.BonusStage.get()}) {
            stage->GetBet = [](GameStage& self) { return HostOf(self.game).bet; };
            stage->GetActivePaylines = [](GameStage& self) { return HostOf(self.game).GetActivePaylines(); };
            stage->GetMathFlags = [](GameStage& self) { return HostOf(self.game).GetMathFlags(self.name); };
            stage->GetBetMultiplier = [](GameStage& self) { return HostOf(self.game).GetBetMultiplier(); };
            stage->GetSymbolName = [](GameStage& self, int symbol) { return HostOf(self.game).GetSymbolName(self.name, symbol); };
            stage->GetSymbolQuantity = [](GameStage& self, int symbol) { return HostOf(self.game).GetSymbolQuantity(symbol); };
            stage->GetWildMultiple = [](GameStage& self, int symbol) { return HostOf(self.game).GetSymbolWildQuantity(symbol); };
            stage->CheckSymbolAttr = [](GameStage& self, int symbol, std::string_view attribute) {
                return HostOf(self.game).CheckSymbolAttr(self.name, symbol, attribute);
            };
            stage->spinsPlayed = [](GameStage& self) { return HostOf(self.game).SpinsPlayed(self.name); };
        }
        game.MONETARY_FORMAT = [](Game&, const Amount& amount, bool) { return amount.Written(); };
        for (StageUtility* utility : {game.MainUtility.get(), game.BonusUtility.get()}) {
            utility->GetNumberOfLines = [](StageUtility& self) { return self.game.Stage->GetActivePaylines(); };
            utility->GetCurrentAct = [](StageUtility& self) -> host::Act& {
                Game& game = self.game;
                return game.GameResults[std::string(game.StageName())].acts[game.Utility().CurrentAct];
            };
        }
        game.GameResults["Main"].acts.push_back({});
        game.GameResults["Bonus"].acts.push_back({});
    }

    void EnterBonus() { game.Stage = game.BonusStage; }
    Messages& Lines() { return game.Utility().messages; }
};

}  // namespace rw::test
