/*
 * Passes a capture to the writer installed last. Without a writer it logs an error and returns
 * false; a writer's own failure is returned with no line logged here.
 */
#include "engine/platform/ScreenCapture.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"

namespace {
struct Capture {
    ScreenCapture::Writer writer;
};
EngineState<Capture> capture;
}  // namespace

void ScreenCapture::SetWriter(Writer newWriter) { capture->writer = std::move(newWriter); }

bool ScreenCapture::Write(const std::filesystem::path& file) {
    if (!capture->writer) {
        Log::Error("No screen to capture for " + file.string());
        return false;
    }
    const bool written = capture->writer(file);
    if (written) Log::Info("Screenshot written to " + file.string());
    return written;
}
