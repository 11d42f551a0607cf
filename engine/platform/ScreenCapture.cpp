/*
 * Passes a capture request to the writer installed last and reports its result; Write logs an
 * error and returns false while none is set.
 */
#include "engine/platform/ScreenCapture.h"

#include "engine/core/Log.h"

namespace {
ScreenCapture::Writer writer;
}

void ScreenCapture::SetWriter(Writer newWriter) { writer = std::move(newWriter); }

bool ScreenCapture::Write(const std::filesystem::path& file) {
    if (!writer) {
        Log::Error("No screen to capture for " + file.string());
        return false;
    }
    const bool written = writer(file);
    if (written) Log::Info("Screenshot written to " + file.string());
    return written;
}
