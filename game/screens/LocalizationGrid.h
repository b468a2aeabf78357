#pragma once
#include <string>
#include <string_view>
#include <vector>

// A localisation file read into rows of cells: rows end at a line break, cells at ";".
// A cell may be quoted and then hold ";" and doubled quotes. A row whose quoting is
// broken is left out with a log line naming it (the first few such rows; the rest are
// counted in one line); the rest of the file is still read.
class LocalizationGrid {
public:
    // `source` names the file in log lines.
    static LocalizationGrid Parse(const std::string& text, const std::string& source);

    const std::vector<std::vector<std::string>>& rows() const { return rows_; }
    // The widest row's cell count; shorter rows read as empty beyond their end.
    size_t columns() const { return columns_; }
    const std::string& Cell(size_t row, size_t column) const;

private:
    static bool ParseRow(std::string_view line, std::vector<std::string>& cells);

    std::vector<std::vector<std::string>> rows_;
    size_t columns_ = 0;
};
