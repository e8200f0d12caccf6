// Zip-code records.
#include "ZipCodeStore.h"

#include "Connection.h"

#include <QStringList>

namespace comp {

QString ZipCodeStore::placeName(const QString& town, const QString& province) {
    QStringList parts;
    for (const QString& p : {town.trimmed(), province.trimmed()})
        if (!p.isEmpty()) parts << p;
    return parts.join(QStringLiteral(", "));
}

bool ZipCodeStore::LoadZipCode(const QString& zipCode) {
    placeName_.clear();
    const QString code = zipCode.trimmed();
    if (code.isEmpty()) return false;
    const db::Recordset rs =
        db::shared().query(QStringLiteral("SELECT Town, Province FROM Build_File.tbcoZipCode WHERE ZipCode = ?"),
                           {code}, QStringLiteral("ZipCodeLibrary.LoadZipCode"));
    if (rs.isEmpty()) return false;
    placeName_ = placeName(rs.text(QStringLiteral("Town")), rs.text(QStringLiteral("Province")));
    return true;
}

}  // namespace comp
