/*
 * Reads and writes preferences through a short-lived SQLite connection for each call. Failures
 * inside travel as DatabaseError up to Read and Write, which log them and turn them into an empty
 * result or false. Read also decides whether later writes are allowed, so it has to run before
 * Write for that protection to work.
 */
#include "engine/platform/PrefsFile.h"

#include <filesystem>
#include <memory>
#include <stdexcept>

#include <sqlite3.h>

#include "engine/core/Files.h"
#include "engine/core/Log.h"

namespace fs = std::filesystem;

namespace {

/// How long to wait for another program, such as a backup, to let go of the file.
constexpr int kBusyMilliseconds = 500;
// The value column has no declared type, so SQLite stores integers and texts as they are bound and
// ReadAll can tell them apart.
constexpr const char* kCreateTable = "CREATE TABLE IF NOT EXISTS prefs(key TEXT PRIMARY KEY, value)";

struct DatabaseError : std::runtime_error {
    // The message and the code are copied now, because unwinding closes the connection before a
    // handler sees the error.
    explicit DatabaseError(sqlite3* database)
        : std::runtime_error(sqlite3_errmsg(database)), code(sqlite3_errcode(database)) {}

    /// The content is at fault, rather than the disk or the permissions.
    bool IsDamage() const { return code == SQLITE_CORRUPT || code == SQLITE_NOTADB || code == SQLITE_ERROR; }

    int code;
};

using Statement = std::unique_ptr<sqlite3_stmt, decltype(&sqlite3_finalize)>;

/// A connection whose failures are thrown. Closing it undoes a transaction that was not committed.
class Database {
public:
    explicit Database(const std::string& path) {
        sqlite3* handle = nullptr;
        const int result = sqlite3_open(path.c_str(), &handle);
        // SQLite usually gives a handle even when opening fails. Taking it over before the check
        // lets Check read its message and still closes it.
        m_handle.reset(handle);
        Check(result);
        sqlite3_busy_timeout(handle, kBusyMilliseconds);
    }

    int Check(int result) const {
        if (result != SQLITE_OK && result != SQLITE_ROW && result != SQLITE_DONE) throw DatabaseError(m_handle.get());
        return result;
    }

    Statement Prepare(const char* sql) const {
        sqlite3_stmt* statement = nullptr;
        Check(sqlite3_prepare_v2(m_handle.get(), sql, -1, &statement, nullptr));
        return {statement, sqlite3_finalize};
    }

    /// Whether there is a row to look at.
    bool Step(const Statement& statement) const { return Check(sqlite3_step(statement.get())) == SQLITE_ROW; }
    void Run(const char* sql) const { Step(Prepare(sql)); }

private:
    std::unique_ptr<sqlite3, decltype(&sqlite3_close)> m_handle{nullptr, sqlite3_close};
};

std::string TextOf(const Statement& row, int column) {
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(row.get(), column));
    // The byte count keeps any zero characters inside the text. A NULL column becomes an empty
    // string.
    return text ? std::string(text, sqlite3_column_bytes(row.get(), column)) : std::string();
}

int BindText(const Statement& statement, int parameter, const std::string& text) {
    // SQLITE_STATIC means that SQLite makes no copy, so the text must stay unchanged until the
    // statement has run. In WriteAll it lives in the caller's map.
    return sqlite3_bind_text64(statement.get(), parameter, text.data(), text.size(), SQLITE_STATIC, SQLITE_UTF8);
}

PrefsFile::Values ReadAll(const std::string& path) {
    const Database database(path);
    database.Run(kCreateTable);
    PrefsFile::Values values;
    for (const Statement row = database.Prepare("SELECT key, value FROM prefs"); database.Step(row);) {
        PrefsFile::Value& value = values[TextOf(row, 0)];
        if (sqlite3_column_type(row.get(), 1) == SQLITE_INTEGER) {
            value = sqlite3_column_int(row.get(), 1);
        } else {
            value = TextOf(row, 1);
        }
    }
    return values;
}

void WriteAll(const std::string& path, const PrefsFile::Values& values) {
    const Database database(path);
    // Takes the write lock at the start, so waiting for another program happens before anything is
    // changed. An exception before COMMIT closes the connection, which rolls everything back.
    database.Run("BEGIN IMMEDIATE");
    database.Run(kCreateTable);
    for (const auto& [key, value] : values) {
        // Declared inside the loop, so each statement is finalized before the commit and before
        // the connection closes.
        const Statement insert = database.Prepare("INSERT OR REPLACE INTO prefs(key, value) VALUES(?, ?)");
        const int* number = std::get_if<int>(&value);
        database.Check(BindText(insert, 1, key));
        database.Check(number ? sqlite3_bind_int(insert.get(), 2, *number)
                              : BindText(insert, 2, std::get<std::string>(value)));
        database.Step(insert);
    }
    database.Run("COMMIT");
}

}  // namespace

PrefsFile::Values PrefsFile::Read() {
    std::error_code failure;
    // Opening an absent file would create it, so that case ends here. If the check itself fails,
    // reading is still tried and reports the reason.
    if (!fs::exists(m_path, failure) && !failure) return {};
    try {
        return ReadAll(m_path);
    } catch (const DatabaseError& error) {
        const std::string aside = Files::UnusedPath(m_path + ".damaged");
        if (error.IsDamage()) fs::rename(m_path, aside, failure);
        // Writing stays allowed only if the damaged file was really moved away. A file that is
        // merely locked, for example, is not damage: it stays in place and Write refuses to touch
        // it.
        m_isUnread = !error.IsDamage() || failure;
        Log::Error("{} cannot be read ({}); {}", m_path, error.what(),
                   m_isUnread ? "it is left alone, and nothing will be saved" : "it is kept as " + aside);
        return {};
    }
}

bool PrefsFile::Write(const Values& values) const {
    if (m_isUnread) {
        Log::Error("{} was not saved, because it could not be read", m_path);
        return false;
    }
    std::error_code ignored;
    // SQLite creates the file but not its folder. A failure here shows up when the database is
    // opened.
    fs::create_directories(fs::path(m_path).parent_path(), ignored);
    try {
        WriteAll(m_path, values);
        return true;
    } catch (const DatabaseError& error) {
        Log::Error("{} was not saved: {}", m_path, error.what());
        return false;
    }
}
