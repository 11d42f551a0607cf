#pragma once

#include <filesystem>
#include <functional>

// Writes the last drawn frame as a PNG. The renderer installs the writer; without one a
// capture is logged as impossible.
class ScreenCapture final {
public:
    using Writer = std::function<bool(const std::filesystem::path&)>;
    static void SetWriter(Writer writer);
    static bool Write(const std::filesystem::path& file);
};
