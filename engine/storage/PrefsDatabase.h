#pragma once

#include <optional>
#include <string>
#include <variant>

struct sqlite3;
struct sqlite3_stmt;

namespace engine {

// One SQLite file of typed key/value pairs. Every write is its own committed
// transaction in WAL mode, so a process killed at any moment keeps every write that
// returned. A file that cannot be opened or fails its check is moved aside (never
// deleted) and a fresh one is started.
class PrefsDatabase {
public:
    using Value = std::variant<int, float, std::string>;

    explicit PrefsDatabase(std::string path);
    ~PrefsDatabase();
    PrefsDatabase(const PrefsDatabase&) = delete;
    PrefsDatabase& operator=(const PrefsDatabase&) = delete;

    const std::string& path() const { return path_; }

    std::optional<Value> Read(const std::string& key);
    void Write(const std::string& key, const Value& value);
    bool Has(const std::string& key);
    void Delete(const std::string& key);
    void DeleteAll();
    // Moves the write-ahead log into the main file and syncs it.
    void Flush();

private:
    bool Open();
    bool Prepare();
    void OpenFresh();
    void MoveAside();
    void CloseHandles();
    bool Exec(const char* sql);
    void Step(sqlite3_stmt* statement, const char* what);
    void LogFailure(const std::string& what);

    std::string path_;
    sqlite3* db_ = nullptr;
    sqlite3_stmt* select_ = nullptr;
    sqlite3_stmt* upsert_ = nullptr;
    sqlite3_stmt* delete_ = nullptr;
    sqlite3_stmt* deleteAll_ = nullptr;
};

} // namespace engine
