/*
 * Pins the text rules for names and identifiers with accepted and refused inputs, and checks the
 * token helpers against a known digest and basic properties.
 */
#include "server/Validation.h"

#include <gtest/gtest.h>

#include "server/Tokens.h"

namespace {

TEST(DisplayNameRule, CountsCharactersNotBytesAndRefusesWhatIsNotPlainText) {
  struct Case {
    std::string text;
    bool valid;
  };
  // Lengths 2/3 and 25/26 pin both bounds. The malformed "ab" rows would reach three characters if
  // a bad sequence counted as one, so length alone can't explain their refusal. The last row
  // passes its size because a plain literal would stop at the NUL, leaving "ab".
  const Case cases[] = {
      {"Joe", true},
      {"Jo", false},
      {std::string(25, 'a'), true},
      {std::string(26, 'a'), false},
      {"\xC3\xBC\xC3\xBC\xC3\xBC", true},                          // three characters in six bytes
      {std::string(25 * 2, '\xC3').replace(1, 1, "\xBC"), false},  // broken sequences
      {"\xF0\x9F\x90\x84 cow", true},
      {"ab\xC0\xAF", false},          // overlong '/'
      {"ab\xED\xA0\x80", false},      // a surrogate
      {"ab\xF4\x90\x80\x80", false},  // past U+10FFFF
      {"abc\x7F", false},
      {"ab\xC2\x85", false},  // C1 control
      {"    ", false},
      {" a ", true},
      {std::string("ab\0c", 4), false},
  };
  for (const Case& c : cases) EXPECT_EQ(server::IsDisplayName(c.text), c.valid) << c.text;
}

TEST(IdentifierRule, AllowsOnlyTheSafeAlphabet) {
  EXPECT_TRUE(server::IsIdentifier("a1.B_c:d-e", 128));
  EXPECT_FALSE(server::IsIdentifier("", 128));
  EXPECT_FALSE(server::IsIdentifier("a b", 128));
  EXPECT_FALSE(server::IsIdentifier("a/b", 128));
  EXPECT_FALSE(server::IsIdentifier("a'b", 128));
  EXPECT_FALSE(server::IsIdentifier(std::string(129, 'a'), 128));
  // The colon passes IsIdentifier above, so key names follow a narrower alphabet.
  EXPECT_FALSE(server::IsKeyName("a:b", 64));
}

TEST(Tokens, AreRandomHexAndHashedOneWay) {
  const std::string a = server::RandomToken(), b = server::RandomToken();
  EXPECT_EQ(a.size(), 64u);
  EXPECT_NE(a, b);
  // A 64-character token against a limit of 64 also shows the limit is inclusive.
  EXPECT_TRUE(server::IsIdentifier(a, 64));
  // This is the standard SHA-256 digest of "abc" in lowercase hex, so adding a salt would break
  // it.
  EXPECT_EQ(server::TokenHash("abc"),
            "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad");
  EXPECT_NE(server::TokenHash(a), a);
  EXPECT_TRUE(server::SameSecret("secret", "secret"));
  EXPECT_FALSE(server::SameSecret("secret", "secreT"));
  // Catches a comparison that stops at the shorter length.
  EXPECT_FALSE(server::SameSecret("secret", "secret2"));
  EXPECT_EQ(server::NewAccountId().size(), 16u);
}

}  // namespace
