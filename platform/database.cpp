#include "platform/database.h"

#include <sqlite3.h>

#include <QFileInfo>

namespace velkaro {
namespace {

using Cause = DatabaseError::Cause;

// Outlasts another program's write, yet is short enough not to look like a hang.
constexpr int kPatienceMs = 1000;

Cause CauseOf(int result) {
  switch (result) {
    case SQLITE_NOTADB:
      return Cause::kForeign;
    case SQLITE_CORRUPT:
      return Cause::kDamaged;
    case SQLITE_BUSY:
    case SQLITE_LOCKED:
      return Cause::kLocked;
    case SQLITE_READONLY:
      return Cause::kReadOnly;
    case SQLITE_FULL:
      return Cause::kFull;
    default:
      return Cause::kOther;
  }
}

QStringList ReadRow(sqlite3_stmt* statement) {
  QStringList row;
  for (int column = 0; column < sqlite3_column_count(statement); ++column) {
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, column));
    row += QString::fromUtf8(text, sqlite3_column_bytes(statement, column));
  }
  return row;
}

}  // namespace

Database Database::Open(const QString& path) {
  const QFileInfo file(path);
  if (!file.exists()) throw DatabaseError(Cause::kMissing, "no such file");
  if (file.size() == 0) throw DatabaseError(Cause::kEmpty, "empty file");

  // Writable even for a reader, which may have to roll back a write that a crash cut short.
  Database database(path, SQLITE_OPEN_READWRITE);

  // SQLite would make up the missing end of a last page with zeros.
  const int page_size = database.Run("PRAGMA page_size").at(0).at(0).toInt();
  if (QFileInfo(path).size() % page_size != 0) throw DatabaseError(Cause::kDamaged, "cut short");
  return database;
}

Database Database::Create(const QString& path) {
  return {path, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE};
}

Database::Database(const QString& path, int flags) : connection_(nullptr, sqlite3_close) {
  sqlite3* connection = nullptr;
  const QByteArray absolute = QFile::encodeName(QFileInfo(path).absoluteFilePath());
  const int result = sqlite3_open_v2(absolute.constData(), &connection, flags, nullptr);
  connection_.reset(connection);
  Check(result);

  sqlite3_busy_timeout(connection, kPatienceMs);
  // Otherwise a quoted column that does not exist reads as its own name.
  sqlite3_db_config(connection, SQLITE_DBCONFIG_DQS_DML, 0, nullptr);
  Run("PRAGMA synchronous = EXTRA");
}

std::vector<QStringList> Database::Run(const QString& sql, const QStringList& parameters) {
  sqlite3_stmt* statement = nullptr;
  Check(sqlite3_prepare_v2(connection_.get(), sql.toUtf8().constData(), -1, &statement, nullptr));
  const std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)> owner(statement, sqlite3_finalize);

  int index = 0;
  for (const QString& parameter : parameters) {
    const QByteArray text = parameter.toUtf8();
    Check(sqlite3_bind_text64(statement, ++index, text.constData(),
                              static_cast<sqlite3_uint64>(text.size()), SQLITE_TRANSIENT,
                              SQLITE_UTF8));
  }

  std::vector<QStringList> rows;
  int result = SQLITE_OK;
  while ((result = sqlite3_step(statement)) == SQLITE_ROW) rows.push_back(ReadRow(statement));
  Check(result);
  return rows;
}

void Database::Check(int result) const {
  if (result == SQLITE_OK || result == SQLITE_DONE) return;
  throw DatabaseError(CauseOf(result), sqlite3_errmsg(connection_.get()));
}

}  // namespace velkaro
