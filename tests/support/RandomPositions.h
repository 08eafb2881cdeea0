#pragma once

#include <random>

class Board;

// Boards for comparing the engine with its plain reference form on many positions.

// Plays up to `plies` moves from the board as it stands, `firstColour` first, each chosen at random
// among all destinations of all pieces of the side to move (the plain move lists); a pawn that
// reaches its last rank becomes a queen. Stops early when the side to move has no move.
struct RandomPlay {
    int moves = 0;
    int promotions = 0;
};
RandomPlay playRandomMoves(Board& b, std::mt19937& random, int plies, int firstColour = 1);

// Puts a random set of pieces on an empty board: each colour gets a king (or, one time in ten,
// none) and up to a dozen other pieces of any kind, pawns on any rank, on random squares.
void setUpRandomPieces(Board& b, std::mt19937& random);

// Puts one king of each colour and one to `maxOthers` other pieces (pawns never on the first or
// last rank) on random squares of an empty board, such that the side `toMove` cannot take the
// other king: a position that can arise in a game, where mates and stalemates lie close.
void setUpRandomEndgame(Board& b, std::mt19937& random, int maxOthers, int toMove);
