#pragma once

#include <QByteArray>
#include <vector>

#include "common/question_bank.h"

namespace velkaro {

// Reads tab-separated UTF-8: a heading, then one row for each question, numbered from 1. A row
// holds every field but the password. A malformed one is a std::runtime_error that names its line.
std::vector<QuestionRecord> ParseQuestionTable(const QByteArray& table);

}  // namespace velkaro
