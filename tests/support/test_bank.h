#pragma once

#include <gmock/gmock.h>

#include <QFile>
#include <QTemporaryDir>

#include "common/question_bank.h"
#include "platform/database.h"

inline void PrintTo(const QString& text, std::ostream* out) {
  *out << '"' << text.toStdString() << '"';
}

namespace velkaro {

MATCHER_P(Mentions, part, "") { return arg.contains(part); }

inline QByteArray ReadFile(const QString& path) {
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

inline void WriteFile(const QString& path, const QByteArray& bytes) {
  QFile file(path);
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  file.write(bytes);
}

// Question n reads "سؤال n", and its right choice is 1 + n % 3.
inline std::vector<QuestionRecord> SampleQuestions(int count) {
  std::vector<QuestionRecord> records;
  for (int n = 1; n <= count; ++n) {
    const QString number = QString::number(n);
    records.push_back({{number, "سؤال " + number, "أ" + number, "ب" + number, "ج" + number,
                        QString::number(1 + n % 3), ""}});
  }
  return records;
}

// A program folder with a bank of sample questions in it.
class TestBank {
 public:
  explicit TestBank(int count = kQuestionCount) {
    CreateQuestionBank(Path(), SampleQuestions(count));
  }

  QDir Folder() const { return folder_.path(); }
  QString Path() const { return QuestionBankPath(Folder()); }
  QByteArray Bytes() const { return ReadFile(Path()); }

  // Runs SQL as a host's own tool would. "%1" stands for the table.
  std::vector<QStringList> Sql(QString sql, const QStringList& parameters = {}) const {
    return Database::Create(Path()).Run(sql.replace("%1", "\"جدول المسابقة\""), parameters);
  }

  QString Stored(int number, Field field) const {
    QuestionBankView view(Path());
    view.FindFirst(QString::number(number));
    return view.Current()[field];
  }

  // A header that asks for a later version of the engine to write the file. Unlike a file mode, it
  // stops root too.
  void SetReadOnly(bool read_only) const {
    QByteArray bytes = Bytes();
    bytes[18] = read_only ? 3 : 1;
    WriteFile(Path(), bytes);
  }

 private:
  QTemporaryDir folder_{QDir::temp().filePath("مسابقة 100%41 #?-XXXXXX")};
};

}  // namespace velkaro
