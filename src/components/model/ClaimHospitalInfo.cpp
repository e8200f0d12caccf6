// The claim store's hospital record: read from the hospital settings row, address parts from the address text.
#include "ClaimHospitalInfo.h"

#include "Connection.h"
#include "SettingsData.h"

#include <QRegularExpression>

namespace comp {

const ClaimHospitalRecord::Texts& ClaimHospitalRecord::load() const {
    if (loaded_) return texts_;
    const std::optional<database::settings::HospitalTexts> h = database::settings::hospitalTexts(db::shared());
    // Set only after the query returns, so an exception leaves the next call to try again; a
    // missing row counts as loaded and gives empty texts.
    loaded_ = true;
    if (h) texts_ = {h->name, h->address, h->accreditation, h->beds, h->category};
    return texts_;
}

QString ClaimHospitalRecord::part(Part p) const {
    QStringList parts;
    for (const QString& s : load().address.split(QLatin1Char(','))) {
        if (!s.trimmed().isEmpty()) parts << s.trimmed();
    }
    QString zip;
    if (!parts.isEmpty()) {
        static const QRegularExpression trailingZip(QStringLiteral("\\s*\\b(\\d{4})$"));
        const QRegularExpressionMatch m = trailingZip.match(parts.last());
        if (m.hasMatch()) {
            zip = m.captured(1);
            parts.last() = parts.last().left(m.capturedStart()).trimmed();
            // A zip code standing alone after the last comma leaves an empty part; dropping it
            // keeps the province last, as the cases below count from the end.
            if (parts.last().isEmpty()) parts.removeLast();
        }
    }
    const qsizetype n = parts.size();
    switch (p) {
        case Street:
            return n >= 1 ? parts[0] : QString();
        case Line2:
            return n >= 4 ? parts.mid(1, n - 3).join(QStringLiteral(", ")) : QString();
        case Municipality:
            return n >= 3 ? parts[n - 2] : n == 2 ? parts[1] : QString();
        case Province:
            return n >= 3 ? parts[n - 1] : QString();
        case ZipCode:
            return zip;
    }
    return {};
}

}  // namespace comp
