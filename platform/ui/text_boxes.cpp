#include "platform/ui/text_boxes.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QMimeData>
#include <QRegularExpression>
#include <QScrollBar>
#include <QTextEdit>

namespace velkaro {
namespace {

QString OneLine(const QString& text) {
  static const QRegularExpression kLineBreak(R"(\v)");
  return text.split(kLineBreak, Qt::SkipEmptyParts).join(' ');
}

// Qt's own erases the selected words when there is no text to paste.
class LineEditor : public QLineEdit {
 public:
  using QLineEdit::QLineEdit;

 private:
  void keyPressEvent(QKeyEvent* key) override {
    if (!PastesNothing(key)) QLineEdit::keyPressEvent(key);
  }

  // Found by trial, since the key and the desktop decide between the two clipboards of X11.
  static bool PastesNothing(QKeyEvent* key) {
    if (!key->matches(QKeySequence::Paste)) return false;
    LineEditor trial;
    trial.QLineEdit::keyPressEvent(key);
    return trial.text().isEmpty();
  }
};

// Qt's own crashes on a paste from an empty clipboard.
class AreaEditor : public QTextEdit {
 public:
  using QTextEdit::QTextEdit;

 private:
  void insertFromMimeData(const QMimeData* source) override {
    if (!source->text().isEmpty()) QTextEdit::insertFromMimeData(source);
  }
};

}  // namespace

TextInput::TextInput(Control* container, const QString& name, Rect place, const TextBoxStyle& style)
    : Control(container, name, place), style_(style) {}

void TextInput::Embed(QWidget& editor) {
  QPalette colours = editor.palette();
  colours.setColor(QPalette::Base, ToQColor(style_.background));
  colours.setColor(QPalette::Text, ToQColor(style_.text));
  colours.setColor(QPalette::Disabled, QPalette::Text, QColor(0, 0, 0, 120));
  editor.setPalette(colours);
  editor.setAcceptDrops(false);
  setFocusProxy(&editor);
}

void TextInput::FollowScale() {
  Control::FollowScale();
  focusProxy()->setGeometry(rect());
  focusProxy()->setFont(ToQFont(style_.font, CurrentScale()));
}

TextBox::TextBox(Control* container, const QString& name, Rect place, const TextBoxStyle& style)
    : TextInput(container, name, place, style), editor_(new LineEditor(this)) {
  Embed(*editor_);
  editor_->setFrame(false);
  editor_->setAlignment(ToQtAlignment(style.align) | Qt::AlignVCenter);
  editor_->setMaxLength(style.max_length);
  editor_->setReadOnly(style.locked);
  if (style.password) editor_->setEchoMode(QLineEdit::Password);

  // A line editor guesses its direction from the first letter; only this key overrules it.
  QKeyEvent right_to_left(QEvent::KeyPress, Qt::Key_Direction_R, Qt::NoModifier);
  static_cast<QObject*>(editor_)->event(&right_to_left);

  // Not textEdited, which stays silent when undo empties a password.
  connect(editor_, &QLineEdit::textChanged, this, &TextBox::Edited);
}

QString TextBox::Text() const { return editor_->text(); }

void TextBox::SetText(const QString& text) {
  const QSignalBlocker not_an_edit(editor_);
  editor_->setText(OneLine(text));
  editor_->setCursorPosition(0);
  last_allowed_ = Text();
}

void TextBox::Edited(const QString& typed) {
  const QString line = OneLine(typed);
  const std::optional<QString> allowed = filter ? filter(line) : line;
  if (allowed) last_allowed_ = *allowed;
  if (last_allowed_ != typed) ReplaceLastEdit(last_allowed_);
  if (allowed && on_edit) on_edit(Text());
}

// Not setText(), after which the text that a paste has replaced could not be had back by undo.
void TextBox::ReplaceLastEdit(const QString& text) {
  const QSignalBlocker not_an_edit(editor_);
  const qsizetype after_cursor = Text().size() - editor_->cursorPosition();
  editor_->undo();
  editor_->selectAll();
  editor_->insert(text);
  editor_->setCursorPosition(static_cast<int>(text.size() - after_cursor));
}

TextArea::TextArea(Control* container, const QString& name, Rect place, const TextBoxStyle& style)
    : TextInput(container, name, place, style), editor_(new AreaEditor(this)) {
  Embed(*editor_);
  editor_->setFrameShape(QFrame::NoFrame);
  editor_->setAcceptRichText(false);
  editor_->setTabChangesFocus(true);
  editor_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);

  QTextOption option = editor_->document()->defaultTextOption();
  option.setAlignment(ToQtAlignment(style.align));
  option.setTextDirection(Qt::RightToLeft);
  editor_->document()->setDefaultTextOption(option);

  connect(editor_, &QTextEdit::textChanged, this, [this] {
    if (on_edit) on_edit(Text());
  });
}

// Not toPlainText(), which would turn no-break spaces into blanks.
QString TextArea::Text() const {
  return editor_->document()
      ->toRawText()
      .replace(QChar::ParagraphSeparator, '\n')
      .replace(QChar::LineSeparator, '\n');
}

void TextArea::SetText(const QString& text) {
  const QSignalBlocker not_an_edit(editor_);
  editor_->setPlainText(text);
}

void TextArea::FollowScale() {
  const QSignalBlocker not_an_edit(editor_);
  TextInput::FollowScale();
  editor_->verticalScrollBar()->setFixedWidth(LineWidth(15));
}

}  // namespace velkaro
