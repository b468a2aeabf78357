/*
 * Stores typed preferences in a SQLite file and carries on when that file cannot be written. The
 * constructor turns what Open finds into a healthy, locked, read-only or memory-only session, and
 * starts a fresh file once if the old one is damaged. Changes go straight to the database while it
 * is healthy; otherwise they wait in pending_ and pendingDeleteAll_, and RetryWaiting writes them
 * in one transaction when it can. Reads look at the waiting changes before the file, so callers
 * see changes that have not reached it yet.
 */
#include "engine/storage/PrefsDatabase.h"

#include "engine/log/Debug.h"

#include <chrono>
#include <cstdio>
#include <ctime>
#include <filesystem>
#include <set>
#include <sqlite3.h>

namespace engine {

namespace {

// These numbers are stored in the file and must match the order of the alternatives in Value,
// because Put writes the variant's index as the kind. Reordering either one would make old rows
// read as the wrong type.
enum Kind { kInt = 0, kFloat = 1, kString = 2 };

constexpr const char* kSchema = "CREATE TABLE IF NOT EXISTS prefs("
                                "key TEXT PRIMARY KEY NOT NULL, kind INTEGER NOT NULL, value NOT NULL)";

std::string Timestamp()
{
    const std::time_t now = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
    std::tm local{};
    ::localtime_r(&now, &local);
    char text[32];
    std::strftime(text, sizeof text, "%Y%m%d-%H%M%S", &local);
    return text;
}

bool Exists(const std::string& path)
{
    std::error_code ec;
    return std::filesystem::exists(path, ec);
}

// A URI for reading a file in place without the log files a writer needs.
std::string ReadOnlyUri(const std::string& path)
{
    std::string uri = "file:";
    for (char c : path) {
        // These three characters have a meaning of their own in a URI, so a#b becomes a%23b. The
        // buffer holds the percent sign, two hex digits and the terminator.
        if (c == '%' || c == '?' || c == '#') {
            char escaped[4];
            std::snprintf(escaped, sizeof escaped, "%%%02X", static_cast<unsigned char>(c));
            uri += escaped;
        } else {
            uri += c;
        }
    }
    return uri + "?immutable=1";
}

// Extended result codes keep the basic code in their low byte: SQLITE_BUSY_SNAPSHOT is 517, and
// 517 & 0xff is 5, SQLITE_BUSY.
bool IsBusy(int rc) { return (rc & 0xff) == SQLITE_BUSY || (rc & 0xff) == SQLITE_LOCKED; }
bool IsDamage(int rc) { return (rc & 0xff) == SQLITE_CORRUPT || (rc & 0xff) == SQLITE_NOTADB; }
bool IsReadOnly(int rc)
{
    return (rc & 0xff) == SQLITE_READONLY || (rc & 0xff) == SQLITE_CANTOPEN || (rc & 0xff) == SQLITE_PERM ||
           (rc & 0xff) == SQLITE_AUTH;
}

} // namespace

PrefsDatabase::PrefsDatabase(std::string path) : path_(std::move(path))
{
    switch (Open()) {
    case Check::Healthy:
        return;
    case Check::Busy:
        // The file is there and in use: read it as it is, keep writes until it is free.
        SetState(State::Locked, "is locked by another program");
        // Preparing works only if the table already exists and can be read; otherwise the session
        // falls back to memory.
        if (Prepare()) return;
        break;
    case Check::Damaged:
        MoveAside();
        // The second try finds no file at the path if the move worked, and creates one. It is made
        // only once, so a failed move ends in memory rather than in a loop.
        if (Open() == Check::Healthy) return;
        break;
    case Check::Unreadable:
        // Without an existing file there is nothing to read, so a folder that cannot be written
        // leads to memory instead.
        if (Exists(path_) && OpenReadOnly()) {
            SetState(State::ReadOnly, "cannot be written (read-only)");
            return;
        }
        break;
    }
    OpenInMemory();
}

PrefsDatabase::~PrefsDatabase()
{
    // A last attempt that ignores the retry pause. If it fails the changes are still waiting,
    // which is what the next check reports. The handles must stay open until then.
    if (waitingWrites() > 0 && state_ != State::ReadOnly && state_ != State::MemoryOnly) WriteWaiting();
    if (waitingWrites() > 0)
        Debug::LogError("PlayerPrefs: " + std::to_string(waitingWrites()) + " changes could not be written to " +
                        path_ + " and are lost");
    CloseHandles();
}

void PrefsDatabase::OpenInMemory()
{
    Debug::LogError("PlayerPrefs: cannot open " + path_ + "; this session keeps its preferences in memory only");
    CloseHandles();
    sqlite3_open(":memory:", &db_);
    // The table has to exist before Prepare, since SQLite checks table names when it compiles a
    // statement.
    Exec(kSchema);
    Prepare();
    // Set directly rather than through SetState, because the message above has already told the
    // user.
    state_ = State::MemoryOnly;
}

// Damage is only what the check finds; a lock, a read-only folder or a full disk is not.
PrefsDatabase::Check PrefsDatabase::Open()
{
    CloseHandles();
    int rc = sqlite3_open_v2(path_.c_str(), &db_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    if (rc != SQLITE_OK) return IsDamage(rc) ? Check::Damaged : Check::Unreadable;
    sqlite3_extended_result_codes(db_, 1);
    // A locked file is waited for up to this long before a call reports busy.
    sqlite3_busy_timeout(db_, kBusyWaitMs);
    sqlite3_stmt* check = nullptr;
    // Opening alone reads next to nothing, so this check is what first finds a damaged file. A
    // sound database answers with the single row "ok".
    rc = sqlite3_prepare_v2(db_, "PRAGMA quick_check", -1, &check, nullptr);
    if (rc == SQLITE_OK) rc = sqlite3_step(check);
    const bool ok =
        rc == SQLITE_ROW && std::string(reinterpret_cast<const char*>(sqlite3_column_text(check, 0))) == "ok";
    sqlite3_finalize(check);
    // A row with other text describes damage. With no row at all, the result code decides below
    // between damage, a lock and an unreadable file.
    if (rc == SQLITE_ROW && !ok) return Check::Damaged;
    if (!ok) return IsDamage(rc) ? Check::Damaged : IsBusy(rc) ? Check::Busy : Check::Unreadable;
    // SQLite quietly opens a write-protected file for reading only even when asked for both, so
    // the outcome has to be asked for.
    if (sqlite3_db_readonly(db_, "main") == 1) return Check::Unreadable;
    for (const char* sql : {"PRAGMA journal_mode=WAL", "PRAGMA synchronous=NORMAL", kSchema}) {
        rc = Exec(sql);
        if (IsBusy(rc)) return Check::Busy;
        if (IsReadOnly(rc)) return Check::Unreadable;
        // Any other error, such as a full disk, is bearable if the table is already there: the
        // statements compile, NoteResult records the state and the file can still be read.
        if (rc != SQLITE_OK && !Prepare()) return Check::Unreadable;
        if (rc != SQLITE_OK) NoteResult(rc, "opening");
    }
    return Prepare() ? Check::Healthy : Check::Unreadable;
}

bool PrefsDatabase::OpenReadOnly()
{
    CloseHandles();
    const std::string uri = ReadOnlyUri(path_);
    return sqlite3_open_v2(uri.c_str(), &db_, SQLITE_OPEN_READONLY | SQLITE_OPEN_URI, nullptr) == SQLITE_OK &&
           Prepare();
}

bool PrefsDatabase::Prepare()
{
    // Finalizing a null statement does nothing, so this works for the first preparation and for a
    // repeated one.
    auto prepare = [this](const char* sql, sqlite3_stmt** statement) {
        sqlite3_finalize(*statement);
        *statement = nullptr;
        return sqlite3_prepare_v2(db_, sql, -1, statement, nullptr) == SQLITE_OK;
    };
    return prepare("SELECT kind, value FROM prefs WHERE key = ?1", &select_) &&
           prepare("INSERT INTO prefs(key, kind, value) VALUES(?1, ?2, ?3) "
                   "ON CONFLICT(key) DO UPDATE SET kind = excluded.kind, value = excluded.value",
                   &upsert_) &&
           prepare("DELETE FROM prefs WHERE key = ?1", &delete_) && prepare("DELETE FROM prefs", &deleteAll_);
}

void PrefsDatabase::MoveAside()
{
    CloseHandles();
    std::string aside = path_ + ".damaged-" + Timestamp();
    // The timestamp counts whole seconds, so a second copy within the same second gets the ending
    // -2, the next one -3.
    for (int n = 2; Exists(aside); ++n) // never replace an earlier damaged copy
        aside = path_ + ".damaged-" + Timestamp() + "-" + std::to_string(n);
    std::error_code ec;
    std::filesystem::rename(path_, aside, ec);
    if (ec) {
        Debug::LogError("PlayerPrefs: " + path_ + " is damaged and could not be moved aside: " + ec.message());
        return;
    }
    // The log and index files belong to the damaged file; keep them with it.
    for (const char* suffix : {"-wal", "-shm"}) {
        if (Exists(path_ + suffix)) std::filesystem::rename(path_ + suffix, aside + suffix, ec);
    }
    Debug::LogError("PlayerPrefs: " + path_ + " is damaged; moved to " + aside +
                    " and starting with default preferences");
}

// Statements go before the connection, because sqlite3_close refuses to close while any are left.
// A failed open can still leave a handle, so this also cleans up after one.
void PrefsDatabase::CloseHandles()
{
    for (sqlite3_stmt** statement : {&select_, &upsert_, &delete_, &deleteAll_}) {
        sqlite3_finalize(*statement);
        *statement = nullptr;
    }
    if (db_) sqlite3_close(db_);
    db_ = nullptr;
}

int PrefsDatabase::Exec(const char* sql) { return sqlite3_exec(db_, sql, nullptr, nullptr, nullptr); }

// Returns the step's own code, SQLITE_DONE for a finished write. The reset lets the statement run
// again, and clearing the bindings keeps one call's values out of the next.
int PrefsDatabase::Step(sqlite3_stmt* statement)
{
    const int rc = sqlite3_step(statement);
    sqlite3_reset(statement);
    sqlite3_clear_bindings(statement);
    return rc;
}

void PrefsDatabase::SetState(State state, const std::string& why)
{
    // Only a change of state is logged, so a long lock gives one message rather than one for each
    // write.
    if (state == state_) return;
    state_ = state;
    if (state == State::Healthy) {
        Debug::Log("PlayerPrefs: " + path_ + " takes writes again; the changes kept in memory are written");
        return;
    }
    Debug::LogError("PlayerPrefs: " + path_ + " " + why + "; its preferences are kept, and this session's " +
                    "changes are kept in memory" + (state == State::ReadOnly ? "" : " and written once it can"));
}

// Sorts a failed write: only an unexpected error is logged as such; a lock, a read-only
// file or a full disk changes the state and keeps the write in memory.
void PrefsDatabase::NoteResult(int rc, const std::string& what)
{
    if (rc == SQLITE_DONE || rc == SQLITE_OK) return;
    if (IsBusy(rc))
        SetState(State::Locked, "is locked by another program");
    else if (IsReadOnly(rc))
        SetState(State::ReadOnly, "cannot be written (read-only)");
    else if ((rc & 0xff) == SQLITE_FULL || (rc & 0xff) == SQLITE_IOERR)
        SetState(State::Full, "cannot be written: no space left");
    else
        Debug::LogError("PlayerPrefs: " + what + " failed: " + sqlite3_errmsg(db_));
}

// An empty value means the key is to be deleted. Either way SQLITE_DONE is success, not SQLITE_OK.
int PrefsDatabase::Put(const std::string& key, const std::optional<Value>& value)
{
    if (!value) {
        sqlite3_bind_text(delete_, 1, key.data(), static_cast<int>(key.size()), SQLITE_TRANSIENT);
        return Step(delete_);
    }
    // SQLITE_TRANSIENT makes SQLite take its own copy, so the binding does not depend on the
    // caller's string.
    sqlite3_bind_text(upsert_, 1, key.data(), static_cast<int>(key.size()), SQLITE_TRANSIENT);
    sqlite3_bind_int(upsert_, 2, static_cast<int>(value->index()));
    if (const int* i = std::get_if<int>(&*value))
        sqlite3_bind_int(upsert_, 3, *i);
    else if (const float* f = std::get_if<float>(&*value))
        sqlite3_bind_double(upsert_, 3, *f);
    else {
        const std::string& text = std::get<std::string>(*value);
        sqlite3_bind_text(upsert_, 3, text.data(), static_cast<int>(text.size()), SQLITE_TRANSIENT);
    }
    return Step(upsert_);
}

// Only the last change to a key waits: writing 3, then 4, then deleting leaves one entry without a
// value. That empty entry must stay, as it hides the row still in the file.
void PrefsDatabase::Keep(const std::string& key, std::optional<Value> value) { pending_[key] = std::move(value); }

// Straight to the file when nothing waits; otherwise behind what waits, in order.
void PrefsDatabase::Store(const std::string& key, std::optional<Value> value)
{
    if (state_ == State::Healthy || state_ == State::MemoryOnly) {
        const int rc = Put(key, value);
        if (rc == SQLITE_DONE) return;
        NoteResult(rc, "writing " + key);
        // Still healthy after NoteResult means the error was no lock, read-only file or full disk.
        // It has been logged and is not queued for another try.
        if (state_ == State::Healthy) return;
    }
    Keep(key, std::move(value));
    RetryWaiting();
}

// Called by reads as well as writes, so waiting changes reach the file without a timer. A
// read-only session never retries. With nothing waiting, a locked or full state stays until the
// next change is queued and written.
void PrefsDatabase::RetryWaiting()
{
    if (waitingWrites() == 0 || state_ == State::ReadOnly || state_ == State::MemoryOnly) return;
    const auto now = std::chrono::steady_clock::now();
    if (now < nextRetry_) return;
    // Set before the attempt, so failures are spaced out too; each attempt may block for the busy
    // timeout.
    nextRetry_ = now + std::chrono::duration_cast<std::chrono::steady_clock::duration>(
                           std::chrono::duration<double>(kRetrySeconds));
    const int rc = WriteWaiting();
    if (rc == SQLITE_OK) SetState(State::Healthy, "");
}

// Everything that waits, in one transaction: all of it reaches the file or none.
int PrefsDatabase::WriteWaiting()
{
    // IMMEDIATE takes the write lock at once, so another program's lock shows up here, before any
    // change is made.
    int rc = Exec("BEGIN IMMEDIATE");
    if (rc != SQLITE_OK) return rc;
    // The full delete runs first because pending_ holds only changes made after it: DeleteAll
    // empties the map when it sets the flag.
    if (pendingDeleteAll_) rc = Step(deleteAll_) == SQLITE_DONE ? SQLITE_OK : sqlite3_errcode(db_);
    for (auto it = pending_.begin(); rc == SQLITE_OK && it != pending_.end(); ++it)
        rc = Put(it->first, it->second) == SQLITE_DONE ? SQLITE_OK : sqlite3_extended_errcode(db_);
    if (rc == SQLITE_OK) rc = Exec("COMMIT");
    if (rc != SQLITE_OK) {
        Exec("ROLLBACK");
        return rc;
    }
    // Forgotten only after the commit; on any earlier failure the changes go on waiting.
    pending_.clear();
    pendingDeleteAll_ = false;
    return SQLITE_OK;
}

std::optional<PrefsDatabase::Value> PrefsDatabase::Read(const std::string& key)
{
    RetryWaiting();
    // A waiting deletion is found here too and returns its empty value, so the old row in the file
    // is not consulted.
    if (const auto waiting = pending_.find(key); waiting != pending_.end()) return waiting->second;
    // With a full delete waiting, whatever the file still holds counts as gone.
    if (pendingDeleteAll_) return std::nullopt;
    sqlite3_bind_text(select_, 1, key.data(), static_cast<int>(key.size()), SQLITE_TRANSIENT);
    std::optional<Value> result;
    // Stepped directly instead of through Step, whose reset would discard the row before its
    // columns are read.
    const int rc = sqlite3_step(select_);
    if (rc == SQLITE_ROW) {
        switch (sqlite3_column_int(select_, 0)) {
        case kInt:
            result = sqlite3_column_int(select_, 1);
            break;
        case kFloat:
            result = static_cast<float>(sqlite3_column_double(select_, 1));
            break;
        default: {
            const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(select_, 1));
            // The byte count is passed along so that text with zero bytes inside comes back whole.
            result = std::string(text ? text : "", static_cast<std::size_t>(sqlite3_column_bytes(select_, 1)));
        }
        }
    } else if (rc != SQLITE_DONE) {
        Debug::LogError("PlayerPrefs: reading " + key + " failed: " + sqlite3_errmsg(db_));
    }
    // An unfinished SELECT would keep its read transaction open and hold back later checkpoints.
    sqlite3_reset(select_);
    sqlite3_clear_bindings(select_);
    return result;
}

void PrefsDatabase::Write(const std::string& key, const Value& value) { Store(key, value); }

bool PrefsDatabase::Has(const std::string& key) { return Read(key).has_value(); }

std::vector<std::string> PrefsDatabase::Keys()
{
    std::set<std::string> keys;
    sqlite3_stmt* all = nullptr;
    if (!pendingDeleteAll_ && db_ && sqlite3_prepare_v2(db_, "SELECT key FROM prefs", -1, &all, nullptr) == SQLITE_OK)
        while (sqlite3_step(all) == SQLITE_ROW)
            keys.emplace(reinterpret_cast<const char*>(sqlite3_column_text(all, 0)),
                         static_cast<std::size_t>(sqlite3_column_bytes(all, 0)));
    sqlite3_finalize(all);
    // Waiting changes are laid over the file's keys: with a and b in the file, b waiting to be
    // deleted and c waiting to be written, the result is a and c. The set keeps it sorted and free
    // of duplicates.
    for (const auto& [key, value] : pending_) {
        if (value)
            keys.insert(key);
        else
            keys.erase(key);
    }
    return {keys.begin(), keys.end()};
}

void PrefsDatabase::Delete(const std::string& key) { Store(key, std::nullopt); }

void PrefsDatabase::DeleteAll()
{
    if (state_ == State::Healthy || state_ == State::MemoryOnly) {
        const int rc = Step(deleteAll_);
        if (rc == SQLITE_DONE) return;
        NoteResult(rc, "deleting every key");
        if (state_ == State::Healthy) return;
    }
    // Earlier waiting changes are overtaken by the full delete; kept, they would be written after
    // it and bring keys back.
    pending_.clear();
    pendingDeleteAll_ = true;
    RetryWaiting();
}

void PrefsDatabase::Flush()
{
    // A retry time at the clock's start is already past, so this attempt skips the pause.
    nextRetry_ = {};
    RetryWaiting();
    // A checkpoint is of use only when writes reach the file; in the other states the changes are
    // waiting or live in memory.
    if (state_ != State::Healthy) return;
    if (sqlite3_wal_checkpoint_v2(db_, nullptr, SQLITE_CHECKPOINT_FULL, nullptr, nullptr) != SQLITE_OK)
        Debug::LogError("PlayerPrefs: writing " + path_ + " to disk failed: " + sqlite3_errmsg(db_));
}

} // namespace engine
