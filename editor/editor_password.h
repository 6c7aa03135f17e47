#pragma once

#include <QString>
#include <optional>

namespace velkaro {

// The stored form, "$pbkdf2-sha256$<iterations>$<salt>$<key>", with a fresh salt. Nothing if the
// system cannot supply one.
std::optional<QString> HashEditorPassword(const QString& password);

// A stored text that is not in that form is the password itself, as a host may have put it there
// with a database tool.
bool VerifyEditorPassword(const QString& typed, const QString& stored);

}  // namespace velkaro
