#pragma once

class Board;
class Piesa;

// Board-wide rule questions.
class Rules {
public:
    // The king of the colour: the first one met scanning a1, b1, ..., h1, a2, ..., h8;
    // nullptr when that colour has no king on the grid.
    [[nodiscard]] static Piesa* getKing(const Board& b, int colour);
    // Whether some piece of another colour than the king's can move to the king's square.
    // No king (nullptr) is never in check.
    [[nodiscard]] static bool isInCheck(const Board& b, const Piesa* king);
};
