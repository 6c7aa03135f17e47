/*
 * Checks that the parser of tab-separated questions names the line it rejects, and that the
 * shipped bank is whole.
 */
#include "assets/question_table.h"

#include <set>

#include "tests/support/test_bank.h"

namespace velkaro {
namespace {

TEST(QuestionTable, AMalformedRowIsNamedByItsLine) {
  const QByteArray good = "num\tالسؤال\tج1\tج2\tج3\tb\n1\tq\tx\ty\tz\t1\n";
  for (const char* row :
       {"2\tq\tx\ty\t1", "2\tq\tx\ty\tz\t1\tpassword", "3\tq\tx\ty\tz\t1", "2\t \tx\ty\tz\t1",
        "2\tq\tx\tx\tz\t1", "2\tq\tx\ty\tz\t4", "2\t\xFF\tx\ty\tz\t1", "\n"}) {
    EXPECT_THAT([&] { ParseQuestionTable(good + row); },
                testing::ThrowsMessage<std::runtime_error>(testing::StartsWith("line 3:")))
        << row;
  }
}

TEST(QuestionTable, TheShippedBankIsCompleteBalancedAndHasNoPassword) {
  QuestionBankView view(VELKARO_BANK);
  EXPECT_EQ(view.Current()[Field::kPassword], "");

  std::set<QString> questions;
  std::map<int, int> right_choices;
  for (int number = 1; number <= kQuestionCount; ++number, view.MoveNext()) {
    questions.insert(view.Current()[Field::kQuestion]);
    // A question without a right choice makes value() throw, which fails the test.
    ++right_choices[view.Current().RightChoice().value()];
  }
  EXPECT_EQ(questions.size(), kQuestionCount);
  for (const int choice : {1, 2, 3}) EXPECT_NEAR(right_choices[choice], kQuestionCount / 3.0, 8);
}

}  // namespace
}  // namespace velkaro
