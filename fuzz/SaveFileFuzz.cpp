// The save-file reader on any bytes: it refuses them with an NrbfError or gives a record,
// and a record it gives is written and read back unchanged.
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "fuzz/FuzzSupport.h"
#include "game/services/save/NrbfError.h"
#include "game/services/save/NrbfReader.h"
#include "game/services/save/NrbfWriter.h"
#include "game/services/save/UserDataDecoder.h"

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const Engine engine;
    Log::SetEcho(false);
    SavedProgress record;
    try {
        record = UserDataDecoder::Decode(NrbfReader::Read(FuzzSupport::Text(data, size)));
    } catch (const NrbfError&) {
        return 0;
    }
    if (!(UserDataDecoder::Decode(NrbfReader::Read(NrbfWriter::Write(record))) == record)) std::abort();
    return 0;
}
