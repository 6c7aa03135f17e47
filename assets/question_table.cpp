/*
 * Turns the table into question records, checking each row as it goes and throwing at the first
 * fault, so a caller gets either the whole table or nothing.
 */
#include "assets/question_table.h"

#include <QSet>
#include <QStringList>
#include <algorithm>
#include <stdexcept>

namespace velkaro {

std::vector<QuestionRecord> ParseQuestionTable(const QByteArray& table) {
  const QStringList heading(kFieldNames.begin(), kFieldNames.end() - 1);
  // One final newline is dropped, since it would otherwise yield an empty last row; a further
  // blank line is refused.
  const QByteArrayList lines = (table.endsWith('\n') ? table.chopped(1) : table).split('\n');

  std::vector<QuestionRecord> records;
  for (qsizetype row = 0; row < lines.size(); ++row) {
    const auto require = [row](bool holds, const char* complaint) {
      if (!holds) throw std::runtime_error("line " + std::to_string(row + 1) + ": " + complaint);
    };
    // Checked before decoding, which would quietly replace bad bytes.
    require(lines[row].isValidUtf8(), "not UTF-8");
    const QStringList cells = QString::fromUtf8(lines[row]).split('\t');
    if (row == 0) {
      require(cells == heading, "not the heading");
      continue;
    }
    // Must precede the copy below, which trusts the count to fit.
    require(cells.size() == heading.size(), "not six fields");
    require(
        std::ranges::none_of(cells, [](const QString& text) { return text.trimmed().isEmpty(); }),
        "an empty field");

    QuestionRecord& record = records.emplace_back();
    std::ranges::copy(cells, record.texts.begin());
    const QSet choices{record[Field::kChoice1], record[Field::kChoice2], record[Field::kChoice3]};
    // The heading is row 0, so row 1 must hold exactly "1"; "01" is refused.
    require(record[Field::kNumber] == QString::number(row), "numbered out of order");
    require(choices.size() == 3, "the same choice twice");
    require(record.RightChoice().has_value(), "the right choice is not 1, 2 or 3");
  }
  return records;
}

}  // namespace velkaro
