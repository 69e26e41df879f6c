/*
 * Turns a form's text into binary and back, expecting exactly the same text, with nesting, sets,
 * lists and escapes kept.
 */
#include "platform/vcl/FormStream.h"
#include <gtest/gtest.h>
TEST(FormStream, Smoke) {
  const char* text = "object Form1: TForm1\n  Caption = 'it''s'#13\n  CtOrd = (2, 1, 0)\n  Font.Style = [fsBold, fsItalic]\n  Ratio = 1.5\n  Data = {\n    00FF10}\n  object Button1: TButton\n    Visible = False\n  end\nend\n";
  std::string bin = ObjectTextToBinary(text);
  EXPECT_EQ(ObjectBinaryToText(bin), text);
}
