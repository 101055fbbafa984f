/*
 * Starts the looped music first, since the loop points are set on the voice that this returns. The
 * general SOUND.UNDERSCORE_LOOP keys only decide whether to set them; the kind's own keys give the
 * values.
 */
#include "common/Library/UnderscoreLoop.h"

namespace rw {

host::Voice PlayLoopedUnderscore(Game& game, GameStage& stage, std::string_view kind) {
    const host::Voice voice = stage.PlaySound("Underscore", "loop");
    const std::optional<double> loopStart = game.LYT.FindNumber("SOUND.UNDERSCORE_LOOP_START");
    if (loopStart && *loopStart > 0 && game.LYT.Has("SOUND.UNDERSCORE_LOOP_END"))
        stage.SetSoundLoopPoints(voice, game.LYT.Number(Cat("SOUND.", kind, "_UNDERSCORE_LOOP_START")),
                                 game.LYT.Number(Cat("SOUND.", kind, "_UNDERSCORE_LOOP_END")));
    return voice;
}

}  // namespace rw
