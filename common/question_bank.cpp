/*
 * Loads the question table from a SQLite file into memory and writes edits back one record at a
 * time. Searches and moves work on the loaded rows, and the file is opened again only to write
 * changes or to refresh. SetField() gathers edits in changes_, and MoveTo() writes them before
 * position_ changes, so they belong to the record being left. Reading and writing back turn a
 * DatabaseError into a BankError with a message for the host.
 */
#include "common/question_bank.h"

#include <algorithm>

#include "platform/database.h"

namespace velkaro {
namespace {

constexpr const char* kFileName = "orvalisk.mdb";
constexpr const char* kTable = "جدول المسابقة";

QString Quoted(const QString& name) { return '"' + name + '"'; }

// The pattern once for each field, with %1 standing for its name.
QString ForEachField(const QString& pattern) {
  // A pattern without %1 is simply repeated: "?" becomes seven question marks, one for each field.
  QStringList parts;
  for (const char* name : kFieldNames) parts += QString(pattern).replace("%1", Quoted(name));
  return parts.join(", ");
}

QString Explain(const DatabaseError& error) {
  using enum DatabaseError::Cause;
  switch (error.Why()) {
    case kMissing:
      return "الملف غير موجود في مجلد البرنامج.";
    case kEmpty:
      return "الملف فارغ.";
    case kForeign:
      return "صيغة الملف ليست صيغة SQLite.";
    case kDamaged:
      return "الملف تالف أو ناقص.";
    case kLocked:
      return "برنامج آخر يستخدم الملف الآن.";
    case kReadOnly:
      return "الملف أو مجلده للقراءة فقط.";
    case kFull:
      return "القرص ممتلئ.";
    case kOther:
      break;
  }
  return QString("خطأ في الوصول إلى الملف:\n") + error.what();
}

BankError CannotRead(const QString& why) {
  return BankError(QString("تعذرت قراءة ملف الأسئلة %1\n%2").arg(kFileName, why));
}

BankError CannotWrite(const QString& why) {
  return BankError(QString("تعذر حفظ التعديل في ملف الأسئلة %1\n%2").arg(kFileName, why));
}

// SQLite gives no rows for a table that does not exist, so an empty list means that the table is
// absent.
void CheckTable(Database& database) {
  QStringList columns;
  for (const QStringList& row : database.Run("SELECT name FROM pragma_table_info(?)", {kTable})) {
    columns += row;
  }
  if (columns.isEmpty()) throw CannotRead(QString("لا يوجد في الملف «%1».").arg(kTable));
  for (const char* name : kFieldNames) {
    if (!columns.contains(QString(name), Qt::CaseInsensitive)) {
      throw CannotRead(QString("الحقل «%1» غير موجود في الجدول.").arg(name));
    }
  }
}

}  // namespace

std::optional<int> QuestionRecord::RightChoice() const {
  // Compared as a number, so "2" and "2.0" both give 2, while "2.5" and an empty text, which reads
  // as 0, give nothing.
  const double number = (*this)[Field::kRightChoice].toDouble();
  for (const int choice : {1, 2, 3}) {
    if (number == choice) return choice;
  }
  return std::nullopt;
}

QString QuestionBankPath(const QDir& folder) { return folder.filePath(kFileName); }

void CreateQuestionBank(const QString& path, const std::vector<QuestionRecord>& records) {
  Database database = Database::Create(path);
  // One transaction, so a failure before COMMIT leaves no part of the table committed.
  database.Run("BEGIN");
  database.Run(QString("CREATE TABLE %1 (%2)").arg(Quoted(kTable), ForEachField("%1 TEXT")));
  const auto insert = QString("INSERT INTO %1 VALUES (%2)").arg(Quoted(kTable), ForEachField("?"));
  for (const QuestionRecord& record : records) {
    // The insert names no columns and relies on texts having the order of kFieldNames, as the new
    // table does.
    database.Run(insert, QStringList(record.texts.begin(), record.texts.end()));
  }
  database.Run("COMMIT");
}

// Read() uses path_, which is therefore declared before rows_.
QuestionBankView::QuestionBankView(QString path) : path_(std::move(path)), rows_(Read()) {}

std::vector<QuestionBankView::Row> QuestionBankView::Read() const {
  std::vector<Row> rows;
  try {
    Database database = Database::Open(path_);
    CheckTable(database);
    const auto select =
        QString("SELECT rowid, %1 FROM %2 ORDER BY rowid").arg(ForEachField("%1"), Quoted(kTable));
    for (const QStringList& values : database.Run(select)) {
      Row& row = rows.emplace_back(Row{values.front(), {}});
      // The first value is the rowid, and the seven after it fill the record in the order of
      // Field.
      std::copy(values.begin() + 1, values.end(), row.record.texts.begin());
    }
  } catch (const DatabaseError& error) {
    throw CannotRead(Explain(error));
  }
  if (rows.empty()) throw CannotRead("لا يوجد في الجدول أي سؤال.");
  return rows;
}

// The pointer leads into rows_, so it must not be kept across Refresh(), which replaces them.
const QuestionRecord* QuestionBankView::Peek(const QString& number) const {
  const std::optional<std::size_t> found = Search(number, 0);
  return found ? &rows_[*found].record : nullptr;
}

// A start past the end finds nothing, so FindNext() on the last record stays there and does not
// wrap round.
std::optional<std::size_t> QuestionBankView::Search(const QString& number, std::size_t from) const {
  for (std::size_t position = from; position < rows_.size(); ++position) {
    if (rows_[position].record[Field::kNumber] == number) return position;
  }
  return std::nullopt;
}

void QuestionBankView::SetField(Field field, const QString& text) {
  // Typing the stored text again takes the field out of the next update.
  if (text == Current()[field]) {
    DropChange(field);
  } else {
    changes_[field] = text;
  }
}

void QuestionBankView::WriteBack() {
  if (changes_.empty()) return;
  Row& row = rows_[position_];

  QStringList assignments;
  QStringList values;
  for (const auto& [field, text] : changes_) {
    assignments += Quoted(kFieldNames.at(static_cast<std::size_t>(field))) + " = ?";
    values += text;
  }
  // By its number first: another tool may have given the rows new ids since they were read.
  const auto update = QString(
                          "UPDATE %1 SET %2 WHERE rowid = (SELECT rowid FROM %1 "
                          "WHERE CAST(ifnull(num, '') AS TEXT) = ? ORDER BY rowid = ? DESC) "
                          "RETURNING rowid")
                          .arg(Quoted(kTable), assignments.join(", "));
  // These fill the last two placeholders, after the new texts. The number is the one that was
  // read, even if changes_ holds a new one. If rows 3 and 9 both have that number and the id is 9,
  // the ordering puts row 9 first and the update takes it.
  values << row.record[Field::kNumber] << row.id;
  try {
    // RETURNING gives a row for an updated record, so an empty result means that nothing matched.
    if (Database::Open(path_).Run(update, values).empty()) {
      throw CannotWrite("لم يعد هذا السؤال موجوداً في الملف.");
    }
  } catch (const DatabaseError& error) {
    throw CannotWrite(Explain(error));
  }

  // Reached only once the file has the changes. A throw above leaves both the row and changes_ as
  // they were.
  for (const auto& [field, text] : changes_) row.record[field] = text;
  changes_.clear();
}

void QuestionBankView::Refresh() {
  WriteBack();
  // If Read() throws, the old rows stay. MoveFirst() must follow, since position_ may lie beyond
  // the end of a shorter table.
  rows_ = Read();
  MoveFirst();
}

void QuestionBankView::MoveTo(std::size_t position) {
  WriteBack();
  position_ = position;
  if (on_move) on_move();
}

}  // namespace velkaro
