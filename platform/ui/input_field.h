#pragma once
// A one-line text field. A click gives it the keyboard (it becomes the
// selected element); typed UTF-8 text goes in at the caret, cut to
// characterLimit code points (0: no limit); Backspace and Delete remove one
// whole character; Enter ends the edit, Escape ends it and puts back the text
// it had when the edit began; pressing elsewhere ends it too.
//
// The text shows in `textComponent` (a node with a text target) and the
// `placeholder` node is shown while the text is empty.

#include <string>

#include "platform/runtime/field_list.h"
#include "platform/ui/selectable.h"
#include "platform/ui/selection_events.h"
#include "platform/ui/signal.h"

namespace platform {

class ComponentRegistry;

class InputField : public Selectable,
                   public IPointerClickHandler,
                   public ISelectHandler,
                   public IDeselectHandler,
                   public ITextInputHandler {
 public:
  Ref<Node> textComponent;
  Ref<Node> placeholder;
  int characterLimit = 0;
  // Called with the text after every change.
  Signal<std::string> onValueChanged;
  // Called with the text when an edit ends.
  Signal<std::string> onEndEdit;

  const std::string& Text() const { return text_; }
  // Cut to the character limit; onValueChanged when the text changes.
  void SetText(const std::string& utf8) { Replace(utf8, true); }
  void SetTextWithoutNotify(const std::string& utf8) { Replace(utf8, false); }

  bool IsFocused() const { return focused_; }
  // Gives it the keyboard / ends the edit, as a click or Enter would.
  void ActivateInputField();
  void DeactivateInputField();
  // Where the caret is, in code points from the start.
  size_t CaretPosition() const;

  void OnPointerClick(PointerEventData& event) override;
  void OnSelect() override;
  void OnDeselect() override;
  void OnTextInput(const std::string& utf8) override;
  void OnKeyDown(InputSink::Key key) override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  friend void RegisterUiWidgetComponents(ComponentRegistry& registry);

  void Replace(const std::string& utf8, bool notify);
  void Edit(std::string text, size_t caret);
  std::string CutToLimit(std::string text) const;
  void Show();

  std::string text_;
  size_t caret_ = 0;  // byte offset, always on a code point boundary
  bool focused_ = false;
  std::string text_at_focus_;

 public:
  static constexpr auto Fields() {
    return FieldList(Selectable::Fields(), FieldOf("textComponent", &InputField::textComponent),
                     FieldOf("placeholder", &InputField::placeholder),
                     FieldOf("characterLimit", &InputField::characterLimit), FieldOf("text", &InputField::text_));
  }
};

}  // namespace platform
