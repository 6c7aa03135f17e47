/*
 * Checks how a typed password is compared with a stored one, and how a new one is stored. A stored
 * text of the exact form $pbkdf2-sha256$count$salt$key is treated as a hash, and other text as the
 * password itself. The last test takes a fresh hash there and back.
 */
#include "editor/editor_password.h"

#include "tests/support/test_bank.h"

namespace velkaro {
namespace {

// Made with Python's hashlib.
constexpr const char* kArabicHash =
    "$pbkdf2-sha256$600000$8PHy8/T19vf4+fr7/P3+/w$7X/Vxeoktn91t4qVkeSwWu5HEIPCFYBRIioEUA1ZOwc";
// New hashes use 600000 rounds, so 1000 here proves that the count is read from the stored text.
constexpr const char* kSecretHash =
    "$pbkdf2-sha256$1000$8PHy8/T19vf4+fr7/P3+/w$k6hkDfSd9lkCHZSavmMZDTEFPYWwLAMtV/JQiivUHQ8";

TEST(EditorPassword, MatchesOnlyThePasswordThatWasStored) {
  const std::vector<std::tuple<QString, QString, bool>> cases{
      {"سرّ 12", kArabicHash, true},
      {"Secret", kSecretHash, true},
      {"Secret", QString(kSecretHash).replace("$1000", "$001000"), true},
      {"secret", kSecretHash, false},
      {"Secret ", kSecretHash, false},
      {"Secret", QString(kSecretHash).replace("UHQ8", "UHQ4"), false},  // The key's last byte.
      {kSecretHash, kSecretHash, false},
      {"", "", true},
      {" ", "", false},
      {"Plain", "Plain", true},
      {"plain", "Plain", false},
  };
  for (const auto& [typed, stored, matches] : cases) {
    EXPECT_EQ(VerifyEditorPassword(typed, stored), matches) << qPrintable(typed + " / " + stored);
  }
}

TEST(EditorPassword, ANearMissOfTheStoredFormIsComparedAsTyped) {
  const auto with = [](const char* from, const char* to) {
    return QString(kSecretHash).replace(from, to);
  };
  const QString hash = kSecretHash;
  // 4294968296 is 2^32 + 1000, which would pass for 1000 if cut to 32 bits. Each text has to match
  // itself as a plain password, while Secret must not match it.
  for (const QString& stored :
       {with("$1000", "$0"), with("$1000", "$10000001"), with("$1000", "$+1000"),
        with("$1000", "$"), with("$1000", "$4294968296"), with("sha256", "sha512"),
        with("1000$8", "1000$"), with("1000$8", "1000$!"), hash.chopped(1), hash + "$", hash + "\n",
        "x" + hash}) {
    EXPECT_TRUE(VerifyEditorPassword(stored, stored)) << qPrintable(stored);
    EXPECT_FALSE(VerifyEditorPassword("Secret", stored)) << qPrintable(stored);
  }
}

TEST(EditorPassword, IsStoredWithAFreshSalt) {
  const QString stored = HashEditorPassword("سر").value();
  EXPECT_TRUE(stored.startsWith("$pbkdf2-sha256$600000$"));
  // 15 characters of prefix, 6 of count, 22 of salt and 43 of key, with 2 dollar signs between
  // them.
  EXPECT_EQ(stored.size(), 88);
  EXPECT_TRUE(VerifyEditorPassword("سر", stored));
  EXPECT_NE(HashEditorPassword("سر"), stored);
}

}  // namespace
}  // namespace velkaro
