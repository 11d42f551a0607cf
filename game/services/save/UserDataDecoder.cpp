/*
 * Turns a parsed object graph into the two level tables of the saved progress. Decode checks the
 * root object, then ReadTable takes one named field at a time, ReadPairs walks that field's
 * dictionary entries and FitLevels shapes each entry's array. The small helpers above them follow
 * references and throw NrbfError with a label that says where in the record the fault lies. Faults
 * of structure end the decoding, while null fields and odd numbers are logged and fitted.
 */
#include "game/services/save/UserDataDecoder.h"

#include "engine/core/Log.h"
#include "game/services/save/NrbfError.h"
#include "game/services/save/NrbfNames.h"

#include <algorithm>
#include <string>
#include <unordered_set>
#include <vector>

namespace {
// One dictionary field of the root. The name is both the member looked up and the label in
// messages, and values are clamped to 0..maxValue.
struct FieldRule {
    const char* name;
    std::int32_t maxValue;
};

// The result points into graph.objects, so it lives only as long as the graph. A null value is no
// REFERENCE and is refused here, so a caller that accepts null must test for it first.
const NrbfObject& Resolve(const NrbfGraph& graph, const NrbfValue& value, NrbfObject::eKind kind,
                          const std::string& what) {
    if (value.kind != NrbfValue::eKind::REFERENCE) throw NrbfError(what + " is not an object");
    const auto found = graph.objects.find(value.number);
    if (found == graph.objects.end())
        throw NrbfError(what + " refers to missing object " + std::to_string(value.number));
    if (found->second.kind != kind) throw NrbfError(what + " is an object of the wrong kind");
    return found->second;
}

// Resolve checks the kind first, so the layout is read only from a class object.
const NrbfObject& ResolveClass(const NrbfGraph& graph, const NrbfValue& value, const std::string& className,
                               const std::string& what) {
    const NrbfObject& object = Resolve(graph, value, NrbfObject::eKind::CLASS, what);
    if (!NrbfNames::Matches(object.layout->name, className)) {
        throw NrbfError(what + " is a " + object.layout->name + ", not a " + className);
    }
    return object;
}

// An absent member throws, but one that is present and null is returned, which leaves the caller
// to decide what null means.
const NrbfValue& Member(const NrbfObject& object, const char* name, const std::string& owner) {
    const NrbfValue* value = object.Member(name);
    if (value == nullptr)
        throw NrbfError("member '" + std::string(name) + "' of " + owner + " was not found");
    return *value;
}

// Other kinds of number are refused, not converted.
std::int32_t Int32Member(const NrbfObject& object, const char* name, const std::string& owner) {
    const NrbfValue& value = Member(object, name, owner);
    if (value.kind != NrbfValue::eKind::INT32)
        throw NrbfError(owner + "." + name + " is not a 32-bit integer");
    return value.number;
}

// Fits a stored array to the fixed size of Levels. With a maxValue of 3, stored values 2, 5, -1
// become 2, 3, 0; slots past the stored end stay 0 and surplus stored values are dropped.
LevelTable::Levels FitLevels(const NrbfGraph& graph, const NrbfValue& value, const FieldRule& rule,
                             const std::string& theme) {
    const std::string where = std::string(rule.name) + "[\"" + theme + "\"]";
    LevelTable::Levels levels{};
    if (value.kind == NrbfValue::eKind::NUL) {
        Log::Info("Save file: " + where + " is null; read as all 0");
        return levels;
    }
    const std::vector<std::int32_t>& stored =
        Resolve(graph, value, NrbfObject::eKind::INT32_ARRAY, where).numbers;
    if (stored.size() != levels.size()) {
        Log::Info("Save file: " + where + " has " + std::to_string(stored.size()) + " entries; fitted to " +
                  std::to_string(levels.size()));
    }
    // One flag for the whole array, so that many bad values give a single log line.
    bool clamped = false;
    for (std::size_t index = 0; index < std::min(stored.size(), levels.size()); ++index) {
        levels[index] = std::clamp(stored[index], 0, rule.maxValue);
        clamped = clamped || levels[index] != stored[index];
    }
    if (clamped)
        Log::Info("Save file: " + where + " has values outside 0.." + std::to_string(rule.maxValue) +
                  "; clamped");
    return levels;
}

// Called only for a dictionary with buckets, whose entries must therefore exist. The entries keep
// the order of the file, and an empty array gives an empty list.
std::vector<LevelTable::Entry> ReadPairs(const NrbfGraph& graph, const NrbfObject& dictionary,
                                         const FieldRule& rule) {
    const std::string owner = rule.name;
    const NrbfValue* pairsValue = dictionary.Member("KeyValuePairs");
    if (pairsValue == nullptr || pairsValue->kind == NrbfValue::eKind::NUL) {
        throw NrbfError(owner + " has buckets but its entries are missing");
    }
    const NrbfObject& pairs =
        Resolve(graph, *pairsValue, NrbfObject::eKind::OBJECT_ARRAY, owner + ".KeyValuePairs");
    std::vector<LevelTable::Entry> entries;
    for (const NrbfValue& pairValue : pairs.values) {
        const NrbfObject& pair = ResolveClass(graph, pairValue, NrbfNames::Pair(), owner + " entry");
        const std::string& theme =
            Resolve(graph, Member(pair, "key", owner + " entry"), NrbfObject::eKind::STRING, owner + " key")
                .text;
        // Keys are compared by their text, so two separate string objects with equal text still
        // count as the same key.
        const bool seen =
            std::any_of(entries.begin(), entries.end(),
                        [&theme](const LevelTable::Entry& entry) { return entry.theme == theme; });
        if (seen)
            throw NrbfError(std::string(owner).append(" holds the key \"").append(theme).append("\" twice"));
        // A null array still yields an entry for its theme, with all levels 0; an absent "value"
        // member throws.
        entries.push_back({theme, FitLevels(graph, Member(pair, "value", owner + " entry"), rule, theme)});
    }
    return entries;
}

// A null field gives a default table, a dictionary without buckets gives an empty table that keeps
// its stored version, and any other is read entry by entry.
LevelTable ReadTable(const NrbfGraph& graph, const NrbfObject& root, const FieldRule& rule) {
    const NrbfValue& value = Member(root, rule.name, "UserData");
    if (value.kind == NrbfValue::eKind::NUL) {
        Log::Info(std::string("Save file: ") + rule.name + " is null; read as empty");
        return {};
    }
    const NrbfObject& dictionary = ResolveClass(graph, value, NrbfNames::Dictionary(), rule.name);
    const std::int32_t version = Int32Member(dictionary, "Version", rule.name);
    const std::int32_t hashSize = Int32Member(dictionary, "HashSize", rule.name);
    // Called only for its throw: the member must be present, but its value is not looked at.
    Member(dictionary, "Comparer", rule.name);
    if (hashSize < 0) throw NrbfError(std::string(rule.name) + " has a negative bucket count");
    if (hashSize == 0) {
        // The platform's dictionary ignores entries it has no buckets for.
        if (dictionary.Member("KeyValuePairs") != nullptr) {
            Log::Info(std::string("Save file: ") + rule.name + " has no buckets; its entries are ignored");
        }
        return LevelTable::Restored(version, 0, {});
    }
    return LevelTable::Restored(version, hashSize, ReadPairs(graph, dictionary, rule));
}
// The formatter writes only what the root reaches. An object nothing refers to is what a
// damaged length or reference leaves behind: an entry cut off from its dictionary.
void RefuseUnreachableObjects(const NrbfGraph& graph) {
    // The walk keeps its own stack instead of recursing, so a long chain of references cannot
    // exhaust the call stack. An id is pushed only when it is first inserted into reached, which
    // ends the walk on cycles.
    std::unordered_set<std::int32_t> reached{graph.rootId};
    std::vector<std::int32_t> pending{graph.rootId};
    while (!pending.empty()) {
        const auto found = graph.objects.find(pending.back());
        pending.pop_back();
        // A reference to an object that does not exist is passed over, since this check only asks
        // whether existing objects are reached.
        if (found == graph.objects.end()) continue;
        for (const NrbfValue& value : found->second.values) {
            if (value.kind == NrbfValue::eKind::REFERENCE && reached.insert(value.number).second) {
                pending.push_back(value.number);
            }
        }
    }
    // Being referred to is what counts: if root 1 refers to 2, and 3 refers to 1, then 3 is
    // refused.
    for (const auto& entry : graph.objects) {
        if (!reached.contains(entry.first)) {
            throw NrbfError("object " + std::to_string(entry.first) +
                            " is not reached from the root, as if an entry were cut off");
        }
    }
}
}  // namespace

SavedProgress UserDataDecoder::Decode(const NrbfGraph& graph) {
    const NrbfObject& root = graph.objects.at(graph.rootId);
    if (root.kind != NrbfObject::eKind::CLASS) throw NrbfError("the file holds no class object");
    if (root.layout->name != NrbfNames::UserDataClass) {
        throw NrbfError("the file holds a " + root.layout->name + ", not a UserData");
    }
    LevelTable unlocked = ReadTable(graph, root, {"unlockedLevels", 1});
    LevelTable stars = ReadTable(graph, root, {"starsLevels", 3});
    // Runs after both tables, so a fault inside a field is reported under that field's name before
    // this more general check can throw.
    RefuseUnreachableObjects(graph);
    return SavedProgress{std::move(unlocked), std::move(stars)};
}
