#pragma once

#include <map>
#include <optional>
#include <string>

#include "common/Game.h"
#include "common/Library/State.h"
#include "common/StageUtility.h"
#include "core/List.h"
#include "core/Maybe.h"
#include "host/Screen.h"

// The torrik collection: torrik symbols that land in the free spins are collected into a panel, group by group in the
// order of their priorities; when the torriks of a major are all in, the major turns into a wild and the free spins grow
// by three. The host decides what is collected and what transforms; presented symbols stay lit for the rest of the bonus.
namespace rw {

// What the host adds to an act: `act.Ext<TorrikAct>()`. Its lists are sorted and pruned in place as they are presented.
struct TorrikAct {
    // Its presence, even empty, marks an act of this pack.
    Maybe<List<int>> TorrikCollected;
    // Lower first; equal priorities form one group.
    std::map<int, double> TorrikCollectedPriority;
    Maybe<List<int>> MajorTransform;
    std::map<int, double> MajorTransformPriority;
};

// The pack's record of the bonus: `BonusUtility->Ext<TorrikStage>()`. Emptied only as the bonus ends, so that each torrik
// and each major is presented once a bonus.
struct TorrikStage {
    Maybe<int> MajorDoingPresentation;
    List<int> TorriksDoingPresentation;
    List<int> TorriksDonePresentation;
    List<int> MajorDonePresentation;
    Maybe<double> EasingStartTime;
};
TorrikStage& TorrikRecord(Game& game);

// The queue: one frame each time it is entered, which sets up the next group or carries the bonus on.
struct PreEasing : Kind<PreEasing, State> {
    using Kind::Kind;

    HOOK(NeedEasingPresentation, bool());
    // Whether a comes before b.
    HOOK(SortTorriks, bool(int a, int b));
    HOOK(SortMajorTransform, bool(int a, int b));
    HOOK(ClearTorrikEntryForFinishedPresentation, void());
    HOOK(ClearMajorEntryForFinishedPresentation, void());
    HOOK(CurrentTorrikPriorityMatchWithMajor, bool());
    HOOK(PushPresentationTorriks, void());
    HOOK(PushMajorTranformPresentation, int());

    // They keep their values from one entry to the next, for the life of the game.
    bool retriggerPending = false, returnToMainPending = false;
};

// The group's torriks animate in their cells and fly to their panel slots.
struct Easing : Kind<Easing, State> {
    using Kind::Kind;

    HOOK(GetFlyMovie, std::string(int torrik));
    HOOK(GetFlyMovieSound, std::string(int torrik));
    HOOK(GetTorrikTransformMovie, std::string(int torrik));
    // Draws the fly movie for this frame; whether it has landed.
    HOOK(EasingUpdate, bool(std::string_view movie, double startX, double startY, double endX, double endY));
    HOOK(DimNonWinningSymbols, void());
};

// The major's trigger movie; three free games more.
struct RespinUp : Kind<RespinUp, State> {
    using Kind::Kind;

    HOOK(GetRespinUpMovieName, std::string(int major));
    HOOK(GetRespinUpMovieSound, std::string(int major));
    bool finished = false;
};

// The major turns into its wild form on the reels.
struct MajorTransform : Kind<MajorTransform, State> {
    using Kind::Kind;

    HOOK(GetTransformMovie, std::string(int major));
    HOOK(GetTransformMovieSound, std::string(int major));
};

// `game.Ext<TorrikGlobals>()`.
struct TorrikGlobals {
    int TORRIK_INDEX_START = 0;
    // Panel slots by torrik, read the first time each flies.
    std::map<int, host::Point> slots;
};

// The act's torrik fields, or null for an act of another kind.
TorrikAct* TorrikFields(Game& game);
// The priority of a listed torrik or major; an Error naming the field where the host gave none.
double TorrikPriority(Game& game, int torrik);
double MajorPriority(Game& game, int major);
// Whether the act goes into the queue: it carries TorrikCollected, and a torrik of it is still to be presented.
bool EntersTorrikQueue(Game& game);
// The symbol at the same place among those of the paired attribute; the symbol itself where there is none.
int TwinOf(Game& game, int symbol, std::string_view attribute, std::string_view pairedAttribute);
// Dims the reel window at the symbol animation layer.
void DimReelArea(Game& game);
// The frame's common part of the pack's states: the stage's common render and symbols, then the plain resolution.
Ref<State> EndFrame(State& self, std::string_view next);

}  // namespace rw
