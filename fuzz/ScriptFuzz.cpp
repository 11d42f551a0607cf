// The script parser on any text: commands or a line-numbered reason, never an exception;
// commands it gives are played to their end.
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/input/ScriptPlayer.h"
#include "fuzz/FuzzSupport.h"

#include <algorithm>
#include <cstdlib>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const Engine engine;
    Log::SetEcho(false);
    std::string error;
    const auto commands = ScriptPlayer::Parse(FuzzSupport::Text(data, size), error);
    if (!commands) {
        if (!error.starts_with("line ")) std::abort();
        return 0;
    }
    double last = 0.0;
    for (const ScriptPlayer::Command& command : *commands) last = std::max(last, command.time);
    ScriptPlayer::SetCommands(*commands);
    ScriptPlayer::Feed(last + 1.0);
    Input::BeginFrame();
    if (!ScriptPlayer::IsFinished()) std::abort();
    return 0;
}
