#include "engine/storage/PrefsDatabase.h"

#include "engine/log/Debug.h"

#include <chrono>
#include <ctime>
#include <filesystem>
#include <sqlite3.h>

namespace engine {

namespace {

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

} // namespace

PrefsDatabase::PrefsDatabase(std::string path) : path_(std::move(path))
{
    if (Open()) return;
    if (Exists(path_)) {
        MoveAside();
        if (Open()) return;
    }
    Debug::LogError("PlayerPrefs: cannot open " + path_ + "; this session keeps its preferences in memory only");
    CloseHandles();
    sqlite3_open(":memory:", &db_);
    Exec(kSchema);
    Prepare();
}

PrefsDatabase::~PrefsDatabase() { CloseHandles(); }

bool PrefsDatabase::Open()
{
    CloseHandles();
    if (sqlite3_open_v2(path_.c_str(), &db_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr) != SQLITE_OK)
        return false;
    sqlite3_busy_timeout(db_, 5000);
    sqlite3_stmt* check = nullptr;
    bool healthy = sqlite3_prepare_v2(db_, "PRAGMA quick_check", -1, &check, nullptr) == SQLITE_OK &&
                   sqlite3_step(check) == SQLITE_ROW &&
                   std::string(reinterpret_cast<const char*>(sqlite3_column_text(check, 0))) == "ok";
    sqlite3_finalize(check);
    healthy =
        healthy && Exec("PRAGMA journal_mode=WAL") && Exec("PRAGMA synchronous=NORMAL") && Exec(kSchema) && Prepare();
    return healthy;
}

bool PrefsDatabase::Prepare()
{
    auto prepare = [this](const char* sql, sqlite3_stmt** statement) {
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
    Debug::LogError("PlayerPrefs: " + path_ + " could not be opened or is damaged; moved to " + aside +
                    " and starting with default preferences");
}

void PrefsDatabase::CloseHandles()
{
    for (sqlite3_stmt** statement : {&select_, &upsert_, &delete_, &deleteAll_}) {
        sqlite3_finalize(*statement);
        *statement = nullptr;
    }
    if (db_) sqlite3_close(db_);
    db_ = nullptr;
}

bool PrefsDatabase::Exec(const char* sql) { return sqlite3_exec(db_, sql, nullptr, nullptr, nullptr) == SQLITE_OK; }

void PrefsDatabase::Step(sqlite3_stmt* statement, const char* what)
{
    if (sqlite3_step(statement) != SQLITE_DONE) LogFailure(what);
    sqlite3_reset(statement);
    sqlite3_clear_bindings(statement);
}

void PrefsDatabase::LogFailure(const std::string& what)
{
    Debug::LogError("PlayerPrefs: " + what + " failed: " + sqlite3_errmsg(db_));
}

std::optional<PrefsDatabase::Value> PrefsDatabase::Read(const std::string& key)
{
    sqlite3_bind_text(select_, 1, key.data(), static_cast<int>(key.size()), SQLITE_TRANSIENT);
    std::optional<Value> result;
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
            result = std::string(text ? text : "", static_cast<std::size_t>(sqlite3_column_bytes(select_, 1)));
        }
        }
    } else if (rc != SQLITE_DONE) {
        LogFailure("reading " + key);
    }
    sqlite3_reset(select_);
    sqlite3_clear_bindings(select_);
    return result;
}

void PrefsDatabase::Write(const std::string& key, const Value& value)
{
    sqlite3_bind_text(upsert_, 1, key.data(), static_cast<int>(key.size()), SQLITE_TRANSIENT);
    sqlite3_bind_int(upsert_, 2, static_cast<int>(value.index()));
    if (const int* i = std::get_if<int>(&value))
        sqlite3_bind_int(upsert_, 3, *i);
    else if (const float* f = std::get_if<float>(&value))
        sqlite3_bind_double(upsert_, 3, *f);
    else {
        const std::string& s = std::get<std::string>(value);
        sqlite3_bind_text(upsert_, 3, s.data(), static_cast<int>(s.size()), SQLITE_TRANSIENT);
    }
    Step(upsert_, ("writing " + key).c_str());
}

bool PrefsDatabase::Has(const std::string& key) { return Read(key).has_value(); }

void PrefsDatabase::Delete(const std::string& key)
{
    sqlite3_bind_text(delete_, 1, key.data(), static_cast<int>(key.size()), SQLITE_TRANSIENT);
    Step(delete_, ("deleting " + key).c_str());
}

void PrefsDatabase::DeleteAll() { Step(deleteAll_, "deleting every key"); }

void PrefsDatabase::Flush()
{
    if (sqlite3_wal_checkpoint_v2(db_, nullptr, SQLITE_CHECKPOINT_FULL, nullptr, nullptr) != SQLITE_OK)
        LogFailure("writing to disk");
}

} // namespace engine
