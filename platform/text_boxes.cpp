/*
 * Wraps Qt's line and text editors as controls that follow the desktop's scale. The editor is its
 * control's child and focus proxy; FollowScale reaches it through the proxy, so Embed has to run
 * first. TextBox puts typed text through a filter and reports what was accepted, while TextArea
 * reports each change of its document. Text set by code does not reach on_edit in either.
 */
#include "platform/text_boxes.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QScrollBar>
#include <QTextEdit>

namespace velkaro {

TextInput::TextInput(Control* container, const QString& name, Rect place, const TextBoxStyle& style)
    : Control(container, name, place), style_(style) {}

void TextInput::Embed(QWidget& editor) {
  QPalette colours = editor.palette();
  colours.setColor(QPalette::Base, ToQColor(style_.background));
  colours.setColor(QPalette::Text, ToQColor(style_.text));
  // Has to follow the line above, which sets the text colour for every state, disabled included.
  colours.setColor(QPalette::Disabled, QPalette::Text, QColor(0, 0, 0, 120));
  editor.setPalette(colours);
  editor.setAcceptDrops(false);
  setFocusProxy(&editor);
}

void TextInput::FollowScale() {
  Control::FollowScale();
  // rect() has its new size only after Control::FollowScale has set the geometry.
  focusProxy()->setGeometry(rect());
  focusProxy()->setFont(ToQFont(style_.font, CurrentScale()));
}

TextBox::TextBox(Control* container, const QString& name, Rect place, const TextBoxStyle& style)
    : TextInput(container, name, place, style), editor_(new QLineEdit(this)) {
  Embed(*editor_);
  editor_->setFrame(false);
  editor_->setAlignment(ToQtAlignment(style.align) | Qt::AlignVCenter);
  editor_->setMaxLength(style.max_length);
  editor_->setReadOnly(style.locked);
  if (style.password) editor_->setEchoMode(QLineEdit::Password);

  // A line editor guesses its direction from the first letter; only this key overrules it.
  QKeyEvent right_to_left(QEvent::KeyPress, Qt::Key_Direction_R, Qt::NoModifier);
  // Called directly, since a key sent through the application would meet the desktop's event
  // filter, which turns away keys for a screen that is not active.
  static_cast<QObject*>(editor_)->event(&right_to_left);

  connect(editor_, &QLineEdit::textEdited, this, &TextBox::Edited);
}

void TextBox::SetText(const QString& text) {
  editor_->setText(text);
  editor_->setCursorPosition(0);
  // Read back from the editor, which may have cut the text: with a maximum length of 5, "abcdefg"
  // is accepted as "abcde".
  accepted_ = editor_->text();
}

// If the filter returns nothing, the box goes back to the last accepted text and on_edit is not
// called. The filter may also correct: if it makes "12" of "12a", the box shows and reports "12".
// Putting text back does not call this again, since setText does not emit textEdited.
void TextBox::Edited(const QString& typed) {
  const std::optional<QString> allowed = filter ? filter(typed) : typed;
  if (allowed) accepted_ = *allowed;
  if (accepted_ != typed) editor_->setText(accepted_);
  if (allowed && on_edit) on_edit(accepted_);
}

TextArea::TextArea(Control* container, const QString& name, Rect place, const TextBoxStyle& style)
    : TextInput(container, name, place, style), editor_(new QTextEdit(this)) {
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
  // The raw text ends paragraphs with U+2029 and breaks lines within them with U+2028; callers get
  // a newline for both.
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
  // Set before the font changes, so that nothing this does to the document is reported as an edit.
  const QSignalBlocker not_an_edit(editor_);
  TextInput::FollowScale();
  editor_->verticalScrollBar()->setFixedWidth(LineWidth(15));
}

}  // namespace velkaro
