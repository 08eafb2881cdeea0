// What the engine writes for its own moves and what its book accepts must agree: on boards reached
// by random play, every legal move's text as the engine's writer writes it, and as chess writes
// it at its shortest, is read by the book, judged legal and written as SAN, and plays that very
// move. The judge of "legal" and of "shortest" here is chess itself: a trial move on the board
// for every square each piece reaches, and the rivals of the mover that chess counts.
#include <gtest/gtest.h>

#include <optional>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "board/Board.h"
#include "board/Colour.h"
#include "board/Piesa.h"
#include "board/Rules.h"
#include "game/ChessLegality.h"
#include "game/Game.h"
#include "game/MoveSan.h"
#include "game/SanForm.h"
#include "game/TouchedSquares.h"
#include "tests/support/BoardFixture.h"
#include "tests/support/BoardText.h"
#include "tests/support/RandomPositions.h"
#include "tests/support/ReferenceRules.h"
#include "tests/support/SquareText.h"

namespace {

struct LegalMove {
    Position from;
    Position to;
    char promotion;  // '\0', or the letter of the piece the pawn becomes
};

bool isLegal(Piesa& piece, Position to, Board& b) {
    const Piesa* target = b.getPieceOnPosition(to);
    return piece.canMoveTo(to, b) && (target == nullptr || target->kind() != PieceKind::King) &&
           !ReferenceRules::possibleCheck(piece, to, b);
}

// Every legal move of the side on the board as it stands, a promotion once for each piece the
// pawn may become. No castling and no en passant: the boards come without a history.
std::vector<LegalMove> legalMoves(Board& b, int colour) {
    std::vector<LegalMove> moves;
    b.forEachPiece([&](Piesa& piece) {
        if (piece.Color != colour)
            return;
        for (int index = 0; index < 64; ++index) {
            const Position to = Position::fromIndex(index);
            if (!isLegal(piece, to, b))
                continue;
            if (piece.kind() == PieceKind::Pawn && to.linie == promotionRank(colour)) {
                for (const char letter : {'Q', 'R', 'B', 'N'})
                    moves.push_back({piece.p, to, letter});
            } else {
                moves.push_back({piece.p, to, '\0'});
            }
        }
    });
    return moves;
}

// The move made on a board set up from `pieces`, as chess makes it.
void makeMove(Board& b, const LegalMove& move) {
    Piesa& piece = *b.getPieceOnPosition(move.from);
    b.move(piece, move.to);
    if (move.promotion != '\0')
        (void)b.promote(piece, piece.Color, move.promotion);
}

struct ChessText {
    std::string text;
    bool namesOrigin = false;  // another piece of the kind and colour could go there too
};

// The shortest SAN of the move, with its check or mate mark: the origin only as far as the other
// pieces of the kind and colour with a legal move to the target need it, the file first.
ChessText shortestSan(const std::string& pieces, const LegalMove& move) {
    Board b;
    setUpPieces(b, pieces);
    Piesa& mover = *b.getPieceOnPosition(move.from);
    const bool capture = !b.isFree(move.to);
    std::string text;
    bool rival = false;
    if (mover.kind() == PieceKind::Pawn) {
        if (capture)
            text += squareName(move.from).substr(0, 1);
    } else {
        text += letterOf(mover.kind());
        bool rivalOnFile = false;
        bool rivalOnRank = false;
        b.forEachPiece([&](Piesa& other) {
            if (&other == &mover || other.kind() != mover.kind() || other.Color != mover.Color ||
                !isLegal(other, move.to, b)) {
                return;
            }
            rival = true;
            rivalOnFile = rivalOnFile || other.p.coloana == move.from.coloana;
            rivalOnRank = rivalOnRank || other.p.linie == move.from.linie;
        });
        const std::string origin = squareName(move.from);
        if (rival && !rivalOnFile)
            text += origin[0];
        else if (rival && !rivalOnRank)
            text += origin[1];
        else if (rival)
            text += origin;
    }
    if (capture)
        text += 'x';
    text += squareName(move.to);
    if (move.promotion != '\0')
        text += std::string{'=', move.promotion};
    const int colour = mover.Color;
    makeMove(b, move);
    if (ReferenceRules::isInCheck(b, Rules::getKing(b, -colour)))
        text += legalMoves(b, -colour).empty() ? '#' : '+';
    return {text, rival};
}

// The writer's text for the move, as the engine writes its own: it promotes only to a queen.
std::string writersText(const std::string& pieces, const LegalMove& move) {
    Board b;
    setUpPieces(b, pieces);
    Piesa& piece = *b.getPieceOnPosition(move.from);
    const bool capture = !b.isFree(move.to);
    b.move(piece, move.to);
    const Piesa* queen = b.promoteOnArrival(piece);
    Game::activePlayer = piece.Color;
    return MoveSan::Code(b, piece, move.from, capture, queen != nullptr ? 'Q' : '\0');
}

// The book's way with a text, as the game plays it: read for the side to move, judged legal
// chess and written as SAN, then made. The board after the move, or nothing when refused.
std::optional<std::string> bookPlays(const std::string& pieces, int colour,
                                     const std::string& text) {
    Board b;
    setUpPieces(b, pieces);
    Game::activePlayer = colour;
    const std::optional<SanMove> move = MoveSan::read(text, b);
    if (!move || !isLegalChess(*move, b, colour, TouchedSquares{}) ||
        !writesMoveAsSan(text, *move, b)) {
        return std::nullopt;
    }
    MoveSan::make(*move, b);
    return describePieces(b);
}

std::string boardAfter(const std::string& pieces, const LegalMove& move) {
    Board b;
    setUpPieces(b, pieces);
    makeMove(b, move);
    return describePieces(b);
}

// What the boards offered: the property means little unless they hold the hard cases.
struct Seen {
    int moves = 0;
    int promotions = 0;
    int originsNamed = 0;  // chess names the origin
    int originsAdded = 0;  // the writer names more of it than chess
    int pinnedRivals = 0;  // a rival reaches the target but may not go there
};

bool hasPinnedRival(const std::string& pieces, const LegalMove& move) {
    Board b;
    setUpPieces(b, pieces);
    const Piesa& mover = *b.getPieceOnPosition(move.from);
    bool found = false;
    b.forEachPiece([&](Piesa& other) {
        found = found ||
                (&other != &mover && other.kind() == mover.kind() && other.Color == mover.Color &&
                 other.canMoveTo(move.to, b) && ReferenceRules::possibleCheck(other, move.to, b));
    });
    return found;
}

void checkEveryMove(Board& b, int colour, Seen& seen) {
    const std::string pieces = describePieces(b);
    for (const LegalMove& move : legalMoves(b, colour)) {
        const std::string after = boardAfter(pieces, move);
        const ChessText chess = shortestSan(pieces, move);
        const std::string& shortest = chess.text;
        SCOPED_TRACE(pieces + (colour == kWhite ? ", White: " : ", Black: ") + shortest);
        EXPECT_EQ(bookPlays(pieces, colour, shortest), after);
        seen.originsNamed += chess.namesOrigin ? 1 : 0;
        if (move.promotion == '\0' || move.promotion == 'Q') {
            const std::string written = writersText(pieces, move);
            SCOPED_TRACE("written " + written);
            EXPECT_EQ(bookPlays(pieces, colour, written), after);
            seen.originsAdded += written.size() > shortest.size() ? 1 : 0;
        }
        ++seen.moves;
        seen.promotions += move.promotion != '\0' ? 1 : 0;
        seen.pinnedRivals += hasPinnedRival(pieces, move) ? 1 : 0;
        if (testing::Test::HasFailure())
            return;
    }
}

int uniform(std::mt19937& random, int low, int high) {
    return std::uniform_int_distribution<int>(low, high)(random);
}

// A board on which a piece of the side to move stands pinned between its king and an enemy
// slider, a twin of it stands elsewhere, and a few pieces of either colour stand around: the
// pinned piece reaches squares that its twin reaches, but only the twin may go there. The side
// to move cannot take the other king, as in a game.
std::string pinnedTwinBoard(std::mt19937& random, int colour) {
    static constexpr int kDirections[8][2] = {{0, 1}, {1, 0},  {0, -1}, {-1, 0},
                                              {1, 1}, {1, -1}, {-1, 1}, {-1, -1}};
    for (;;) {
        std::vector<std::pair<char, Position>> own;
        std::vector<std::pair<char, Position>> enemy;
        const auto taken = [&](Position square) {
            for (const auto* list : {&own, &enemy}) {
                for (const auto& [kind, at] : *list) {
                    if (at == square)
                        return true;
                }
            }
            return false;
        };
        const auto randomFree = [&](bool pawn) {
            for (;;) {
                const Position square(uniform(random, pawn ? 2 : 1, pawn ? 7 : 8),
                                      uniform(random, 1, 8));
                if (!taken(square))
                    return square;
            }
        };
        const Position king(uniform(random, 1, 8), uniform(random, 1, 8));
        const int* direction = kDirections[uniform(random, 0, 7)];
        const int pinnedAt = uniform(random, 1, 3);
        const int sliderAt = pinnedAt + uniform(random, 1, 3);
        const Position pinned(king.linie + direction[0] * pinnedAt,
                              king.coloana + direction[1] * pinnedAt);
        const Position slider(king.linie + direction[0] * sliderAt,
                              king.coloana + direction[1] * sliderAt);
        if (!slider.chessOK())
            continue;
        const char twinKind = "NBRQ"[uniform(random, 0, 3)];
        const bool diagonal = direction[0] != 0 && direction[1] != 0;
        own.push_back({'K', king});
        own.push_back({twinKind, pinned});
        enemy.push_back({uniform(random, 0, 1) == 0 ? 'Q' : (diagonal ? 'B' : 'R'), slider});
        own.push_back({twinKind, randomFree(false)});
        enemy.push_back({'K', randomFree(false)});
        for (int extra = uniform(random, 0, 6); extra > 0; --extra) {
            const char kind = "QRBNPP"[uniform(random, 0, 5)];
            (uniform(random, 0, 1) == 0 ? own : enemy).push_back({kind, randomFree(kind == 'P')});
        }
        std::string text;
        for (const int side : {kWhite, kBlack}) {
            text += side == kWhite ? "w" : " b";
            for (const auto& [kind, at] : side == colour ? own : enemy)
                text += std::string(" ") + kind + squareName(at);
        }
        Board b;
        setUpPieces(b, text);
        if (!ReferenceRules::isInCheck(b, Rules::getKing(b, -colour)))
            return text;
    }
}

TEST(WriterBookAgreementTest, BookPlaysEveryLegalMoveAsTheWriterAndChessWriteIt) {
    std::mt19937 random(20261215);
    Seen seen;
    // Games of random moves from the initial position, looked at every few plies for the side
    // to move; endgames with pawns near promotion and pieces that share targets; and boards with
    // a pinned piece and its twin.
    for (int game = 0; game < 24 && !testing::Test::HasFailure(); ++game) {
        Board b;
        b.initBoard();
        int colour = kWhite;
        for (int ply = 0; ply < 160 && !testing::Test::HasFailure(); ++ply) {
            if (ply % 7 == game % 7)
                checkEveryMove(b, colour, seen);
            if (playRandomMoves(b, random, 1, colour).moves == 0)
                break;
            colour = -colour;
        }
    }
    for (int endgame = 0; endgame < 200 && !testing::Test::HasFailure(); ++endgame) {
        const int colour = endgame % 2 == 0 ? kWhite : kBlack;
        Board b;
        setUpRandomEndgame(b, random, 10, colour);
        checkEveryMove(b, colour, seen);
    }
    for (int board = 0; board < 300 && !testing::Test::HasFailure(); ++board) {
        const int colour = board % 2 == 0 ? kWhite : kBlack;
        Board b;
        setUpPieces(b, pinnedTwinBoard(random, colour));
        checkEveryMove(b, colour, seen);
    }
    if (testing::Test::HasFailure())
        return;
    EXPECT_GT(seen.moves, 10000);
    EXPECT_GT(seen.promotions, 100);
    EXPECT_GT(seen.originsNamed, 100);
    EXPECT_GT(seen.originsAdded, 10);
    EXPECT_GT(seen.pinnedRivals, 10);
}

}  // namespace
