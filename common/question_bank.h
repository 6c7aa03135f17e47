#pragma once

#include <QDir>
#include <QString>
#include <array>
#include <functional>
#include <map>
#include <optional>
#include <stdexcept>
#include <vector>

namespace velkaro {

inline constexpr int kQuestionCount = 250;

enum class Field { kNumber, kQuestion, kChoice1, kChoice2, kChoice3, kRightChoice, kPassword };

// In the order of Field.
inline constexpr std::array kFieldNames{"num", "السؤال", "ج1", "ج2", "ج3", "b", "c"};

struct QuestionRecord {
  std::array<QString, kFieldNames.size()> texts;

  QString& operator[](Field field) { return texts.at(static_cast<std::size_t>(field)); }
  const QString& operator[](Field field) const { return texts.at(static_cast<std::size_t>(field)); }

  // 1, 2 or 3; nothing if the field does not read as one of those.
  std::optional<int> RightChoice() const;

  bool operator==(const QuestionRecord&) const = default;
};

// The bank cannot be read or written. The message is for the host: it names the file and the cause.
class BankError : public std::runtime_error {
 public:
  explicit BankError(const QString& message) : std::runtime_error(message.toStdString()) {}
};

QString QuestionBankPath(const QDir& folder);

// Makes a new bank in a file that does not exist yet.
void CreateQuestionBank(const QString& path, const std::vector<QuestionRecord>& records);

// One screen's own view of the questions, standing on one of them. It holds the file only while it
// reads or writes, so no view is ever in the way of another.
//
// Whatever may leave the current record first writes the fields that were set. If that fails it
// throws a BankError and the view is as it was, changes included.
class QuestionBankView {
 public:
  // Stands on the first record. A bank without one is a BankError, like one that cannot be read.
  explicit QuestionBankView(QString path);

  // Runs after the view has moved or been refreshed.
  std::function<void()> on_move;

  // As it is stored, without the changes that wait to be written.
  const QuestionRecord& Current() const { return rows_[position_].record; }

  // The first record with exactly that number, if any.
  const QuestionRecord* Peek(const QString& number) const;

  void SetField(Field field, const QString& text);
  void DropChange(Field field) { changes_.erase(field); }
  void WriteBack();

  void Refresh();
  void MoveFirst() { MoveTo(0); }
  void MovePrevious() { MoveTo(position_ == 0 ? 0 : position_ - 1); }
  void MoveNext() { MoveTo(std::min(position_ + 1, rows_.size() - 1)); }
  void MoveLast() { MoveTo(rows_.size() - 1); }

  // A find that matches nothing stays on the current record.
  void FindFirst(const QString& number) { MoveTo(Search(number, 0).value_or(position_)); }
  void FindNext(const QString& number) {
    MoveTo(Search(number, position_ + 1).value_or(position_));
  }

 private:
  struct Row {
    QString id;
    QuestionRecord record;
  };

  std::vector<Row> Read() const;
  std::optional<std::size_t> Search(const QString& number, std::size_t from) const;
  void MoveTo(std::size_t position);

  QString path_;
  std::vector<Row> rows_;
  std::size_t position_ = 0;
  std::map<Field, QString> changes_;
};

}  // namespace velkaro
