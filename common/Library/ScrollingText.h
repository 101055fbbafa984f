#pragma once

#include <map>
#include <optional>
#include <string>

#include "common/Library/Events.h"
#include "common/Library/Stage.h"
#include "core/Functor.h"

namespace rw {

// Called with the text's name and then the values that the trigger gave.
using ScrollCallback = Body<Game, void(std::string_view name, const List<EventValue>& arguments)>;

// `game.ScrollingText`: texts that scroll from right to left through a clipping window, cycle after cycle.
// Each name is created once; each trigger then runs it for a total time, or until cancelled when that is 0 or less.
struct ScrollingText : Kind<ScrollingText> {
    using Kind::Kind;

    HOOK(CreateScrollingTextObject,
         void(std::string_view name, std::optional<ScrollCallback> updateCallBack, std::optional<ScrollCallback> endCallBack));
    // Restarts a text of that name that runs, without its end callback.
    HOOK(TriggerScrollingText, void(std::string_view name, Surface& drawObject, std::string_view font, std::string_view text,
                                    const std::optional<Rect>& window, int layer, double cycleDuration, double totalDuration,
                                    const std::optional<List<EventValue>>& callbackArguments));
    HOOK(CancelScrollingText, void(std::string_view name));
    HOOK(IsScrolling, bool(std::string_view name));
    HOOK(SetWindow, void(std::string_view name, const Rect& window));
    HOOK(SetFont, void(std::string_view name, std::string_view font));
    HOOK(SetLayer, void(std::string_view name, int layer));

    struct Events {
        ScrollCallback UpdateCallBack, EndCallBack;
    };
    struct Running {
        std::string Name;
        Ref<Surface> DrawObject;
        std::string Font, Text;
        Rect Window;
        int Layer = 0;
        double CycleDuration = 0, TotalDuration = 0;
        double TextWidth = 0;
        double InitTime = 0, CycleTime = 0;
        List<EventValue> CallbackArgs;
    };
    std::map<std::string, Events, std::less<>> ScrollingTextEvents;
    // Present only while the text scrolls.
    std::map<std::string, Running, std::less<>> ScrollingTexts;
};

}  // namespace rw
