// The program whose system calls the power-loss test records (tests/powerloss/): one save of
// the progress, or one write of a preference, in the given data folder, as the game makes it.
//   powerloss_driver save FOLDER RECORD   saves the record (a save file, read from outside
//                                         the folder) to FOLDER/UserData.dat
//   powerloss_driver prefs FOLDER KEY N   loads FOLDER/prefs.json and sets KEY to N
// Exits 0 once the save or write has returned with success.
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Prefs.h"
#include "engine/core/SafeFile.h"
#include "game/services/save/NrbfReader.h"
#include "game/services/save/Serializer.h"
#include "game/services/save/UserDataDecoder.h"

#include <cstdlib>
#include <exception>
#include <filesystem>
#include <string>

int main(int argc, char** argv) {
    if (argc != 4 && argc != 5) return 2;
    const std::string mode = argv[1];
    const std::filesystem::path folder = argv[2];
    const Engine engine;
    Log::SetEcho(false);
    try {
        if (mode == "save" && argc == 4) {
            const SafeFile::Contents record = SafeFile::ReadNamed(argv[3], Serializer::MaxFileSize);
            if (!record.Ok()) return 3;
            const SavedProgress data = UserDataDecoder::Decode(NrbfReader::Read(record.bytes));
            return Serializer::Save(folder / "UserData.dat", data) ? 0 : 4;
        }
        if (mode == "prefs" && argc == 5) {
            Prefs::Load(folder / "prefs.json");
            Prefs::SetInt(argv[3], std::atoi(argv[4]));
            return 0;
        }
    } catch (const std::exception&) {
        return 5;
    }
    return 2;
}
