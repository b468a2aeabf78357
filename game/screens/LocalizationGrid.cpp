#include "game/screens/LocalizationGrid.h"
#include "engine/log/Debug.h"
#include <algorithm>

namespace {
const std::string kEmpty;

std::vector<std::string> Lines(const std::string& text)
{
    std::vector<std::string> lines;
    size_t start = 0;
    while (start <= text.size()) {
        size_t end = text.find('\n', start);
        if (end == std::string::npos) end = text.size();
        std::string line = text.substr(start, end - start);
        if (!line.empty() && line.back() == '\r') line.pop_back();
        lines.push_back(std::move(line));
        start = end + 1;
    }
    if (!lines.empty() && lines.back().empty()) lines.pop_back();
    return lines;
}
} // namespace

// A quoted cell runs to its closing quote, which must end the cell; anything else is broken.
bool LocalizationGrid::ParseRow(const std::string& line, std::vector<std::string>& cells)
{
    size_t i = 0;
    for (;;) {
        std::string cell;
        if (i < line.size() && line[i] == '"') {
            for (++i;; ++i) {
                if (i >= line.size()) return false;
                if (line[i] != '"') {
                    cell += line[i];
                } else if (i + 1 < line.size() && line[i + 1] == '"') {
                    cell += '"';
                    ++i;
                } else {
                    ++i;
                    break;
                }
            }
            if (i < line.size() && line[i] != ';') return false;
        } else {
            size_t end = std::min(line.find(';', i), line.size());
            cell = line.substr(i, end - i);
            i = end;
        }
        cells.push_back(std::move(cell));
        if (i >= line.size()) return true;
        ++i; // past the ";"
    }
}

LocalizationGrid LocalizationGrid::Parse(const std::string& text, const std::string& source)
{
    LocalizationGrid grid;
    std::vector<std::string> lines = Lines(text);
    for (size_t n = 0; n < lines.size(); ++n) {
        std::vector<std::string> cells;
        if (!ParseRow(lines[n], cells)) {
            engine::Debug::LogError("Localization: " + source + " row " + std::to_string(n + 1) +
                                    " has broken quoting and is left out");
            cells.clear();
        } else if (n > 0 && !grid.rows_.empty() && cells.size() != grid.rows_.front().size()) {
            engine::Debug::LogWarning("Localization: " + source + " row " + std::to_string(n + 1) + " has " +
                                      std::to_string(cells.size()) + " cells where the header has " +
                                      std::to_string(grid.rows_.front().size()));
        }
        grid.columns_ = std::max(grid.columns_, cells.size());
        grid.rows_.push_back(std::move(cells));
    }
    return grid;
}

const std::string& LocalizationGrid::Cell(size_t row, size_t column) const
{
    if (row >= rows_.size() || column >= rows_[row].size()) return kEmpty;
    return rows_[row][column];
}
