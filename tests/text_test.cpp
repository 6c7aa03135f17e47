/*
 * Checks how FittedText lays text out in a box, from the bounds of its ink and the pixel size it
 * settles on. The tests cover staying inside the box, dropping blank lines at the ends, and
 * keeping full size for the real question bank.
 */
#include "platform/ui/text.h"

#include "tests/support/test_bank.h"

namespace velkaro {
namespace {

constexpr TextStyle kQuestionStyle{.font = {Face::kTimesNewRoman, 20.25, Weight::kBold},
                                   .align = Align::kCentre,
                                   .right_to_left = true,
                                   .middle = true};
constexpr Size kQuestionBox{8055, 1815};
constexpr Size kChoiceBox{6675, 795};

TEST(FittedText, AllOfAnyTextLiesInsideItsBox) {
  for (const QString& text :
       {QString("إِجٌّ أَلِفٌّ"), QString("كلام طويل جداً ").repeated(60), QString(400, u'ع'),
        QString("سطر\n").repeated(9), QString("<b>W</b> & j")}) {
    for (const Scale scale : {Scale(1), Scale(1.8)}) {
      for (const TextStyle& style :
           {kQuestionStyle, TextStyle{.font = {Face::kTraditionalArabic, 40}}}) {
        const QSize box = scale.ToPixels(kChoiceBox);
        const QRectF ink = FittedText(text, style, scale, box).Ink();
        // The margin absorbs floating-point rounding. An empty ink rectangle is never contained,
        // so drawing nothing fails too.
        EXPECT_TRUE(QRectF({}, box).adjusted(-0.01, -0.01, 0.01, 0.01).contains(ink))
            << qPrintable(text);
      }
    }
  }
}

TEST(FittedText, OnlyEmptyLinesBetweenOthersTakeRoom) {
  const auto ink = [](const QString& text) {
    return FittedText(text, kQuestionStyle, Scale(), Scale().ToPixels(kQuestionBox)).Ink();
  };
  for (const char* text : {"القاهرة\n", "\r\n \r\nالقاهرة", "القاهرة\u2028 \n "}) {
    // Whole rectangles are compared, so blank lines at either end may not shift the word either.
    EXPECT_EQ(ink(text), ink("القاهرة")) << text;
  }
  // This also proves that "\r\n" is one break: counted as two, it would make both heights equal.
  EXPECT_GT(ink("أ\n\nب").height(), ink("أ\r\nب").height());
}

TEST(FittedText, TheShippedQuestionsNeedNoShrinking) {
  const auto size = [](const QString& text, Size box) {
    return FittedText(text, kQuestionStyle, Scale(), Scale().ToPixels(box)).PixelSize();
  };
  QuestionBankView view(VELKARO_BANK);
  for (int number = 1; number <= kQuestionCount; ++number, view.MoveNext()) {
    // 20.25 points at 96 dots per inch are 20.25 * 96 / 72 = 27 pixels, so any smaller size means
    // the text was shrunk.
    EXPECT_EQ(size(view.Current()[Field::kQuestion], kQuestionBox), 27) << number;
    for (const Field choice : {Field::kChoice1, Field::kChoice2, Field::kChoice3}) {
      EXPECT_EQ(size(view.Current()[choice], kChoiceBox), 27) << number;
    }
  }
}

}  // namespace
}  // namespace velkaro
