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

    friend constexpr bool operator==(Position, Position) = default;
};
