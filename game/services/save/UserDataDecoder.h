#pragma once

#include "game/services/save/NrbfGraph.h"
#include "game/services/save/SavedProgress.h"

// Gives a read object graph its meaning as the game's progress record. Throws NrbfError when
// the graph is not a UserData the platform could have loaded, or holds objects its root does
// not reach (what damage to a length or a reference leaves). Values a valid graph can hold
// but the game cannot use (arrays of another length, stars outside 0..3, completion other
// than 0 or 1, missing arrays) are fitted with a log line.
class UserDataDecoder final {
public:
    static SavedProgress Decode(const NrbfGraph& graph);
};
