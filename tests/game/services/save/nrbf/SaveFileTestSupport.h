#pragma once

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <string>

// A fresh folder per test, removed afterwards.
class TempFolder final {
public:
    TempFolder() {
        std::string pattern = (std::filesystem::temp_directory_path() / "snout-nrbf-XXXXXX").string();
        if (::mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("mkdtemp failed");
        folder = pattern;
    }
    ~TempFolder() {
        std::error_code error;
        std::filesystem::remove_all(folder, error);
    }
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    const std::filesystem::path& Path() const { return folder; }
    std::filesystem::path operator/(const std::string& name) const { return folder / name; }

private:
    std::filesystem::path folder;
};

inline std::string ReadFileBytes(const std::filesystem::path& path) {
    std::ifstream file(path, std::ios::binary);
    if (!file) throw std::runtime_error("cannot read " + path.string());
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

inline void WriteFileBytes(const std::filesystem::path& path, const std::string& bytes) {
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    file.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    if (!file) throw std::runtime_error("cannot write " + path.string());
}

// Reference files written by the platform's formatter (make_golden.sh).
inline std::filesystem::path GoldenFile(const std::string& name) {
    return std::filesystem::path(SNOUT_TESTS_DIR) / "game" / "services" / "save" / "nrbf" / "golden" / name;
}

// A copy of a reference file in the test's folder, so that nothing a test does (an
// unreadable file is moved aside) can touch the reference itself.
inline std::filesystem::path CopyGolden(const TempFolder& folder, const std::string& name) {
    std::filesystem::path copy = folder / name;
    std::filesystem::copy_file(GoldenFile(name), copy, std::filesystem::copy_options::overwrite_existing);
    return copy;
}
