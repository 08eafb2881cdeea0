#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

class Board;

// The positions on which the search is measured and pinned: each is reached from the initial
// position by the moves given in coordinates, and the engine plays `engineColour` there.
struct BenchmarkPosition {
    std::string_view name;
    std::string_view moves;  // e.g. "e2e4 e7e5"
    int engineColour;
    // What a search at the engine's full depth walks there: its nodes, its best root score, and
    // the root moves of that score (origin and destination, in alphabetical order), those the
    // coin chooses among. The full-depth test pins these figures.
    std::uint64_t fullDepthNodes;
    int fullDepthBestScore;
    std::vector<std::string_view> fullDepthBestMoves;
};

[[nodiscard]] const std::vector<BenchmarkPosition>& benchmarkSuite();

// Sets up the position on a new board: the initial position, the position's moves, and the
// engine's colour (Game::myColor) as the position gives it.
void setUpBenchmarkPosition(Board& b, const BenchmarkPosition& position);

// Plays moves given in coordinates ("e2e4 g8f6") on the board with Board::move, captures
// included. Throws std::invalid_argument on a malformed move or an empty origin square.
void playCoordinateMoves(Board& b, std::string_view moves);
