/*
 * Lets callers use either kind of text alike: `Target` looks at `useRichText` on every access, and
 * the reference it picks has to be set, as it is dereferenced unchecked.
 */
#pragma once

#include "platform/ui/text.h"

/// Writes to one of two texts.
class KZ_UIComponents_GenericText : public Component {
 public:
  void Describe(Fields& fields) override {
    fields.Add("useRichText", useRichText);
    fields.Add("richText", richText);
    fields.Add("legacyText", legacyText);
  }

  const std::string& GetContext() const { return Target().text; }
  void SetText(std::string text) { Target().text = std::move(text); }

  bool useRichText = false;
  Ref<Text> richText;
  Ref<Text> legacyText;

 private:
  Text& Target() const { return useRichText ? *richText : *legacyText; }
};
