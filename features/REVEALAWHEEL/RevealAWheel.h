#pragma once

#include <set>
#include <string>

#include "common/Game.h"
#include "common/Library/ShadowState.h"
#include "common/MainUtility/MainDescribeAward.h"
#include "common/MainUtility/MainParseAwards.h"
#include "core/List.h"
#include "core/Money.h"

// Reveal-a-wheel: the host reports a wheel win as an award without paylines whose type is not the bonus symbol; the type is
// the reel (from 0) over which the wheel shows, and the win over the bet its multiplier. Before the animate state of either
// stage, "RAW" animates the feature symbols once and plays over each wheel's reel its chain of five movies, with the credits
// drawn during the fourth.
namespace rw {

// One wheel of the act.
struct Wheel {
    // From 1: the award's type + 1.
    int reel = 1;
    Money multiplier;
    // Intro, loop, win, credit loop, outro.
    List<std::string> Movies;
    // 1 to 5; 6 once the chain has ended.
    int currentMovie = 1;
    int creditMovie = 4;
};

// The shadow state "RAW" before "animate"; each stage runs its own copy.
struct RevealAWheel : Kind<RevealAWheel, InsertedState> {
    using Kind::Kind;

    List<Wheel> RAW;
    List<std::string> Sounds{"RevealIntro", "RevealLoop", "RevealWin", "RevealCreditLoop", "RevealOutro"};
    std::set<std::string, std::less<>> SoundsPlayed;
    // Taken at the start, so that a later change of bet alters neither the credits nor the award's message. 0 before.
    Money Bet;
    bool RAWFinished = false;
    // PRESENTATION "RAW_HIDE_STATICS", read when the pack loads.
    bool HideStatics = false;

    HOOK(GetBet, Money());
    HOOK(GetCredits, std::string(int wheel));
    HOOK(DrawCredits, void(double x, double y, int wheel));
    // The trigger symbol's movie for the cell, or none where the host has no such movie.
    HOOK(GetMovieForPosition, std::optional<std::string>(int reel, int segment));
};

// Starts the sound of the wheels' movie (1 to 5) unless it plays or has played in this visit: each is heard once, however
// many wheels turn.
void PlayWheelSound(RevealAWheel& self, int movie);
// Animates each winning feature symbol once, hiding its static while the movie plays where the layout says so; a cell
// whose movie has finished shows its static again and is not animated again in this visit.
void AnimateRevealTriggers(RevealAWheel& self);
// Whether the award is a wheel win: no paylines, and not the bonus symbol.
bool IsWheelAward(Game& game, const host::Award& award);
// The reveal state of the stage in play (its booted copy, else the template); null in a game without the pack.
RevealAWheel* StageRevealAWheel(Game& game);
// Replaces the state's member in the template and in the copies that boot installed.
void PatchRevealAWheel(Game& game, void (*patch)(RevealAWheel& state));
// The bet that the stage's reveal took at its last start, or the present bet before any reveal has run.
Money RevealAWheelBet(Game& game);
// The multiplier's shortest decimal text: "5", "2.5".
std::string MultiplierText(const Money& multiplier);

// What the pack adds to the award describer: the wheel win's message.
struct RevealAWheelDescribe : Extension<DescribeAward> {
    HOOK(DescribeRevealAWheelWin, std::string(const host::Award& award));
};

// The framework's choice of the win sound's symbol, which the pack's choice starts from.
struct RevealAWheelParse : Extension<ParseAwards> {
    HOOK(common_GetWinningSymbolSoundType, int(ParseAwards::Awards& awards));
};

}  // namespace rw
