// The progress and hearts files through the managers that own them: their exact bytes, the files a
// player may find damaged, and the hearts kept after every frame.
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "games/platformer/hearts/PlayerHeart.h"
#include "games/platformer/save/GameProgressData.h"
#include "games/platformer/save/PlayerData.h"
#include "games/platformer/save/SaveLoadManager.h"
#include "games/platformer/save/SaveSystem.h"
#include "tests/games/platformer/PlatformerTestSupport.h"

using namespace engine;
using namespace Tandemtrek;
using testing_support::TestApp;

namespace {

using Bytes = std::vector<std::uint8_t>;

// Checks the progress and hearts files byte for byte and how their owners treat missing, damaged
// or unwritable ones. Expected contents are put together from Preamble and a fixed body with Hex,
// Text and Join, then compared with what the managers wrote or placed on disk for them to read.
// Owners builds a scene holding just the two managers, and a frame has to run before their
// Instance is used. The files in the app's data folder are the shared state, and they survive a
// Restart.
Bytes Hex(const std::string& text) {
    Bytes bytes;
    // The bound asks for two characters, so a lone last digit is dropped. For "0c 02" the loop
    // takes "0c" at 0, skips the space at 2 and takes "02" at 3.
    for (std::size_t i = 0; i + 1 < text.size();) {
        if (text[i] == ' ' || text[i] == '\n') {
            ++i;
            continue;
        }
        bytes.push_back(static_cast<std::uint8_t>(std::stoi(text.substr(i, 2), nullptr, 16)));
        i += 2;
    }
    return bytes;
}

Bytes Text(const std::string& text) {
    return Bytes(text.begin(), text.end());
}

Bytes Join(std::initializer_list<Bytes> parts) {
    Bytes all;
    for (const Bytes& part : parts) all.insert(all.end(), part.begin(), part.end());
    return all;
}

// Header (root 1, header -1, 1.0) and library 2 under `library`.
Bytes Preamble(
    const std::string& library = "GameCode, Version=0.0.0.0, Culture=neutral, PublicKeyToken=null") {
    // The braces make a vector of one byte holding the name's length; parentheses would make that
    // many zero bytes. One byte is enough for the names used here, the default one being 63
    // characters long.
    return Join({Hex("00 01000000 ffffffff 01000000 00000000 0c 02000000"),
                 Bytes{static_cast<std::uint8_t>(library.size())}, Text(library)});
}

// Neighbouring literals join without a space, which is fine because Hex reads two digits at a time
// and needs no separator.
const Bytes kProgressBody =
    Hex("05 01 00 00 00 10 47 61 6d 65 50 72 6f 67 72 65 73 73 44 61 74 61 02 00 00 00"
        "0e 55 6e 6c 6f 63 6b 65 64 53 74 61 67 65 73 0c 50 61 73 73 65 64 53 74 61 67 65 73"
        "07 07 01 01 02 00 00 00"
        "09 03 00 00 00 09 04 00 00 00"
        "0f 03 00 00 00 03 00 00 00 01 01 01 00"
        "0f 04 00 00 00 03 00 00 00 01 01 00 00"
        "0b");

const Bytes kHeartsTail =
    Hex("05 01 00 00 00 15 54 61 6e 64 65 6d 74 72 65 6b 2e 50 6c 61 79 65 72 44 61 74 61 01 00 00 00"
        "06 68 65 61 6c 74 68 00 08 02 00 00 00 02 00 00 00 0b");

// A missing file gives an empty result, not an error, so a failed write shows up as a size
// mismatch.
Bytes ReadFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return Bytes(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

void WriteFile(const std::filesystem::path& path, const Bytes& bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

// Only the start of the name is compared, since the part after it differs from copy to copy.
int BrokenCopies(const std::filesystem::path& folder) {
    int count = 0;
    for (const auto& entry : std::filesystem::directory_iterator(folder))
        count += entry.path().filename().string().starts_with("SaveData.sav.broken-") ? 1 : 0;
    return count;
}

// A scene with the two owners of the files; the hearts start at `life`.
TestApp::Settings Owners(int life = 3) {
    // The lambda runs when the scene is built, after Owners has returned, so life is captured by
    // value.
    return tandemtrek_test::Fixture([life] {
        SceneObject::Create("SaveLoadManager")->AddComponent<SaveLoadManager>();
        SceneObject::Create("PlayerHeart")->AddComponent<PlayerHeart>()->life = life;
    });
}

std::vector<bool> Flags(std::initializer_list<int> values) {
    std::vector<bool> flags;
    for (const int value : values) flags.push_back(value != 0);
    return flags;
}

// Matching the start lets a test ignore the tail of a line, such as a path or a reason.
int LinesStartingWith(const TestApp& app, const std::string& start) {
    int count = 0;
    for (const std::string& text : app.log().texts()) count += text.starts_with(start) ? 1 : 0;
    return count;
}

}  // namespace

TEST(SaveFiles, ProgressAndHeartsHaveTheirExactBytesAndReadBack) {
    TestApp app(Owners(2));
    app.Frames(1);
    SaveLoadManager::Instance()->SaveProgress(Flags({1, 1, 0}), Flags({1, 0, 0}));
    const Bytes progress = ReadFile(app.dataDir() / "SaveData.sav");
    // The preamble with the default name takes 86 bytes and the body 99, which makes 185.
    EXPECT_EQ(progress.size(), 185u);
    EXPECT_EQ(progress, Join({Preamble(), kProgressBody}));

    const Bytes hearts = ReadFile(app.dataDir() / "savedataTandemtrek.txt");
    // The same 86 bytes and a tail of 49 make 135. Nothing saves the hearts explicitly here; the
    // single frame wrote them.
    EXPECT_EQ(hearts.size(), 135u);
    EXPECT_EQ(hearts, Join({Preamble(), kHeartsTail}));

    const GameProgressData back = SaveLoadManager::Instance()->LoadProgress();
    ASSERT_TRUE(back.IsValid());
    EXPECT_EQ(*back.UnlockedStages, Flags({1, 1, 0}));
    EXPECT_EQ(*back.PassedStages, Flags({1, 0, 0}));
    EXPECT_EQ(BrokenCopies(app.dataDir()), 0);

    // The scene now asks for 3 while the file still holds 2, so the two sources can be told apart.
    app.Restart(Owners(3));
    app.Frames(1);
    EXPECT_EQ(PlayerHeart::Instance()->life, 2) << "the file's hearts win over the scene's";
}

// Each case must end the same way: the lobby alone unlocked and passed, the file moved to a single
// broken copy, and one log line.
TEST(SaveFiles, AProgressFileWithoutAValidRecordGivesTheLobbyAndIsKeptAside) {
    Bytes truncated = Join({Preamble(), kProgressBody});
    truncated.resize(150);
    Bytes damaged = Join({Preamble(), kProgressBody});
    damaged[90] = 'X';  // inside the class name
    Bytes huge = Join({Preamble(), kProgressBody});
    // The front of this file is still a whole record; 70000 bytes is simply more than the 65536
    // allowed.
    huge.resize(70000, 0);
    // The unequal and null array cases go through ToBytes, so their encoding is sound and it is
    // the content that gets refused.
    const struct {
        const char* what;
        Bytes bytes;
    } cases[] = {
        {"truncated", truncated},
        {"damaged", damaged},
        {"over 64 KiB", huge},
        {"another class", Join({Preamble(), kHeartsTail})},
        {"unequal arrays", GameProgressData(Flags({1, 1, 1, 1, 1}), Flags({1, 1, 1, 1})).ToBytes()},
        {"a null array", GameProgressData(Flags({1, 1}), std::nullopt).ToBytes()},
        {"empty", Bytes{}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        TestApp app(Owners());
        app.Frames(1);
        const auto path = app.dataDir() / "SaveData.sav";
        WriteFile(path, c.bytes);
        const GameProgressData record = SaveLoadManager::Instance()->LoadProgress();
        EXPECT_EQ(*record.UnlockedStages, Flags({1}));
        EXPECT_EQ(*record.PassedStages, Flags({1}));
        EXPECT_EQ(BrokenCopies(app.dataDir()), 1);
        EXPECT_FALSE(std::filesystem::exists(path));
        // The text stops at the bracket because the reason behind it depends on the case.
        EXPECT_EQ(LinesStartingWith(app, "SaveLoadManager: SaveData.sav holds no valid progress ("), 1);
    }
}

TEST(SaveFiles, ValidProgressOfAnyLengthOrLibraryNameIsKept) {
    TestApp app(Owners());
    app.Frames(1);
    const auto path = app.dataDir() / "SaveData.sav";

    // Nine flags match neither the fallback record nor the three-flag body, so the size proves
    // that this record was read back.
    SaveLoadManager::Instance()->SaveProgress(Flags({1, 1, 1, 1, 1, 1, 1, 1, 1}),
                                              Flags({1, 1, 1, 1, 1, 1, 1, 1, 0}));
    EXPECT_EQ(SaveLoadManager::Instance()->LoadProgress().UnlockedStages->size(), 9u);

    // The same record under another library name.
    WriteFile(path, Join({Preamble("OtherCode, Version=1.2.3.4, Culture=neutral, PublicKeyToken=null"),
                          kProgressBody}));
    const GameProgressData other = SaveLoadManager::Instance()->LoadProgress();
    ASSERT_TRUE(other.IsValid());
    EXPECT_EQ(*other.UnlockedStages, Flags({1, 1, 0}));
    EXPECT_EQ(BrokenCopies(app.dataDir()), 0);
}

TEST(SaveFiles, HeartsFromTheFileAreClampedAndABadFileLeavesTheSceneValue) {
    // The scene value of 2 lies between the limits: 7 must come back as 3 and -2 as 0, while an
    // unusable file must leave exactly 2.
    const struct {
        const char* what;
        Bytes bytes;  // none: no file
        int life;
        const char* line;
    } cases[] = {
        {"no file", {}, 2, "Save file not found in "},
        {"seven", PlayerData(7).ToBytes(), 3, nullptr},
        {"minus two", PlayerData(-2).ToBytes(), 0, nullptr},
        {"garbage", Text("three hearts"), 2, "SaveSystem: savedataTandemtrek.txt holds no hearts record"},
        {"progress record", Join({Preamble(), kProgressBody}), 2,
         "SaveSystem: savedataTandemtrek.txt holds no hearts record"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        testing_support::TempFolder folder;
        // The file has to be in place before the app is built, because the hearts are read as the
        // scene starts. Empty bytes mean that no file is written at all.
        if (!c.bytes.empty()) WriteFile(folder.path() / "savedataTandemtrek.txt", c.bytes);
        TestApp::Settings settings = Owners(2);
        settings.dataDir = folder.path();
        TestApp app(settings);
        app.Frames(1);
        EXPECT_EQ(PlayerHeart::Instance()->life, c.life);
        const std::string notFound =
            "Save file not found in " + (app.dataDir() / "savedataTandemtrek.txt").string();
        // The line must appear when there is no file and must be absent when there is one, even an
        // unreadable one.
        EXPECT_EQ(app.log().Contains(notFound), c.bytes.empty());
        if (c.line != nullptr) {
            EXPECT_EQ(LinesStartingWith(app, c.line), 1);
        }
    }
}

TEST(SaveFiles, TheHeartsFileFollowsLifeAndIsOnlyWrittenWhenItWouldChange) {
    TestApp app(Owners(3));
    const auto path = app.dataDir() / "savedataTandemtrek.txt";
    app.Frames(1);
    EXPECT_EQ(PlayerData::FromBytes(ReadFile(path))->health, 3);
    // The baseline is taken after the first frame, which has already written the file once.
    const long written = SaveSystem::writes();
    app.Frames(5);
    EXPECT_EQ(SaveSystem::writes(), written) << "unchanged hearts write nothing";

    PlayerHeart::Instance()->ModifyHeart(-1);
    app.Frames(1);
    EXPECT_EQ(PlayerData::FromBytes(ReadFile(path))->health, 2);
    EXPECT_EQ(SaveSystem::writes(), written + 1);

    std::filesystem::remove(path);
    app.Frames(1);
    EXPECT_EQ(PlayerData::FromBytes(ReadFile(path))->health, 2) << "a deleted file is back the next frame";

    // A file that cannot be replaced: one error line, play goes on, and the next good write recovers.
    std::filesystem::remove(path);
    // A directory under the file's name makes the write fail. Ten frames pass with the heart
    // change unsaved, yet just one line may be logged.
    std::filesystem::create_directory(path);
    PlayerHeart::Instance()->ModifyHeart(-1);
    app.Frames(10);
    EXPECT_EQ(LinesStartingWith(app, "AtomicFile: cannot write " + path.string()), 1);
    EXPECT_EQ(PlayerHeart::Instance()->life, 1);
    // The directory is empty, so remove succeeds and the next frame can write the heart left over
    // from 2 - 1.
    std::filesystem::remove(path);
    app.Frames(1);
    EXPECT_EQ(PlayerData::FromBytes(ReadFile(path))->health, 1);
}

TEST(SaveFiles, AFailedProgressWriteIsLoggedOnceUntilOneSucceeds) {
    TestApp app(Owners());
    app.Frames(1);
    const auto path = app.dataDir() / "SaveData.sav";
    std::filesystem::create_directory(path);
    // All three saves fail on the directory, and the one log line shows that repeats stay silent.
    for (int i = 0; i < 3; ++i) SaveLoadManager::Instance()->SaveProgress(Flags({1}), Flags({1}));
    EXPECT_EQ(LinesStartingWith(app, "AtomicFile: cannot write " + path.string()), 1);
    std::filesystem::remove(path);
    SaveLoadManager::Instance()->SaveProgress(Flags({1}), Flags({1}));
    EXPECT_TRUE(std::filesystem::exists(path));
}
