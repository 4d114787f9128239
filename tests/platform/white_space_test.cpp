// Removing white space from UTF-8 text: every white-space character of Unicode goes, whatever
// only looks like one or is not whole stays byte for byte.
#include <gtest/gtest.h>

#include <string>

#include "platform/core/text.h"

namespace {

using platform::text::removeWhitespace;

TEST(WhiteSpace, EveryUnicodeSpaceIsRemoved) {
  const char* const spaces[] = {
      "\t", "\n", "\v", "\f", "\r", " ",
      "\xC2\xA0",                                          // no-break space
      "\xE1\x9A\x80",                                      // ogham space mark
      "\xE2\x80\x80", "\xE2\x80\x85", "\xE2\x80\x8A",      // en quad, four-per-em, hair space
      "\xE2\x80\xA8", "\xE2\x80\xA9",                      // line and paragraph separators
      "\xE2\x80\xAF", "\xE2\x81\x9F", "\xE3\x80\x80",      // narrow, medium mathematical, ideographic
      "\xEF\xBB\xBF",                                      // zero-width no-break space, the byte-order mark
  };
  for (const char* space : spaces) {
    SCOPED_TRACE(::testing::PrintToString(std::string(space)));
    EXPECT_EQ(removeWhitespace(std::string(space) + "PUZ" + space + space + "ZLE=1" + space), "PUZZLE=1");
  }
}

TEST(WhiteSpace, WhatIsNotWhiteSpaceStays) {
  const std::string kept[] = {
      "\xC2\x85",                 // next line: a line break to some, not white space to \s
      "\xE2\x80\x8B",             // zero-width space, a format character
      "\xC2\xA1", "\xE2\x80\x8C", "\xE3\x80\x81",  // neighbours of spaces
      "\xA0", "\xE2\x80", "\xBB\xBF", "\xEF\xBB",  // pieces of spaces, not whole
      "\xEF\xBF\xBB", "\xE2\x81\x9E",
  };
  for (const std::string& bytes : kept) {
    SCOPED_TRACE(::testing::PrintToString(bytes));
    EXPECT_EQ(removeWhitespace("a" + bytes + "b"), "a" + bytes + "b");
  }
}

// Pieces of a space that meet once the space between them is gone are a space too.
TEST(WhiteSpace, NoWhiteSpaceIsLeftWherePiecesMeet) {
  const std::pair<std::string, std::string> cases[] = {
      {"\xEF \xBB\xBF" "1", "1"},
      {"\xEF\xBB\n\xBF" "1", "1"},
      {"\xE3\t\x80\xE2\x80\x83\x80" "1", "1"},
      {"\xEF\xBB\xEF\xBB\xBF\xBF" "1", "1"},
      {"\xC2 \xC2 \xA0\xA0" "1", "1"},
      {"\xC2 \xA1", "\xC2\xA1"},
  };
  for (const auto& [text, left] : cases) {
    SCOPED_TRACE(::testing::PrintToString(text));
    EXPECT_EQ(removeWhitespace(text), left);
  }
}

}  // namespace
