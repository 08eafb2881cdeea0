#pragma once

#include <array>
#include <memory>
#include <vector>

#include "board/Attacks.h"
#include "board/Colour.h"
#include "board/PieceKind.h"
#include "board/PieceSet.h"
#include "board/Position.h"

class Piesa;

// The pieces of one game: a grid addressed [linie][coloana] (indices 1 to 8 name squares;
// row 0 and column 0 exist but belong to no square) and one set per colour. The board judges
// nothing: it carries out any move it is given, and legality is decided by its callers.
//
// Ownership: the board owns every piece it ever placed, for its whole life, captured and
// promoted-away pieces included, so that anything holding a piece (the search, a move
// record) can rely on it staying valid. The grid and the sets hold non-owning pointers.
class Board {
public:
    static constexpr int kGridSize = 9;
    using Grid = std::array<std::array<Piesa*, kGridSize>, kGridSize>;

    Board();
    ~Board();
    Board(const Board&) = delete;
    Board& operator=(const Board&) = delete;

    // Sets up the initial position on an empty board.
    void initBoard();

    // Moves the piece to the square, capturing a piece of the other colour there. A piece of
    // the mover's own colour on the square means nothing happens.
    void move(Piesa& piece, Position to);
    // Takes the piece off the board: out of its colour's set, and the cell of its square cleared.
    void take(Piesa& piece);
    // Replaces the piece by a new one of the given colour and lettered kind on the same
    // square. Returns the new piece, or nullptr for a colour other than 1 and -1 (nothing
    // changes then) or a letter that makes no piece (the old piece is gone all the same).
    Piesa* promote(Piesa& piece, int colour, char letter);

    [[nodiscard]] bool isFree(Position square) const {
        return isFree(square.linie, square.coloana);
    }
    [[nodiscard]] bool isFree(int linie, int coloana) const;
    [[nodiscard]] Piesa* getPieceOnPosition(Position square) const {
        return getPieceOnCoord(square.linie, square.coloana);
    }
    [[nodiscard]] Piesa* getPieceOnCoord(int linie, int coloana) const;

    // Puts a new piece on its own square and into its colour's set; the board keeps it.
    // The square must be empty and on the board. Used to set the board up.
    Piesa& place(std::unique_ptr<Piesa> piece);

    // The engine's own promotion, for its moves in the game and in the search: a pawn that
    // reaches its far rank becomes a queen. The squares on which a piece of the kind and colour
    // is promoted (none for a kind other than the pawn).
    static constexpr PieceKind kPromotion = PieceKind::Queen;
    [[nodiscard]] static constexpr attacks::Bitboard promotionSquares(PieceKind kind, int colour) {
        constexpr attacks::Bitboard kFirstRank = 0xFF;
        return kind == PieceKind::Pawn ? kFirstRank << (8 * (promotionRank(colour) - 1)) : 0;
    }
    [[nodiscard]] static bool promotesOn(const Piesa& piece, Position to);
    // For the engine's move in the game, once made: a piece that is promoted where it stands is
    // replaced by a queen, through `promote`. Returns the queen, or nullptr when nothing changes.
    Piesa* promoteOnArrival(Piesa& piece);
    // For a trial move of the search: the pawn, where it is promoted, is replaced by a queen
    // that the board keeps ready, and comes back in its place with endTrialPromotion (trials end
    // last first). The board makes a queen only when more trials stand at once than ever before,
    // so the search allocates nothing.
    Piesa& promoteForTrial(Piesa& pawn);
    void endTrialPromotion(Piesa& queen, Piesa& pawn);

    // Calls visit(piece) for each piece on the board in the order of a scan of the grid: a1,
    // b1, ..., h1, a2, ..., h8 (Position::index order). Wherever the engine goes over the pieces
    // it goes in this order, and the search's choice between equal moves depends on it.
    template <typename Visit>
    void forEachPiece(Visit visit) const {
        (void)firstPiece([&visit](Piesa& piece) {
            visit(piece);
            return false;
        });
    }
    // The first piece in that order for which `test` holds; nullptr when none does.
    template <typename Test>
    [[nodiscard]] Piesa* firstPiece(Test test) const {
        for (int linie = 1; linie <= 8; ++linie) {
            for (int coloana = 1; coloana <= 8; ++coloana) {
                Piesa* piece = placa_piese[linie][coloana];
                if (piece != nullptr && test(*piece))
                    return piece;
            }
        }
        return nullptr;
    }

    // Whether [linie][coloana] addresses a cell of the grid (0 to 8 each way).
    [[nodiscard]] static constexpr bool inGrid(int linie, int coloana) {
        return linie >= 0 && linie < kGridSize && coloana >= 0 && coloana < kGridSize;
    }

    Piesa*& cell(Position square) { return placa_piese[square.linie][square.coloana]; }

    Grid placa_piese{};
    PieceSet pieseAlbe;
    PieceSet pieseNegre;

    // The set of the colour's pieces: pieseAlbe for White, pieseNegre for Black.
    [[nodiscard]] PieceSet& setOf(int colour);

private:
    std::vector<std::unique_ptr<Piesa>> pieces_;
    // By colour (sideIndex): the queens of trial promotions, the first trialsStanding_ of them on
    // the board.
    std::array<std::vector<std::unique_ptr<Piesa>>, 2> trialQueens_;
    std::array<std::size_t, 2> trialsStanding_{};
};
