#include "game/Opening.h"

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <stdexcept>

#include "game/Game.h"
#include "game/LineReader.h"
#include "game/SplitAtBlanks.h"

namespace {

void reportUnopened(const std::string& fileName, const char* reason) {
    std::cerr << "chessengine: cannot open the opening book " << fileName << ": " << reason
              << "; every move comes from the search\n";
}

// Only a regular file can be a book. A directory would open and then fail at the first read,
// and a FIFO would keep the engine waiting for a writer.
bool isOtherThanRegularFile(const std::string& fileName) {
    std::error_code unknown;
    const std::filesystem::file_type type = std::filesystem::status(fileName, unknown).type();
    return type != std::filesystem::file_type::regular &&
           type != std::filesystem::file_type::not_found &&
           type != std::filesystem::file_type::none;
}

}  // namespace

Opening::Opening(const std::string& fileName) {
    if (isOtherThanRegularFile(fileName)) {
        reportUnopened(fileName, "not a regular file");
        return;
    }
    std::ifstream file(fileName, std::ios::binary);
    if (!file.is_open()) {
        reportUnopened(fileName, std::strerror(errno));
        return;
    }
    // A read error of the open file surfaces as an exception of the file's buffer; it goes on
    // to the caller, named.
    try {
        LineReader reader(*file.rdbuf());
        while (std::optional<std::string> line = reader.readLine())
            openings.push_back(*line);
    } catch (const std::exception& failure) {
        throw std::runtime_error("cannot read the opening book " + fileName + ": " +
                                 failure.what());
    }
}

std::optional<std::string> Opening::getNextMove() {
    return Game::oHistory.empty() ? firstMove() : answerOpponent();
}

std::optional<std::string> Opening::firstMove() {
    if (openings.empty())
        return std::nullopt;
    const std::string& line = openings.front();
    std::string answer = line.substr(0, line.find(' '));
    // A line that begins with a blank names no move.
    if (answer.empty())
        return std::nullopt;
    history = answer + ' ';
    ++index;
    return answer;
}

std::optional<std::string> Opening::answerOpponent() {
    const std::string& latest = history ? Game::oHistory.back() : Game::oHistory.front();
    history = history.value_or("") + latest + ' ';
    ++index;

    std::erase_if(openings,
                  [this](const std::string& line) { return !line.starts_with(*history); });
    if (openings.empty())
        return std::nullopt;

    const std::vector<std::string_view> words = splitAtBlanks(openings.front());
    if (static_cast<std::size_t>(index) >= words.size() || words[index].empty()) {
        return std::nullopt;
    }
    std::string answer(words[index]);
    *history += answer + ' ';
    ++index;
    return answer;
}
