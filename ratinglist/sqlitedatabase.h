#pragma once

// A thin owner of an SQLite connection and its prepared statements. Values always travel as
// bound parameters; SQL text is only ever the program's own.

#include <QString>
#include <cstdint>
#include <optional>
#include <string_view>

struct sqlite3;
struct sqlite3_stmt;

namespace zul::ratinglist {

class SqliteStatement {
public:
    SqliteStatement() = default;
    SqliteStatement(sqlite3 *db, const char *sql);
    ~SqliteStatement();
    SqliteStatement(SqliteStatement &&other) noexcept;
    SqliteStatement &operator=(SqliteStatement &&other) noexcept;
    SqliteStatement(const SqliteStatement &) = delete;
    SqliteStatement &operator=(const SqliteStatement &) = delete;

    bool isValid() const { return m_statement != nullptr; }

    void bind(int index, std::int64_t value);
    void bindOptional(int index, int value, bool present);
    // Bound without a copy: the text must outlive step().
    void bindText(int index, std::string_view text);
    void bindNull(int index);
    // Text bound as it is, an empty one as empty text rather than as no value.
    void bindString(int index, std::string_view text);

    // SQLITE_ROW, SQLITE_DONE or an error code.
    int step();
    void reset();

    std::int64_t integer(int column) const;
    std::optional<int> optionalInt(int column) const;
    std::optional<std::int64_t> optionalInteger(int column) const;
    QString text(int column) const;
    // The column's bytes, valid until the next step.
    std::string_view view(int column) const;

private:
    sqlite3_stmt *m_statement = nullptr;
};

class SqliteDatabase {
public:
    SqliteDatabase() = default;
    ~SqliteDatabase();
    SqliteDatabase(const SqliteDatabase &) = delete;
    SqliteDatabase &operator=(const SqliteDatabase &) = delete;

    // Opens read-only or read-write (creating the file).
    bool open(const QString &path, bool writable);
    void close();
    bool isOpen() const { return m_db != nullptr; }

    bool exec(const char *sql);
    SqliteStatement prepare(const char *sql) const { return SqliteStatement(m_db, sql); }
    QString errorText() const;
    // The extended result code of the last call that failed, an open's included.
    int errorCode() const;
    sqlite3 *handle() const { return m_db; }

private:
    sqlite3 *m_db = nullptr;
    // Why the last open failed, as its connection is gone with it.
    int m_openCode = 0;
    QString m_openText;
};

} // namespace zul::ratinglist
