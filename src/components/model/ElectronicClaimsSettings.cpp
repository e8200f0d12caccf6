// Settings of the electronic claims file.
#include "ElectronicClaimsSettings.h"

#include "AppSettings.h"
#include "EncryptDecrypt.h"
#include "Globals.h"

#include <QStandardPaths>

namespace eclaims {

namespace {
const QString kMailingAddress = QStringLiteral("eclaims/mailingAddress");
const QString kDocumentUrl = QStringLiteral("eclaims/documentUrl");
const QString kUserPassword = QStringLiteral("eclaims/userPassword");
const QString kOutputFolder = QStringLiteral("eclaims/outputFolder");
}  // namespace

FixedTexts fixedTexts() {
    QSettings& s = appSettings();
    FixedTexts t;
    t.mailingAddress = s.value(kMailingAddress, g().HospitalAddress).toString();
    t.documentUrl = s.value(kDocumentUrl, QStringLiteral("http://www.philhealth.gov.ph")).toString();
    const QString scrambled = s.value(kUserPassword).toString();
    if (!scrambled.isEmpty()) t.userPassword = EncryptDecrypt(QStringLiteral("D"), passwords::key(), scrambled);
    return t;
}

bool setUserPassword(const QString& password) {
    const QString scrambled = passwords::scramble(password);
    if (scrambled.isNull()) return false;
    appSettings().setValue(kUserPassword, scrambled);
    appSettings().sync();
    return true;
}

QString outputFolder() {
    const QString set = appSettings().value(kOutputFolder).toString().trimmed();
    if (!set.isEmpty()) return set;
    // the user's own data folder: never the program's folder, which holds the program (and, for a
    // checkout, its sources) and which other users of the workstation share
    return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
}

}  // namespace eclaims
