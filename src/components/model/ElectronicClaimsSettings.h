// The installation's settings of the electronic claims file: fixed texts, the insurer password, the folder.
#pragma once

#include "ElectronicClaimsWriter.h"

#include <QString>

namespace eclaims {

/// The mailing address (setting "eclaims/mailingAddress", else the hospital's address), the document
/// address (setting "eclaims/documentUrl", default the insurer's public web address) and the insurer
/// account password (protected setting "eclaims/userPassword", kept scrambled with the installation's
/// password key; never logged or shown).
FixedTexts fixedTexts();

/// Stores the insurer account password, scrambled as the protected setting keeps it. Answers false
/// (and stores nothing) for a password that has no scrambled form.
bool setUserPassword(const QString& password);

/// The folder the files are written to: setting "eclaims/outputFolder"; without it the user's data
/// folder (QStandardPaths::AppDataLocation), which the screen makes when it is missing.
QString outputFolder();

}  // namespace eclaims
