/*
 * Turns an editor password into text for storage and checks a typed one against it. The text holds
 * the iteration count, the salt and the derived key, so a check can repeat the derivation with the
 * same inputs. Both directions go through DeriveKey(), which keeps the encoding, digest and key
 * length alike.
 */
#include "editor/editor_password.h"

#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/rand.h>

#include <QRegularExpression>

namespace velkaro {
namespace {

// Applies to new hashes. Stored ones carry their own count, so changing this leaves them valid.
constexpr int kIterations = 600'000;
constexpr int kMostIterations = 10'000'000;
constexpr int kSaltBytes = 16;
constexpr int kKeyBytes = 32;

struct Hash {
  int iterations;
  QByteArray salt;
  QByteArray key;
};

unsigned char* Bytes(QByteArray& array) { return reinterpret_cast<unsigned char*>(array.data()); }

QString ToBase64(const QByteArray& bytes) { return bytes.toBase64(QByteArray::OmitTrailingEquals); }

std::optional<Hash> Recognise(const QString& stored) {
  // Without padding, 22 and 43 digits of Base64 are exactly 16 and 32 bytes.
  const QRegularExpression form(
      R"(\A\$pbkdf2-sha256\$([0-9]+)\$([A-Za-z0-9+/]{22})\$([A-Za-z0-9+/]{43})\z)");
  const QRegularExpressionMatch pieces = form.match(stored);
  // A text that does not match gives an empty capture, and toInt() turns that, like a count too
  // large for an int, into 0, which the next line refuses.
  const int iterations = pieces.captured(1).toInt();
  if (iterations < 1 || iterations > kMostIterations) return std::nullopt;
  return Hash{iterations, QByteArray::fromBase64(pieces.captured(2).toLatin1()),
              QByteArray::fromBase64(pieces.captured(3).toLatin1())};
}

std::optional<QByteArray> DeriveKey(const QString& password, QByteArray salt, int iterations) {
  const QByteArray text = password.toUtf8();
  QByteArray key(kKeyBytes, 0);
  if (PKCS5_PBKDF2_HMAC(text.constData(), static_cast<int>(text.size()), Bytes(salt), kSaltBytes,
                        iterations, EVP_sha256(), kKeyBytes, Bytes(key)) != 1) {
    return std::nullopt;
  }
  return key;
}

}  // namespace

std::optional<QString> HashEditorPassword(const QString& password) {
  QByteArray salt(kSaltBytes, 0);
  // Without random bytes the salt would stay all zeros, so the caller gets nothing to store.
  if (RAND_bytes(Bytes(salt), kSaltBytes) != 1) return std::nullopt;
  const std::optional<QByteArray> key = DeriveKey(password, salt, kIterations);
  if (!key) return std::nullopt;
  return QString("$pbkdf2-sha256$%1$%2$%3").arg(kIterations).arg(ToBase64(salt), ToBase64(*key));
}

bool VerifyEditorPassword(const QString& typed, const QString& stored) {
  const std::optional<Hash> hash = Recognise(stored);
  // Text that is not in the hash form counts as the password itself.
  if (!hash) return typed == stored;
  const std::optional<QByteArray> key = DeriveKey(typed, hash->salt, hash->iterations);
  // Both keys have 32 bytes, the stored one because of the pattern in Recognise(). A failed
  // derivation counts as a wrong password.
  return key && CRYPTO_memcmp(key->constData(), hash->key.constData(), kKeyBytes) == 0;
}

}  // namespace velkaro
