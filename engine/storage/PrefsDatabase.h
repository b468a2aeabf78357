#pragma once

#include <chrono>
#include <map>
#include <optional>
#include <string>
#include <variant>
#include <vector>

struct sqlite3;
struct sqlite3_stmt;

namespace engine {

// One SQLite file of typed key/value pairs. Every write is its own committed
// transaction in WAL mode, so a process killed at any moment keeps every write that
// returned. Only a file that fails its check is damaged: it is moved aside (never
// deleted) and a fresh one is started. A busy store is not damaged: one locked by
// another program, in a read-only folder or on a full disk keeps its file, is read as it
// is, and keeps the session's writes in memory, writing them on a later call once it
// can. No call waits more than a few milliseconds for a lock.
class PrefsDatabase {
public:
    using Value = std::variant<int, float, std::string>;
    enum class State { Healthy, Locked, ReadOnly, Full, MemoryOnly };

    explicit PrefsDatabase(std::string path);
    ~PrefsDatabase();
    PrefsDatabase(const PrefsDatabase&) = delete;
    PrefsDatabase& operator=(const PrefsDatabase&) = delete;

    const std::string& path() const { return path_; }

    std::optional<Value> Read(const std::string& key);
    void Write(const std::string& key, const Value& value);
    bool Has(const std::string& key);
    // Every key stored, the writes that wait included, in order.
    std::vector<std::string> Keys();
    void Delete(const std::string& key);
    void DeleteAll();
    // Moves the write-ahead log into the main file and syncs it; writes what waits.
    void Flush();

    State state() const { return state_; }
    std::size_t waitingWrites() const { return pending_.size() + (pendingDeleteAll_ ? 1 : 0); }
    // How long a call may wait for another program's lock.
    static constexpr int kBusyWaitMs = 5;
    // Writes that wait are tried again at most this often.
    static constexpr double kRetrySeconds = 0.25;

private:
    enum class Check { Healthy, Damaged, Busy, Unreadable };
    Check Open();
    bool OpenReadOnly();
    bool Prepare();
    void MoveAside();
    void OpenInMemory();
    void CloseHandles();
    int Exec(const char* sql);
    int Step(sqlite3_stmt* statement);
    int Put(const std::string& key, const std::optional<Value>& value);
    void Keep(const std::string& key, std::optional<Value> value);
    void Store(const std::string& key, std::optional<Value> value);
    void RetryWaiting();
    int WriteWaiting();
    void NoteResult(int rc, const std::string& what);
    void SetState(State state, const std::string& why);

    std::string path_;
    sqlite3* db_ = nullptr;
    sqlite3_stmt* select_ = nullptr;
    sqlite3_stmt* upsert_ = nullptr;
    sqlite3_stmt* delete_ = nullptr;
    sqlite3_stmt* deleteAll_ = nullptr;
    State state_ = State::Healthy;
    // Writes not yet on disk, in memory until the file takes them (nullopt: deleted).
    std::map<std::string, std::optional<Value>> pending_;
    bool pendingDeleteAll_ = false;
    std::chrono::steady_clock::time_point nextRetry_;
};

} // namespace engine
