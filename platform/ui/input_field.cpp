/*
 * Keeps a line of UTF-8 text and a byte caret in step with the node that shows it. Typing and
 * editing keys build a changed copy and hand it to Edit, while text set from code goes through
 * Replace; both store it, refresh the display and only then notify. Activation merely selects the
 * node in the event system: focused_ is set in OnSelect, and typed text and keys are ignored until
 * then.
 */
#include "platform/ui/input_field.h"

#include "platform/ui/event_system.h"
#include "platform/ui/text_target.h"
#include "platform/ui/utf8_text.h"

namespace platform {

// The limit counts code points but resize takes bytes, so PrefixBytes converts: a limit of 2 keeps
// 3 bytes of "éab".
std::string InputField::CutToLimit(std::string text) const {
  if (characterLimit > 0) text.resize(utf8::PrefixBytes(text, static_cast<size_t>(characterLimit)));
  return text;
}

// The caret goes to the end and the display is refreshed even when the text is unchanged, but
// onValueChanged needs a real change.
void InputField::Replace(const std::string& utf8_text, bool notify) {
  const std::string cut = CutToLimit(utf8::WellFormedPrintable(utf8_text));
  caret_ = cut.size();
  if (cut == text_) {
    Show();
    return;
  }
  text_ = cut;
  Show();
  if (notify) onValueChanged.Invoke(text_);
}

// Callers have already applied the limit and chosen a caret on a code point boundary of the new
// text.
void InputField::Edit(std::string text, size_t caret) {
  caret_ = caret;
  if (text == text_) return;
  text_ = std::move(text);
  Show();
  onValueChanged.Invoke(text_);
}

void InputField::Show() {
  if (ITextTarget* target = TextTargetOf(textComponent.Get())) target->SetText(text_);
  if (Node* shown = placeholder.Get()) shown->SetActive(text_.empty());
}

size_t InputField::CaretPosition() const { return utf8::CodePointCount(std::string_view(text_).substr(0, caret_)); }

void InputField::ActivateInputField() {
  if (IsInteractable()) EventSystem::Current().SetSelected(GetNode());
}

// Clearing the selection ends the edit through OnDeselect. When another element or none is
// selected, OnDeselect is called directly and does nothing unless focused.
void InputField::DeactivateInputField() {
  EventSystem* events = EventSystem::Find();
  if (events && events->Selected() == GetNode()) {
    events->SetSelected(nullptr);
  } else {
    OnDeselect();
  }
}

void InputField::OnPointerClick(PointerEventData&) { ActivateInputField(); }

void InputField::OnSelect() {
  // A repeated select during an edit must not overwrite text_at_focus_, which Escape restores.
  if (!IsInteractable() || focused_) return;
  focused_ = true;
  text_at_focus_ = text_;
  caret_ = text_.size();
}

void InputField::OnDeselect() {
  if (!focused_) return;
  // Cleared before the call, so a listener that deactivates the field again causes no second
  // onEndEdit.
  focused_ = false;
  onEndEdit.Invoke(text_);
}

void InputField::OnTextInput(const std::string& typed) {
  if (!focused_ || !IsInteractable()) return;
  std::string clean = utf8::WellFormedPrintable(typed);
  if (characterLimit > 0) {
    const size_t used = utf8::CodePointCount(text_);
    const size_t limit = static_cast<size_t>(characterLimit);
    // The comparison keeps the unsigned subtraction from wrapping when the text is already over
    // the limit. With limit 5 and 3 used, typing "abcd" inserts "ab".
    const size_t room = used >= limit ? 0 : limit - used;
    clean.resize(utf8::PrefixBytes(clean, room));
  }
  if (clean.empty()) return;
  std::string text = text_;
  text.insert(caret_, clean);
  Edit(std::move(text), caret_ + clean.size());
}

void InputField::OnKeyDown(InputSink::Key key) {
  if (!focused_ || !IsInteractable()) return;
  using Key = InputSink::Key;
  switch (key) {
    case Key::Backspace:
      if (caret_ > 0) {
        const size_t start = utf8::PreviousBoundary(text_, caret_);
        std::string text = text_;
        text.erase(start, caret_ - start);
        Edit(std::move(text), start);
      }
      break;
    case Key::Delete:
      if (caret_ < text_.size()) {
        const size_t end = utf8::NextBoundary(text_, caret_);
        std::string text = text_;
        text.erase(caret_, end - caret_);
        Edit(std::move(text), caret_);
      }
      break;
    case Key::Left: caret_ = utf8::PreviousBoundary(text_, caret_); break;
    case Key::Right: caret_ = utf8::NextBoundary(text_, caret_); break;
    case Key::Home: caret_ = 0; break;
    case Key::End: caret_ = text_.size(); break;
    case Key::Enter: DeactivateInputField(); break;
    case Key::Escape:
      // Restored before the edit ends, so onEndEdit receives the old text.
      Edit(text_at_focus_, text_at_focus_.size());
      DeactivateInputField();
      break;
  }
}

void InputField::OnEnable() {
  Selectable::OnEnable();
  // The text field can be filled through Fields() without passing Replace, so it is cleaned and
  // cut here, with no notification.
  text_ = CutToLimit(utf8::WellFormedPrintable(text_));
  caret_ = text_.size();
  Show();
}

void InputField::OnDisable() {
  Selectable::OnDisable();
  // Hidden while editing: the edit ends without a call.
  focused_ = false;
  EventSystem* events = EventSystem::Find();
  if (events && events->Selected() == GetNode()) events->SetSelected(nullptr);
}

}  // namespace platform
