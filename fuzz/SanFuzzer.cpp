// Arbitrary move texts for the SAN reader, on boards reached by legal play. The input is read
// as lines: the bytes of the first line each choose one legal move from the initial position;
// every later line is a move text for the reader, except that a line starting with byte 1
// has its second byte choose one more legal move for the side to move. After every step the
// board must be sound, the reader must have written nothing or "Illegal move: " and the whole
// text (and then left the board as it was), and the turn must have passed (a text ending in
// '#' announces mate instead: nothing moves and the turn stays).
#include <cstddef>
#include <cstdint>
#include <sstream>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "board/Board.h"
#include "board/Piesa.h"
#include "fuzz/FuzzCheck.h"
#include "game/Comunicare.h"
#include "game/Game.h"
#include "game/MoveSan.h"

namespace {

constexpr char kPlyLine = '\x01';

// Makes the legal move of the side to move that `choice` picks, the way the engine makes its
// own (a pawn reaching its last rank becomes a queen), and passes the turn. False when the
// side has no legal move.
bool playLegalMove(Board& b, unsigned char choice) {
    std::vector<std::pair<Piesa*, Position>> moves;
    b.forEachPiece([&](Piesa& piece) {
        if (piece.Color != Game::getActivePlayer())
            return;
        for (const Position to : piece.genMoves(b))
            moves.emplace_back(&piece, to);
    });
    if (moves.empty())
        return false;
    auto [piece, to] = moves[choice % moves.size()];
    b.move(*piece, to);
    b.promoteOnArrival(*piece);
    Game::changeActivePlayer();
    return true;
}

void decode(Board& b, const std::string& text, std::ostringstream& out) {
    const int mover = Game::getActivePlayer();
    const Board::Grid before = b.placa_piese;
    out.str("");
    const bool mateAnnounced = MoveSan::Decode(text, b) == OpponentMove::MateAnnounced;
    requireSound(b);
    const bool announcesMate = !text.empty() && text.back() == '#';
    if (mateAnnounced != announcesMate)
        failFuzzCheck("mate must be announced exactly for a text ending in '#': " + text);
    const int expectedPlayer = announcesMate ? mover : -mover;
    if (Game::getActivePlayer() != expectedPlayer)
        failFuzzCheck("the turn went wrong after " + text);
    const std::string written = out.str();
    if (!written.empty() && written != "Illegal move: " + text + "\n")
        failFuzzCheck("the reader wrote " + written);
    if (!written.empty() && b.placa_piese != before)
        failFuzzCheck("the board changed for an illegal move: " + text);
    if (mateAnnounced && !written.empty())
        failFuzzCheck("the reader wrote something for a mate text");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view input(reinterpret_cast<const char*>(data), size);
    std::ostringstream out;
    const Comunicare::Redirect toOut(out);
    Board b;
    b.initBoard();
    Game::activePlayer = 1;

    std::size_t start = 0;
    bool firstLine = true;
    while (start <= input.size()) {
        std::size_t end = input.find('\n', start);
        if (end == std::string_view::npos)
            end = input.size();
        const std::string_view line = input.substr(start, end - start);
        start = end + 1;
        if (firstLine) {
            firstLine = false;
            for (const char choice : line) {
                if (!playLegalMove(b, static_cast<unsigned char>(choice)))
                    break;
            }
            requireSound(b);
        } else if (!line.empty() && line[0] == kPlyLine) {
            playLegalMove(b, line.size() > 1 ? static_cast<unsigned char>(line[1]) : 0);
            requireSound(b);
        } else {
            decode(b, std::string(line), out);
        }
    }
    return 0;
}
