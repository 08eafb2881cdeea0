// One engine process plays 500 games at a lowered depth: games as White and as Black, from
// the book and by search, in and out of computer mode, ended by a new game, by a mate text
// answered with "resign" and a nested run, or by the engine resigning. Its peak memory after
// 500 games must be what it was after 50, and so must its stack, however many nested runs.
// And a book of 100 MB of line ends: games start in little memory and time.
#include <gtest/gtest.h>

#include <chrono>
#include <fstream>
#include <string>
#include <vector>

#include "tests/support/EngineProcess.h"
#include "tests/support/ProtocolOutput.h"
#include "tests/support/WorkDir.h"

namespace {

using std::chrono::milliseconds;

constexpr milliseconds kTimeout{120000};

// The engine opens with f3 as White and so loses to the fool's mate when the opponent wants;
// as Black it answers e4 and d4 from the book.
constexpr const char* kBook =
    "f3 e5 g4 Qh4\n"
    "e4 e5 Nf3 Nc6 Bb5 a6\n"
    "d4 d5 c4 e6 Nc3 Nf6\n";

struct GameScript {
    std::string lines;
    int mateTexts;      // games ended by the opponent's mate text: "resign" and a nested run
    int engineResigns;  // games ended by the engine having no move while in check
};

// Game kinds in turn; each leaves its run ready for the next game.
const std::vector<GameScript> kGames = {
    {"new\nusermove e4\nusermove Nf3\nusermove Bb5\nusermove Ba4\nusermove O-O\n"
     "usermove Re1\nusermove Qxf7#\n",
     1, 0},
    {"white\ngo\nusermove e5\nusermove Qh4\n", 0, 1},
    {"white\ngo\nusermove d5\nusermove Nf6\nusermove e5\nusermove Bg4\nusermove Nbd7\n"
     "usermove exd4\n",
     0, 0},
    {"black\ncomputer\nusermove d4\ngo\nusermove c4\nusermove Nc3\nusermove Nf3\n"
     "computer\nusermove Bg5\ngo\nusermove e3\nusermove Qh5#\n",
     1, 0},
    {"new\nusermove g4\nusermove h4\nusermove Bh3\nusermove Kf1\nusermove Nxf3\n"
     "usermove e4\nusermove Qe2\n",
     0, 0},
};

struct Memory {
    long peakKiB = 0;   // VmHWM: the most resident memory the process ever had
    long stackKiB = 0;  // VmStk: the size its stack grew to
};

Memory memoryOf(pid_t pid) {
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    Memory memory;
    std::string key;
    while (status >> key) {
        if (key == "VmHWM:")
            status >> memory.peakKiB;
        else if (key == "VmStk:")
            status >> memory.stackKiB;
        else
            status.ignore(1 << 20, '\n');
    }
    return memory;
}

struct Tally {
    int featureRuns = 0;
    int resign = 0;
    int moves = 0;
};

// Plays games [first, last) and waits until the engine has answered all of them.
Tally play(EngineProcess& engine, int first, int last) {
    std::string input;
    for (int game = first; game < last; ++game)
        input += kGames[static_cast<std::size_t>(game) % kGames.size()].lines;
    input += "xboard\n";
    engine.send(input);
    Tally tally;
    for (;;) {
        const std::optional<std::string> line = engine.readLine(kTimeout);
        if (!line) {
            ADD_FAILURE() << "the engine stopped answering";
            return tally;
        }
        EXPECT_TRUE(isEngineLine(*line)) << *line;
        if (*line == "Ready")
            return tally;
        tally.featureRuns += *line == "feature done=1";
        tally.resign += *line == "resign";
        tally.moves += line->starts_with("move ");
    }
}

TEST(LongRunTest, FiveHundredGamesInOneProcessNeedNoMoreMemoryThanFifty) {
    const WorkDir dir;
    dir.writeBook(kBook);
    EngineProcess engine(TESTABLE_ENGINE, {"--depth", "2"}, dir.path());
    ASSERT_EQ(engine.readLine(kTimeout), "feature san=1");
    ASSERT_EQ(engine.readLine(kTimeout), "feature usermove=1");
    ASSERT_EQ(engine.readLine(kTimeout), "feature done=1");

    constexpr int kEarly = 50;
    constexpr int kGamesInAll = 500;
    const Tally early = play(engine, 0, kEarly);
    const Memory atEarly = memoryOf(engine.pid());
    const Tally late = play(engine, kEarly, kGamesInAll);
    const Memory atEnd = memoryOf(engine.pid());

    int mateTexts = 0;
    int engineResigns = 0;
    for (int game = 0; game < kGamesInAll; ++game) {
        mateTexts += kGames[static_cast<std::size_t>(game) % kGames.size()].mateTexts;
        engineResigns += kGames[static_cast<std::size_t>(game) % kGames.size()].engineResigns;
    }
    EXPECT_EQ(early.featureRuns + late.featureRuns, mateTexts);
    EXPECT_EQ(early.resign + late.resign, mateTexts + engineResigns);
    EXPECT_GT(early.moves + late.moves, 5 * kGamesInAll);

    std::cout << "peak resident memory after " << kEarly << " games: " << atEarly.peakKiB
              << " KiB, after " << kGamesInAll << ": " << atEnd.peakKiB << " KiB; stack "
              << atEarly.stackKiB << " KiB and " << atEnd.stackKiB << " KiB\n";
    RecordProperty("peakKiBAt50", static_cast<int>(atEarly.peakKiB));
    RecordProperty("peakKiBAt500", static_cast<int>(atEnd.peakKiB));
    ASSERT_GT(atEarly.peakKiB, 0);
    // A game that kept as little as a kilobyte would show as 450 KiB more.
    EXPECT_LE(atEnd.peakKiB - atEarly.peakKiB, 256);
    EXPECT_EQ(atEnd.stackKiB, atEarly.stackKiB);

    engine.send("quit\n");
    EXPECT_EQ(engine.finish(kTimeout), 0);
}

// Blank lines cost nothing, and of a file beyond the size limit only the limit is read: two
// games started one after the other (the first still held while the second reads its book)
// need a few megabytes, where holding every line took gigabytes.
TEST(LongRunTest, BookOfLineEndsStartsGamesInLittleMemory) {
    const WorkDir dir;
    dir.writeBook(std::string(100'000'000, '\n'));
    EngineProcess engine(TESTABLE_ENGINE, {"--depth", "1"}, dir.path());
    engine.send("new\nnew\nusermove e4\nxboard\n");
    for (const char* expected : {"feature san=1", "feature usermove=1", "feature done=1"})
        ASSERT_EQ(engine.readLine(kTimeout), expected);
    const std::optional<std::string> move = engine.readLine(kTimeout);
    ASSERT_TRUE(move.has_value());
    EXPECT_TRUE(move->starts_with("move ")) << *move;
    ASSERT_EQ(engine.readLine(kTimeout), "Ready");
    const Memory memory = memoryOf(engine.pid());

    std::cout << "peak resident memory with a book of 100 MB of line ends: " << memory.peakKiB
              << " KiB\n";
    RecordProperty("peakKiBBlankBook", static_cast<int>(memory.peakKiB));
    ASSERT_GT(memory.peakKiB, 0);
    EXPECT_LT(memory.peakKiB, 64 * 1024);
    engine.send("quit\n");
    EXPECT_EQ(engine.finish(kTimeout), 0);
    EXPECT_NE(engine.errorOutput().find("larger than 64 MiB"), std::string::npos);
}

}  // namespace
