// Settings of the electronic claims file.
#include "ElectronicClaimsSettings.h"

#include "AppSettings.h"
#include "EncryptDecrypt.h"
#include "Globals.h"

#include <QDir>
#include <QFileInfo>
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
    const QString program = g().AppPath.isEmpty() ? QDir::currentPath() : g().AppPath;
    if (QFileInfo(program).isWritable()) return program;
    return QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
}

}  // namespace eclaims
