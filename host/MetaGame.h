#pragma once

#include <string>
#include <string_view>

#include "core/Money.h"
#include "core/Object.h"

namespace rw::host {

// The player's credits, bets, experience and tournament. Amounts are exact cents.
class MetaGame {
public:
    // Real-money builds have no experience and show currency.
    virtual bool RAZ() const = 0;

    virtual Money GetCredits() = 0;
    virtual std::string GetCreditsAsString() = 0;
    // A signed amount: callers clear or set the credits with it.
    virtual void AddCredits(const Money& amount) = 0;
    // The credits shown this frame.
    virtual void UpdateBankroll(std::string_view credits) = 0;
    // After a refused bet.
    virtual void SyncCredits() = 0;

    virtual Money GetBet() = 0;
    virtual Money GetBaseBet() = 0;
    virtual void SetBaseBet(const Money& bet) = 0;
    virtual double GetBetMultiplier() = 0;
    virtual void SetBetMultiplier(int option) = 0;
    virtual bool CanSetBetMultiplierLevel() const { return false; }
    virtual void SetBetMultiplierLevel(int) {}
    virtual int GetNumberOfBetOptions() = 0;
    virtual double GetBetOption(int option) = 0;
    // 1 is the highest.
    virtual int GetBetLevel() = 0;
    virtual void SetBetLevel(int level) = 0;
    virtual int GetNumberOfBetLevels() = 0;
    virtual int GetLinesInBetLevel(int level) = 0;
    virtual int GetActivePaylines() = 0;
    // For games whose bet is more than a line count: a number that describes the bet, which the host keeps with the spin.
    virtual void SetActivePaylines(int) {}
    virtual bool CanCalcInitBet() const { return false; }
    virtual void CalcInitBet() {}
    // Counted from 0.
    virtual void SetBetCharmedChoice(int choice) = 0;
    virtual bool CanReportSpinStart() const { return false; }
    virtual void SpinningWithSpaceBar(bool) {}
    virtual void SpinningOnAutoPlay(bool) {}

    virtual Money GetPlayerXP() = 0;
    virtual Money GetLastPlayerLevelXP() = 0;
    virtual Money GetNextPlayerLevelXP() = 0;
    virtual int GetPlayerLevel() = 0;
    virtual Money GetGameXP() = 0;
    virtual Money GetLastGameLevelXP() = 0;
    virtual Money GetNextGameLevelXP() = 0;
    virtual int GetGameLevel() = 0;
    virtual std::string GetPlayerID() = 0;

    virtual bool IsInTournament() = 0;
    virtual bool IsTimeLeft() = 0;
    virtual bool HasMaxSpins() = 0;
    virtual Money GetTournamentBet() = 0;
    virtual double GetScoreMultiplier() = 0;
    virtual void SendEndOfActPresentation() = 0;
    virtual void ExitTournament() = 0;

    // The social network where the player can share a win: "Facebook", or empty where there is none.
    virtual std::string SocialGetPlatform() { return {}; }
    virtual void SocialShare(std::string_view, std::string_view) {}

    // The presentation is idle or has finished, and the bonus is entered or left; not every service listens, and a
    // service may offer either operation without the other.
    virtual bool CanReportPresentation() const { return false; }
    virtual void PresentationComplete(bool) {}
    virtual bool CanSetBonusFlag() const { return CanReportPresentation(); }
    virtual void SetBonusFlag(bool) {}
    // Keeps the game's meta-game record, where the service wants it.
    virtual bool CanRegisterNotificationTable() const { return false; }
    virtual void RegisterNotificationTable(Object&) {}

protected:
    ~MetaGame() = default;
};

}  // namespace rw::host
