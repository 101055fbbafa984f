// The real-money meta-game: no experience, levels or awards, and the level-up callbacks dropped so that nothing queues what
// nobody reads. Its tournament follows the host's tournament data, which the mobile meta-game's callbacks still receive:
// without them a tournament would end at its first spin press, and autoplay would get no spins.
#include "common/MetaGame.h"

#include "common/Game.h"
#include "common/Platform/Mobile/Publisher/Publisher.h"

namespace rw {
namespace {

MetaGame::TournamentState& Tournament(Game& game) {
    return game.MetaGame->Tournament;
}

void TournamentSetInitData(Previous<&Game::TournamentSetInitData> previous, Game& game, int lines, int maxSpins, double timeRemaining) {
    if (previous) previous(game, lines, maxSpins, timeRemaining);
    MetaGame::TournamentState& tournament = Tournament(game);
    tournament.Lines = lines;
    tournament.MaxSpins = maxSpins;
    tournament.TimeRemainingAtStart = timeRemaining;
    tournament.TimeStart = game.Now();
}

void TournamentSetScore(Previous<&Game::TournamentSetScore> previous, Game& game, const Money& score) {
    if (previous) previous(game, score);
    Tournament(game).Score = score.ToText();
}

void TournamentSetRank(Previous<&Game::TournamentSetRank> previous, Game& game, int rank) {
    if (previous) previous(game, rank);
    Tournament(game).Rank = rank;
}

void Load(Game& game) {
    game.TournamentSetInitData.Wrap(TournamentSetInitData);
    game.TournamentSetScore.Wrap(TournamentSetScore);
    game.TournamentSetRank.Wrap(TournamentSetRank);
}

const Module module{"Platform/Mobile/Publisher/RAZ/Metagame", Load};

}  // namespace
}  // namespace rw
