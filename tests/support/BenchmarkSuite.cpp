#include "tests/support/BenchmarkSuite.h"

#include <sstream>
#include <stdexcept>
#include <string>

#include "board/Board.h"
#include "board/Piesa.h"
#include "game/Game.h"

const std::vector<BenchmarkPosition>& benchmarkSuite() {
    static const std::vector<BenchmarkPosition> suite{
        {"initial", "", 1, 8'070'081, 85},
        {"after e4", "e2e4", -1, 8'468'136, 70},
        {"italian",
         "e2e4 e7e5 g1f3 b8c6 f1c4 f8c5 c2c3 g8f6 d2d4 e5d4 c3d4 c5b4 c1d2 b4d2 b1d2 d7d5", 1,
         10'099'532, 140},
        {"queens gambit",
         "d2d4 d7d5 c2c4 e7e6 b1c3 g8f6 c1g5 f8e7 e2e3 b8d7 g1f3 c7c6 a1c1 h7h6 g5h4 d5c4", 1,
         64'394'167, 145},
        {"sicilian",
         "e2e4 c7c5 g1f3 d7d6 d2d4 c5d4 f3d4 g8f6 b1c3 a7a6 f1e2 e7e5 d4b3 f8e7 c1e3 c8e6", 1,
         306'129'895, 130},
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
    while (words >> move) {
        if (move.size() != 4)
            throw std::invalid_argument("bad move " + move);
        const Position from(move[1] - '0', move[0] - 'a' + 1);
        const Position to(move[3] - '0', move[2] - 'a' + 1);
        Piesa* piece = from.chessOK() ? b.getPieceOnPosition(from) : nullptr;
        if (piece == nullptr || !to.chessOK())
            throw std::invalid_argument("bad move " + move);
        b.move(*piece, to);
    }
}
