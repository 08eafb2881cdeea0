#pragma once

#include <algorithm>
#include <vector>

#include "board/Board.h"
#include "board/Piesa.h"

// Everything of a board that a make-and-take-back must restore: which piece stands in each
// cell, each piece's own square and the members of both colour sets.
struct BoardSnapshot {
    explicit BoardSnapshot(const Board& b) : grid(b.placa_piese) {
        for (const auto& row : b.placa_piese) {
            for (const Piesa* piece : row) {
                if (piece != nullptr)
                    squares.push_back(piece->p);
            }
        }
        white.assign(b.pieseAlbe.begin(), b.pieseAlbe.end());
        black.assign(b.pieseNegre.begin(), b.pieseNegre.end());
        std::sort(white.begin(), white.end());
        std::sort(black.begin(), black.end());
    }

    friend bool operator==(const BoardSnapshot&, const BoardSnapshot&) = default;

    Board::Grid grid;
    std::vector<Position> squares;
    std::vector<Piesa*> white;
    std::vector<Piesa*> black;
};
