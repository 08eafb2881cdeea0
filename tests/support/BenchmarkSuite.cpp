/*
 * Defines the benchmark positions and plays moves written in coordinates onto a board. Setting up
 * a position resets the board to the initial position and replays its moves. It then writes the
 * position's engine colour into Game::myColor, which is shared by the whole program, so a later
 * setup replaces it.
 */
#include "tests/support/BenchmarkSuite.h"

#include <optional>
#include <sstream>
#include <stdexcept>
#include <string>

#include "board/Board.h"
#include "board/Piesa.h"
#include "game/Game.h"
#include "tests/support/SquareText.h"

const std::vector<BenchmarkPosition>& benchmarkSuite() {
    // Built once, on the first call; the returned reference stays valid for the rest of the run.
    static const std::vector<BenchmarkPosition> suite{
        {"initial", "", 1, 8'070'081, 85, {"d2d4", "e2e4"}},
        {"after e4", "e2e4", -1, 8'468'136, 70, {"b8c6"}},
        {"italian",
         "e2e4 e7e5 g1f3 b8c6 f1c4 f8c5 c2c3 g8f6 d2d4 e5d4 c3d4 c5b4 c1d2 b4d2 b1d2 d7d5",
         1,
         10'099'532,
         140,
         {"e4d5"}},
        {"queens gambit",
         "d2d4 d7d5 c2c4 e7e6 b1c3 g8f6 c1g5 f8e7 e2e3 b8d7 g1f3 c7c6 a1c1 h7h6 g5h4 d5c4",
         1,
         64'394'167,
         145,
         {"f1c4"}},
        {"sicilian",
         "e2e4 c7c5 g1f3 d7d6 d2d4 c5d4 f3d4 g8f6 b1c3 a7a6 f1e2 e7e5 d4b3 f8e7 c1e3 c8e6",
         1,
         306'129'895,
         130,
         {"b3d2"}},
    };
    return suite;
}

void setUpBenchmarkPosition(Board& b, const BenchmarkPosition& position) {
    b.initBoard();
    playCoordinateMoves(b, position.moves);
    Game::myColor = position.engineColour;
}

void playCoordinateMoves(Board& b, std::string_view moves) {
    std::istringstream words{std::string(moves)};
    std::string move;
    // Words are split on whitespace, so extra spaces are harmless and an empty string plays
    // nothing.
    while (words >> move) {
        const std::string_view text = move;
        const std::optional<Position> from = parseSquare(text.substr(0, 2));
        const std::optional<Position> to =
            text.size() == 4 ? parseSquare(text.substr(2)) : std::nullopt;
        Piesa* piece = from ? b.getPieceOnPosition(*from) : nullptr;
        // A bad word throws only after the earlier moves were played, so the board is left
        // part-way through the sequence.
        if (piece == nullptr || !to)
            throw std::invalid_argument("bad move " + move);
        // Only the word's form and the presence of a piece on the origin are checked here; the
        // piece's generated moves are not consulted.
        b.move(*piece, *to);
    }
}
