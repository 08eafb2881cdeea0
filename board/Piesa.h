#pragma once

#include <memory>

#include "board/MoveList.h"
#include "board/PieceKind.h"
#include "board/Position.h"

class Board;

// A piece: its square, its colour (1 White, -1 Black) and its kind, and what each kind
// provides: its reach by its own geometry and its legal destinations. Pieces are identity
// objects: two pieces are equal only when they are the same object.
class Piesa {
public:
    virtual ~Piesa() = default;
    Piesa(const Piesa&) = delete;
    Piesa& operator=(const Piesa&) = delete;

    // The kind letter: 'K', 'Q', 'R', 'B', 'N', or 'p' for a pawn. The engine's own code asks
    // kind() instead.
    [[nodiscard]] virtual int hashCode() const { return letterOf(kind_); }
    // The legal destinations in the kind's fixed order: each passes the kind's own test and
    // leaves the own king unattacked. The piece stands on the board, which does not change.
    [[nodiscard]] virtual MoveList genMoves(Board& b);
    // Whether the kind's geometry lets the piece go to the square on the current grid: the
    // square on the board, empty or held by the other colour, the path clear. Check is never
    // considered (a pseudo-legal move); the same test serves as the attack test.
    [[nodiscard]] virtual bool canMoveTo(Position to, const Board& b) const;

    // The piece's kind, read without a virtual call.
    [[nodiscard]] PieceKind kind() const { return kind_; }

    // A new piece from a kind letter: 'B' bishop, 'N' and also 'K' knight, 'Q' queen,
    // 'R' rook; nullptr for any other letter. Places nothing on a board.
    [[nodiscard]] static std::unique_ptr<Piesa> createPiece(Position square, int colour,
                                                            char letter);

    // Stores the piece in the cell of `pos` if that cell is empty; nothing else changes.
    void spawn(Position pos, Board& b);
    // Puts the piece back on the board at `pos` if that cell is empty: its square, the cell
    // and its colour's set.
    void respawn(Position pos, Board& b);
    // Whether moving the piece (standing on the board) to `to` would leave its own king
    // attacked; true for a square off the board. The board does not change.
    [[nodiscard]] bool possibleCheck(Position to, Board& b);

    Position p;
    const int Color;

protected:
    Piesa(Position p, int color, PieceKind kind) : p(p), Color(color), kind_(kind) {}

private:
    PieceKind kind_;
};
