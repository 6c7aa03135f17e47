// make_bank TABLE BANK: makes the question bank that comes with the game.

#include <QFile>
#include <cstdlib>
#include <iostream>

#include "assets/question_table.h"

int main(int argc, char** argv) {
  if (argc != 3) {
    std::cerr << "usage: make_bank TABLE BANK\n";
    return EXIT_FAILURE;
  }
  try {
    QFile table(argv[1]);
    // Text mode turns CRLF line ends into plain newlines, so no carriage return clings to the last
    // field.
    if (!table.open(QIODevice::ReadOnly | QIODevice::Text)) throw std::runtime_error("unreadable");
    const auto records = velkaro::ParseQuestionTable(table.readAll());
    // Removed only once the table has parsed, so a malformed table leaves the old bank in place.
    QFile::remove(argv[2]);
    velkaro::CreateQuestionBank(argv[2], records);
  } catch (const std::exception& error) {
    std::cerr << argv[1] << ": " << error.what() << '\n';
    return EXIT_FAILURE;
  }
  return EXIT_SUCCESS;
}
