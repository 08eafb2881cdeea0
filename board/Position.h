#pragma once

// A square of the board, by rank (`linie`) and file (`coloana`), both 1 to 8 on the board.
// Squares off the board exist too: move generators build candidates by adding steps and
// reject the ones that `chessOK` refuses. A square is a plain value, so a caller that saved a
// piece's square before a move still holds the move's origin afterwards.
struct Position {
    int linie = 0;
    int coloana = 0;

    constexpr Position() = default;
    constexpr Position(int linie, int coloana) : linie(linie), coloana(coloana) {}

    [[nodiscard]] constexpr bool chessOK() const { return chessOK(linie, coloana); }

    [[nodiscard]] static constexpr bool chessOK(int linie, int coloana) {
        return linie >= 1 && linie <= 8 && coloana >= 1 && coloana <= 8;
    }

    // The square's number in the order of a scan of the grid: a1 0, b1 1, ..., h1 7, a2 8, ...,
    // h8 63. Only for squares on the board.
    [[nodiscard]] constexpr int index() const { return (linie - 1) * 8 + coloana - 1; }
    [[nodiscard]] static constexpr Position fromIndex(int index) {
        return {index / 8 + 1, index % 8 + 1};
    }

    friend constexpr bool operator==(Position, Position) = default;
};
