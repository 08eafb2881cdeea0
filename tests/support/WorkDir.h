#pragma once

#include <filesystem>
#include <string_view>

// A fresh temporary directory that is the working directory while the object lives; the
// engine reads its opening book from there. Removed with all it holds afterwards.
class WorkDir {
public:
    WorkDir();
    ~WorkDir();
    WorkDir(const WorkDir&) = delete;
    WorkDir& operator=(const WorkDir&) = delete;

    [[nodiscard]] const std::filesystem::path& path() const { return path_; }
    // Writes "openings.txt" with exactly these bytes.
    void writeBook(std::string_view content) const;
    // Makes "openings.txt" a symbolic link to `target`. A link to "/proc/self/mem" gives a
    // book that every process opens and then fails to read, even as root: the first page of
    // the reading process's memory is never mapped.
    void linkBookTo(const std::filesystem::path& target) const;

private:
    std::filesystem::path path_;
    std::filesystem::path previous_;
};
