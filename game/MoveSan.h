#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "board/Position.h"
#include "game/OpponentMove.h"
#include "game/SanMove.h"

class Board;
class Piesa;

// Moves in standard algebraic notation: read finds the move that a text names for the side to
// move and make makes it; play does both, and Decode does so for the opponent's texts and
// answers those it cannot read; Code writes the text of a move the engine has just made. Each
// passes the turn when it has moved, Decode always.
class MoveSan {
public:
    MoveSan() = delete;

    // Reads one of the opponent's texts: as play, and a text that read cannot read is answered
    // with "Illegal move: " and the text, and the turn passes all the same. A text ending in
    // '#' announces mate: nothing moves, nothing is written and the turn does not pass.
    // `enPassant` is the square that the other side's pawn crossed in that side's last move,
    // a two-square advance: a pawn capture onto it takes that pawn, as chess has it.
    static OpponentMove Decode(const std::string& text, Board& b,
                               std::optional<Position> enPassant = std::nullopt);

    // Reads the text by fixed character positions: the move it names for the side to move
    // (Game::activePlayer), or nothing for a text that names no piece or that ends before a
    // position its form reads. Changes nothing and writes nothing. Marks behind what a form
    // reads ('+', '#', "=Q" on a piece move) are ignored, castling's included. Where a piece
    // reaches the target by its geometry, the move is named whether or not chess allows it.
    // `enPassant` is as for Decode.
    [[nodiscard]] static std::optional<SanMove> read(
        std::string_view text, Board& b, std::optional<Position> enPassant = std::nullopt);
    // Makes a move that read has named, on the same board as it stood then, and passes the turn.
    static void make(const SanMove& move, Board& b);
    // read, then make: true; false when read names no move, and then nothing changes, not even
    // the turn.
    [[nodiscard]] static bool play(const std::string& text, Board& b);

    // The first piece, scanning a1, b1, ..., h8, of that kind letter and colour that can move to
    // the target and stands on the origin rank and file (0 for any); nullptr when none.
    [[nodiscard]] static Piesa* findPiece(const Board& b, Position target, int originRank,
                                          int originFile, int colour, char kind);

    // The piece that a text naming several candidates means, as findPiece finds them: the
    // first whose move leaves its own king unattacked (the others are pinned, or leave a check
    // standing). When every candidate would leave the king attacked, or there is just one,
    // it is the first: the reader judges no legality of its own.
    [[nodiscard]] static Piesa* choosePiece(Board& b, Position target, int originRank,
                                            int originFile, int colour, char kind);

    // The text of the move just made on the board: `piece` now stands on its target (or, after
    // a promotion, has been replaced there by the piece `promotion` names), `origin` is where it
    // came from, `capture` whether the target held a piece. Passes the turn.
    static std::string Code(Board& b, const Piesa& piece, Position origin, bool capture,
                            char promotion = '\0');

    // How many pieces of the kind and colour, other than the one on the target, can reach the
    // target: on one file, on one rank, or on the whole board. The target's cell is emptied for
    // the count and restored afterwards.
    [[nodiscard]] static int uniquePiece(Board& b, int coloana, int colour, Position target,
                                         char kind);
    [[nodiscard]] static int uniquePiece(Board& b, int colour, Position target, int linie,
                                         char kind);
    [[nodiscard]] static int uniquePiece(Board& b, Position target, int colour, char kind);
};
