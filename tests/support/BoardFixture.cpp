/*
 * Builds test boards from piece lists such as "w Kg1 Ra1 b Kh8". A colour marker sets the colour
 * for the words after it, and each piece word is a kind letter followed by a square. setUpPosition
 * picks between such a list and the initial position with coordinate moves played.
 */
#include "tests/support/BoardFixture.h"

#include <memory>
#include <optional>
#include <sstream>
#include <stdexcept>
#include <string>

#include "board/Board.h"
#include "board/Cal.h"
#include "board/Nebun.h"
#include "board/Pion.h"
#include "board/Rege.h"
#include "board/Regina.h"
#include "board/Tura.h"
#include "tests/support/BenchmarkSuite.h"
#include "tests/support/SquareText.h"

namespace {

// Maps the capital letters K, Q, R, B, N and P to the piece classes. Any other letter, lowercase
// included, throws.
std::unique_ptr<Piesa> makePiece(char kind, Position square, int colour) {
    switch (kind) {
        case 'K':
            return std::make_unique<Rege>(square, colour);
        case 'Q':
            return std::make_unique<Regina>(square, colour);
        case 'R':
            return std::make_unique<Tura>(square, colour);
        case 'B':
            return std::make_unique<Nebun>(square, colour);
        case 'N':
            return std::make_unique<Cal>(square, colour);
        case 'P':
            return std::make_unique<Pion>(square, colour);
        default:
            throw std::invalid_argument(std::string("unknown piece kind ") + kind);
    }
}

}  // namespace

void setUpPieces(Board& b, std::string_view pieces) {
    std::istringstream words{std::string(pieces)};
    std::string word;
    // Stays 0 until the first "w" or "b", so a piece word before either throws.
    int colour = 0;
    while (words >> word) {
        if (word == "w" || word == "b") {
            colour = word == "w" ? 1 : -1;
            continue;
        }
        if (colour == 0 || word.size() != 3)
            throw std::invalid_argument("bad piece " + word);
        const std::optional<Position> square = parseSquare(word.substr(1));
        // An occupied square throws, so a list cannot put two pieces on one square.
        if (!square || !b.isFree(*square))
            throw std::invalid_argument("bad square " + word);
        // Pieces are added to the board as it stands; nothing is cleared first.
        b.place(makePiece(word[0], *square, colour));
    }
}

void setUpPosition(Board& b, std::string_view pieces, std::string_view moves) {
    // A non-empty list wins, and `moves` is then ignored.
    if (!pieces.empty()) {
        setUpPieces(b, pieces);
        return;
    }
    b.initBoard();
    playCoordinateMoves(b, moves);
}
