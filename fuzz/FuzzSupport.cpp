#include "fuzz/FuzzSupport.h"

#include <unistd.h>

#include <fstream>
#include <string>

const std::filesystem::path& FuzzSupport::Folder() {
    static const std::filesystem::path folder = [] {
        // In memory where the system offers it: a run writes the file thousands of times a second.
        const std::filesystem::path memory = "/dev/shm";
        std::error_code error;
        const std::filesystem::path base =
            std::filesystem::is_directory(memory, error) ? memory : std::filesystem::temp_directory_path();
        std::filesystem::path made = base / ("snoutabout-fuzz-" + std::to_string(::getpid()));
        std::filesystem::create_directories(made);
        return made;
    }();
    return folder;
}

void FuzzSupport::WriteFile(const std::filesystem::path& file, std::string_view bytes) {
    std::ofstream output(file, std::ios::binary | std::ios::trunc);
    output.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}
