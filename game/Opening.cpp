#include "game/Opening.h"

#include <cerrno>
#include <cstring>
#include <fstream>
#include <iostream>
#include <stdexcept>

#include "game/Game.h"
#include "game/LineReader.h"
#include "game/SplitAtBlanks.h"

Opening::Opening(const std::string& fileName) {
    std::ifstream file(fileName, std::ios::binary);
    if (!file.is_open()) {
        std::cerr << "chessengine: cannot open the opening book " << fileName << ": "
                  << std::strerror(errno) << "; every move comes from the search\n";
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
