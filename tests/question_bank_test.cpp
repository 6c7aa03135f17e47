/*
 * Opens scratch banks through QuestionBankView and compares what it shows and stores with what the
 * SQLite file holds. Many tests change the file behind an open view with bank.Sql, to see which
 * version wins and which record is hit. The view holds edits in memory and writes them when it
 * moves to another record or when WriteBack is called, so the order of edits, moves and outside
 * changes is the point of each case.
 */
#include "common/question_bank.h"

#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <thread>

#include "tests/support/test_bank.h"

namespace velkaro {
namespace {

using testing::AllOf;
using testing::ElementsAre;

// Catches BankError alone; another exception escapes and fails the test. Without a failure it
// returns a text that the matchers reject and print.
QString FailureOf(const std::function<void()>& steps) {
  try {
    steps();
  } catch (const BankError& error) {
    return error.what();
  }
  return "no failure";
}

TEST(QuestionBank, ReadsABankMadeWithAnotherTool) {
  const TestBank bank;
  bank.Sql("DROP TABLE %1");
  bank.Sql("CREATE TABLE %1 (c, B, ج3, ج2, ج1, السؤال, num)");
  bank.Sql("CREATE INDEX by_number ON %1 (num)");
  // Numbers are matched as text, so a search for 7 passes over '07' and finds the third row. The
  // right choice is read as a number: '02' gives 2, while 'x' gives none.
  bank.Sql(
      "INSERT INTO %1 (num, السؤال, b) VALUES (9, 'first', 2), ('07', 'second', NULL), "
      "('7', 'third', '02'), (9, 'fourth', 'x')");

  QuestionBankView view(bank.Path());
  EXPECT_THAT(view.Current().texts, ElementsAre("9", "first", "", "", "", "2", ""));
  view.FindFirst("7");
  EXPECT_EQ(view.Current()[Field::kQuestion], "third");
  EXPECT_EQ(view.Current().RightChoice(), 2);
  view.FindFirst("' OR ''='");
  view.FindNext("7");
  EXPECT_EQ(view.Current()[Field::kQuestion], "third");
  view.FindNext("9");
  EXPECT_EQ(view.Current()[Field::kQuestion], "fourth");
  EXPECT_EQ(view.Current().RightChoice(), std::nullopt);
}

TEST(QuestionBank, SaysWhatIsWrongWithABankAndLeavesItAlone) {
  using Bank = const TestBank&;
  const std::vector<std::pair<const char*, std::function<void(Bank)>>> cases{
      {"غير موجود في مجلد", [](Bank b) { QFile::remove(b.Path()); }},
      {"فارغ", [](Bank b) { WriteFile(b.Path(), {}); }},
      {"تالف", [](Bank b) { WriteFile(b.Path(), b.Bytes().left(8192)); }},
      {"تالف", [](Bank b) { WriteFile(b.Path(), b.Bytes().chopped(10)); }},
      {"صيغة", [](Bank b) { WriteFile(b.Path(), QByteArray(4096, 'x')); }},
      {"جدول المسابقة", [](Bank b) { b.Sql("ALTER TABLE %1 RENAME TO other"); }},
      {"ج2", [](Bank b) { b.Sql("ALTER TABLE %1 DROP COLUMN ج2"); }},
      {"أي سؤال", [](Bank b) { b.Sql("DELETE FROM %1"); }},
  };
  for (const auto& [cause, spoil] : cases) {
    const TestBank bank;
    spoil(bank);
    // Taken after the damage and before the opening, so a difference can only come from the view,
    // such as a missing file created anew or a journal left behind.
    const QByteArray bytes = bank.Bytes();
    const QStringList files = bank.Folder().entryList();

    EXPECT_THAT(FailureOf([&] { QuestionBankView view(bank.Path()); }),
                AllOf(Mentions("orvalisk.mdb"), Mentions(cause)));
    EXPECT_TRUE(bank.Bytes() == bytes) << cause;
    EXPECT_EQ(bank.Folder().entryList(), files) << cause;
  }
}

TEST(QuestionBank, WritesOnlyTheFieldsThatChanged) {
  const TestBank bank;
  const QString awkward = "'); DROP TABLE x; -- \"<b>\" %1\n\r\n" + QString(100'000, u'ع');
  QuestionBankView view(bank.Path());
  bank.Sql("UPDATE %1 SET ج1 = 'changed elsewhere'");

  view.SetField(Field::kQuestion, awkward);
  // Ends at the value that was loaded, so it is no change. Writing it anyway would overwrite the
  // text set from outside.
  view.SetField(Field::kChoice1, "typed, then put back");
  view.SetField(Field::kChoice1, "أ1");
  view.MoveNext();
  // MoveNext has written the question and gone on to record 2; after Refresh the first record is
  // expected to be current again.
  view.Refresh();

  EXPECT_TRUE(view.Current()[Field::kQuestion] == awkward);
  EXPECT_EQ(view.Current()[Field::kChoice1], "changed elsewhere");
  EXPECT_EQ(bank.Stored(2, Field::kQuestion), "سؤال 2");
  EXPECT_THAT(bank.Folder().entryList(QDir::Files), ElementsAre("orvalisk.mdb"));
}

TEST(QuestionBank, KeepsAChangeUntilItIsWritten) {
  const TestBank bank;
  QuestionBankView view(bank.Path());
  view.SetField(Field::kQuestion, "new");
  {
    // The lock lasts until the end of this block. The failed move must stay on record 1 and keep
    // the edit, which the next MoveNext then stores.
    Database other = Database::Open(bank.Path());
    other.Run("BEGIN EXCLUSIVE");
    EXPECT_THAT(FailureOf([&] { view.MoveNext(); }), Mentions("برنامج آخر"));
  }
  EXPECT_EQ(view.Current()[Field::kNumber], "1");
  view.MoveNext();
  EXPECT_EQ(bank.Stored(1, Field::kQuestion), "new");

  bank.Sql("DELETE FROM %1 WHERE num = '2'");
  view.SetField(Field::kQuestion, "nowhere to go");
  EXPECT_THAT(FailureOf([&] { view.WriteBack(); }), Mentions("تعذر حفظ"));
}

TEST(QuestionBank, AChangeFindsItsRecordAmongTwinsAndAfterRenumbering) {
  const TestBank bank(4);
  bank.Sql("UPDATE %1 SET num = '3' WHERE num = '4'");
  QuestionBankView view(bank.Path());
  view.MoveLast();
  view.SetField(Field::kQuestion, "twin");
  view.FindFirst("2");
  view.SetField(Field::kQuestion, "moved");
  bank.Sql("DELETE FROM %1 WHERE num = '1'");
  // VACUUM may renumber rows: with the first one gone, row 2 can become row 1, and a change aimed
  // at the old row 2 would land on question 3.
  bank.Sql("VACUUM");
  view.WriteBack();
  EXPECT_THAT(bank.Sql("SELECT السؤال FROM %1"),
              ElementsAre(QStringList{"moved"}, QStringList{"سؤال 3"}, QStringList{"twin"}));
}

TEST(QuestionBank, KilledWhileWritingLeavesAWholeRecord) {
  constexpr std::array kFields{Field::kQuestion, Field::kChoice1, Field::kChoice2, Field::kChoice3};
  const TestBank bank(3);
  const QString journal = bank.Path() + "-journal";
  const auto write = [&](int version) {
    QuestionBankView view(bank.Path());
    for (const Field field : kFields)
      view.SetField(field, QString::number(version).repeated(50'000));
    view.WriteBack();
  };
  write(0);

  for (int interrupted = 0, attempt = 0; interrupted < 20; ++attempt) {
    ASSERT_LT(attempt, 2000) << "never caught in the middle of a write";
    const pid_t writer = fork();
    if (writer == 0) {
      for (int version = 1;; ++version) write(version % 10);
    }
    // A journal that was never completed may be left from the last round, so this is only a start.
    while (!QFile::exists(journal)) std::this_thread::yield();
    // Moves the kill through the write in steps of 370 microseconds, starting over below 20,000:
    // attempt 54 waits 19,980 and attempt 55 waits 350.
    std::this_thread::sleep_for(std::chrono::microseconds(attempt * 370 % 20'000));
    kill(writer, SIGKILL);
    waitpid(writer, nullptr, 0);
    if (QFile::exists(journal)) ++interrupted;

    // Opening the bank rolls back a half-finished write. All four fields must then repeat the same
    // digit, be it the old or the new one.
    const QuestionRecord record = QuestionBankView(bank.Path()).Current();
    const QString whole(50'000, record[Field::kQuestion].front());
    for (const Field field : kFields) ASSERT_TRUE(record[field] == whole) << "attempt " << attempt;
  }
}

}  // namespace
}  // namespace velkaro
