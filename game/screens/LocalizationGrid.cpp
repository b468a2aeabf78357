#include "game/screens/LocalizationGrid.h"
#include "engine/log/Debug.h"
#include <algorithm>
#include <string_view>

namespace {
const std::string kEmpty;
// A broken file names its first few bad rows; the rest are only counted.
constexpr size_t kRowsNamed = 5;

// The next line from `at` on, without its line break; `at` moves past it.
std::string_view NextLine(std::string_view text, size_t& at)
{
    size_t end = std::min(text.find('\n', at), text.size());
    std::string_view line = text.substr(at, end - at);
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    at = end + 1;
    return line;
}
} // namespace

// A quoted cell runs to its closing quote, which must end the cell; anything else is broken.
bool LocalizationGrid::ParseRow(std::string_view line, std::vector<std::string>& cells)
{
    cells.reserve(static_cast<size_t>(std::count(line.begin(), line.end(), ';')) + 1);
    size_t i = 0;
    for (;;) {
        std::string cell;
        if (i < line.size() && line[i] == '"') {
            // Runs of plain text up to the next quote; a doubled quote stands for one.
            for (++i;;) {
                size_t quote = line.find('"', i);
                if (quote == std::string_view::npos) return false;
                cell.append(line.substr(i, quote - i));
                i = quote + 1;
                if (i >= line.size() || line[i] != '"') break;
                cell += '"';
                ++i;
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
    size_t complaints = 0;
    auto complain = [&](engine::LogLevel level, size_t row, const std::string& what) {
        if (++complaints <= kRowsNamed)
            engine::Debug::Write(level, "Localization: " + source + " row " + std::to_string(row) + what);
    };
    // A last line break ends the last row; it does not start an empty one.
    std::string_view rest(text);
    if (!rest.empty() && rest.back() == '\n') rest.remove_suffix(1);
    for (size_t at = 0, n = 1; !text.empty() && at <= rest.size(); ++n) {
        std::vector<std::string> cells;
        if (!ParseRow(NextLine(rest, at), cells)) {
            complain(engine::LogLevel::Error, n, " has broken quoting and is left out");
            cells.clear();
        } else if (n > 1 && !grid.rows_.empty() && cells.size() != grid.rows_.front().size()) {
            complain(engine::LogLevel::Warning, n,
                     " has " + std::to_string(cells.size()) + " cells where the header has " +
                         std::to_string(grid.rows_.front().size()));
        }
        grid.columns_ = std::max(grid.columns_, cells.size());
        grid.rows_.push_back(std::move(cells));
    }
    if (complaints > kRowsNamed)
        engine::Debug::LogWarning("Localization: " + source + " has " + std::to_string(complaints - kRowsNamed) +
                                  " more rows with broken quoting or a cell count unlike the header's");
    return grid;
}

const std::string& LocalizationGrid::Cell(size_t row, size_t column) const
{
    if (row >= rows_.size() || column >= rows_[row].size()) return kEmpty;
    return rows_[row][column];
}
