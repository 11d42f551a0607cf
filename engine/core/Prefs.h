#pragma once

#include <filesystem>
#include <string>
#include <string_view>

// The persistent key-value store: integers, floats and texts under text keys. Kept as JSON
// in the data folder and written as a whole file on every change, so that a crash or a
// full disk never leaves a half-written store.
class Prefs final {
public:
    // Reads the store from the file; a missing file is an empty store, an unreadable one is
    // logged, kept aside (AtomicFile::KeepAside) and treated as empty.
    static void Load(const std::filesystem::path& file);

    static int GetInt(std::string_view key, int defaultValue = 0);
    static float GetFloat(std::string_view key, float defaultValue = 0.0F);
    static std::string GetString(std::string_view key, std::string_view defaultValue = "");
    static void SetInt(std::string_view key, int value);
    static void SetFloat(std::string_view key, float value);
    static void SetString(std::string_view key, std::string_view value);
    static bool HasKey(std::string_view key);
    static void DeleteKey(std::string_view key);

    // Forgets everything without touching any file, and stops writing.
    static void Reset();
};
