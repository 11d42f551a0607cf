#include "engine/core/Prefs.h"

#include "engine/core/AtomicFile.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/SafeFile.h"

#include <nlohmann/json.hpp>

#include <cmath>
#include <cstdint>
#include <limits>

namespace {
// The store holds a handful of short values; a file far larger is not one.
constexpr std::size_t kMaxFileSize = std::size_t{1} << 20;

struct PrefsState {
    nlohmann::json store = nlohmann::json::object();
    std::filesystem::path storeFile;
};
EngineState<PrefsState> prefs;

// Each value keeps its type: {"LevelSelected": {"int": 3}}.
const nlohmann::json* FindValue(std::string_view key, const char* type) {
    const auto found = prefs->store.find(std::string(key));
    if (found == prefs->store.end() || !found->is_object()) return nullptr;
    const auto value = found->find(type);
    return value != found->end() ? &*value : nullptr;
}

void Save() {
    if (prefs->storeFile.empty()) return;
    // A text set from outside (a --pref value) may not be valid UTF-8, which plain dump()
    // refuses with an exception; such bytes are written as replacement characters.
    AtomicFile::Write(prefs->storeFile,
                      prefs->store.dump(2, ' ', false, nlohmann::json::error_handler_t::replace));
}

// A value beyond the type's range would not survive the conversion on reading.
bool FitsInt(const nlohmann::json& value) {
    // The parser stores non-negative whole numbers as unsigned, so this branch judges most of
    // them. 3000000000 exceeds 2147483647 and is refused. Testing unsigned first also keeps huge
    // values from turning negative in the signed read below.
    if (value.is_number_unsigned()) return value.get<std::uint64_t>() <= std::numeric_limits<int>::max();
    if (!value.is_number_integer()) return false;
    const auto number = value.get<std::int64_t>();
    return number >= std::numeric_limits<int>::min() && number <= std::numeric_limits<int>::max();
}

bool FitsFloat(const nlohmann::json& value) {
    return value.is_number() && std::abs(value.get<double>()) <= std::numeric_limits<float>::max();
}

bool IsWellFormed(const nlohmann::json& loaded) {
    if (!loaded.is_object()) return false;
    for (const auto& [key, entry] : loaded.items()) {
        // Exactly one type per key is allowed, and one bad entry rejects the whole file.
        if (!entry.is_object() || entry.size() != 1) return false;
        if (entry.contains("int") && FitsInt(entry["int"])) continue;
        if (entry.contains("float") && FitsFloat(entry["float"])) continue;
        if (entry.contains("string") && entry["string"].is_string()) continue;
        return false;
    }
    return true;
}
}  // namespace

void Prefs::Load(const std::filesystem::path& file) {
    prefs->storeFile = file;
    prefs->store = nlohmann::json::object();
    const SafeFile::Contents contents = SafeFile::ReadOwn(file, kMaxFileSize);
    // A link, FIFO or device at the name has been logged and kept aside already.
    if (contents.status == SafeFile::eStatus::ABSENT || contents.status == SafeFile::eStatus::NOT_REGULAR)
        return;
    nlohmann::json loaded = nlohmann::json::value_t::discarded;
    if (contents.Ok()) loaded = nlohmann::json::parse(contents.bytes, nullptr, false);
    if (loaded.is_discarded() || !IsWellFormed(loaded)) {
        Log::Error("Preferences file " + file.string() + " is unreadable; starting with defaults");
        // Kept for whoever wants to see what went wrong; the next write would replace it.
        AtomicFile::KeepAside(file);
        return;
    }
    prefs->store = std::move(loaded);
}

int Prefs::GetInt(std::string_view key, int defaultValue) {
    const nlohmann::json* value = FindValue(key, "int");
    return value != nullptr ? value->get<int>() : defaultValue;
}

float Prefs::GetFloat(std::string_view key, float defaultValue) {
    const nlohmann::json* value = FindValue(key, "float");
    return value != nullptr ? value->get<float>() : defaultValue;
}

std::string Prefs::GetString(std::string_view key, std::string_view defaultValue) {
    const nlohmann::json* value = FindValue(key, "string");
    return value != nullptr ? value->get<std::string>() : std::string(defaultValue);
}

void Prefs::SetInt(std::string_view key, int value) {
    prefs->store[std::string(key)] = {{"int", value}};
    Save();
}

void Prefs::SetFloat(std::string_view key, float value) {
    prefs->store[std::string(key)] = {{"float", value}};
    Save();
}

void Prefs::SetString(std::string_view key, std::string_view value) {
    prefs->store[std::string(key)] = {{"string", std::string(value)}};
    Save();
}

bool Prefs::HasKey(std::string_view key) { return prefs->store.contains(std::string(key)); }

void Prefs::DeleteKey(std::string_view key) {
    prefs->store.erase(std::string(key));
    Save();
}

void Prefs::Reset() {
    prefs->store = nlohmann::json::object();
    prefs->storeFile.clear();
}
