/*
 * Holds a temporary working directory for the object's lifetime and writes the opening book file
 * into it.
 */
#include "tests/support/WorkDir.h"

#include <cstdlib>
#include <fstream>
#include <stdexcept>
#include <string>

// previous_ is read before the working directory changes.
WorkDir::WorkDir() : previous_(std::filesystem::current_path()) {
    std::string pattern = (std::filesystem::temp_directory_path() / "engine-XXXXXX").string();
    // mkdtemp fills in the trailing XXXXXX in place, so the pattern must be a writable string.
    if (mkdtemp(pattern.data()) == nullptr)
        throw std::runtime_error("mkdtemp failed");
    path_ = pattern;
    std::filesystem::current_path(path_);
}

WorkDir::~WorkDir() {
    // The error_code overloads keep the destructor from throwing. The directory is left before it
    // is removed.
    std::error_code ignored;
    std::filesystem::current_path(previous_, ignored);
    std::filesystem::remove_all(path_, ignored);
}

void WorkDir::writeBook(std::string_view content) const {
    // Binary mode keeps line ends exactly as given. An existing book is truncated.
    std::ofstream out(path_ / "openings.txt", std::ios::binary);
    out << content;
}

void WorkDir::linkBookTo(const std::filesystem::path& target) const {
    // create_symlink throws if openings.txt already exists, for example after writeBook.
    std::filesystem::create_symlink(target, path_ / "openings.txt");
}
