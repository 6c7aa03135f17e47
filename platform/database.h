#pragma once

#include <QStringList>
#include <memory>
#include <stdexcept>
#include <vector>

struct sqlite3;

namespace velkaro {

class DatabaseError : public std::runtime_error {
 public:
  enum class Cause { kMissing, kEmpty, kForeign, kDamaged, kLocked, kReadOnly, kFull, kOther };

  DatabaseError(Cause cause, const char* detail) : std::runtime_error(detail), cause_(cause) {}

  Cause Why() const { return cause_; }

 private:
  Cause cause_;
};

// A connection to an SQLite file. Every failure is a DatabaseError.
class Database {
 public:
  // Never creates the file, and changes nothing in one that it cannot use.
  static Database Open(const QString& path);
  static Database Create(const QString& path);

  // Runs one statement to its end, as one durable transaction unless a larger one is open, and
  // gives its rows. NULL reads as empty text.
  std::vector<QStringList> Run(const QString& sql, const QStringList& parameters = {});

 private:
  Database(const QString& path, int flags);

  void Check(int result) const;

  std::unique_ptr<sqlite3, int (*)(sqlite3*)> connection_;
};

}  // namespace velkaro
