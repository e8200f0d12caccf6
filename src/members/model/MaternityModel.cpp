// The maternity care package record as data.
#include "MaternityModel.h"

#include "Connection.h"

namespace maternity {

QString flag(bool on) { return on ? QStringLiteral("1") : QStringLiteral("0"); }

// The string is as long as the list passed in, so a Record's box lists must keep their sizes of 9,
// 11 and 7, the counts with which load reads them back.
QString digits(const QList<bool>& boxes) {
    QString out;
    for (bool on : boxes) out += on ? QLatin1Char('1') : QLatin1Char('0');
    return out;
}

// The list starts with n clear boxes and the loop stops at the shorter of n and the text, so a
// short or empty text is valid and surplus characters are ignored: "101" with n = 5 gives ticked,
// clear, ticked, clear, clear.
QList<bool> readDigits(const QString& text, int n) {
    QList<bool> out(n);
    for (int i = 0; i < n && i < text.size(); ++i) out[i] = text[i] == QLatin1Char('1');
    return out;
}

QString list(const QStringList& items, bool trim) {
    QStringList clean;
    for (QString item : items) {
        // Removed before joining because splitList finds items purely by counting separators.
        item.remove(QLatin1Char(';'));
        clean << (trim ? item.trimmed() : item);
    }
    return clean.join(QLatin1Char(';'));
}

// Gives exactly n items whatever the text holds. With n = 3, "a" gives "a", "", "" and "a;b;c;d"
// gives "a", "b", "c;d".
QStringList splitList(const QString& text, int n) {
    QStringList out;
    QString rest = text;
    for (int i = 0; i < n; ++i) {
        if (i == n - 1) {
            out << rest;
            break;
        }
        const qsizetype at = rest.indexOf(QLatin1Char(';'));
        out << (at < 0 ? rest : rest.left(at));
        rest = at < 0 ? QString() : rest.mid(at + 1);
    }
    return out;
}

// Only the exact empty mask becomes ""; a partly filled date is kept with its blanks.
QString visitItem(const QString& boxText) { return boxText == emptyVisitMask() ? QString() : boxText; }

QString visitBox(const QString& item) { return item.isEmpty() ? emptyVisitMask() : item; }

namespace {

// An invalid date becomes an empty QVariant, so an unset date is passed on as no value.
QVariant dateValue(const QDate& d) { return d.isValid() ? QVariant(QDateTime(d, QTime(0, 0))) : QVariant(); }
// Rebuilding the time from hour, minute and second drops the milliseconds: 14:05:09.730 becomes
// 14:05:09.
QVariant dateTimeValue(const QDateTime& d) {
    // to the second, as the record keeps it
    return d.isValid() ? QVariant(QDateTime(d.date(), QTime(d.time().hour(), d.time().minute(), d.time().second())))
                       : QVariant();
}

QStringList visitItems(const QStringList& boxes) {
    QStringList items;
    for (const QString& b : boxes) items << visitItem(b);
    return items;
}

}  // namespace

// The order is the contract: save passes these values by position, so an entry added, dropped or
// moved here shifts the arguments after it. Visit dates are joined untrimmed because the blanks in
// a partly filled mask hold character positions.
QVariantList saveValues(const Record& r) {
    return {dateValue(r.prenatalDate),
            flag(r.vitalSigns),
            flag(r.ascertain),
            dateValue(r.lmpDate),
            r.menarcheAge.trimmed(),
            list(r.obstetricHist),
            digits(r.obstetricRisk),
            digits(r.medSurgRisk),
            r.admDiagnosis.trimmed(),
            flag(r.benefitsAvailment),
            dateValue(r.expectedDeliveryDate),
            list(visitItems(r.visitDate), false),
            list(r.aog),
            list(r.weight),
            list(r.cr),
            list(r.rr),
            list(r.bp),
            list(r.temperature),
            dateTimeValue(r.delivery),
            r.obstetricIndex.trimmed(),
            r.aogByLmp.trimmed(),
            r.deliveryManner.trimmed(),
            r.presentation.trimmed(),
            r.fetalOutcome.trimmed(),
            r.sex.trimmed(),
            r.birthWeight.trimmed(),
            r.apgarScore.trimmed(),
            dateValue(r.postpartumDate),
            dateTimeValue(r.discharge),
            digits(r.postpartumCare),
            list(r.postpartumRemarks)};
}

std::optional<Record> load(const QString& key) {
    const db::Recordset rs = db::shared().call(QStringLiteral("Medicare..Medic_GetMaternityInfo"), {key.trimmed()});
    if (rs.isEmpty()) return std::nullopt;
    const auto text = [&rs](const char* column) { return rs.text(QLatin1String(column)).trimmed(); };
    // Items stay untrimmed, unlike the single values above, so a visit date with leading blanks
    // still fits its mask.
    const auto items = [&rs](const char* column, int n) { return splitList(rs.text(QLatin1String(column)), n); };
    Record r;
    r.prenatalDate = rs.date(QStringLiteral("PrenatalDate"));
    r.vitalSigns = text("PrenatalVitalSigns") == QLatin1String("1");
    r.ascertain = text("PrenatalAscertain") == QLatin1String("1");
    r.lmpDate = rs.date(QStringLiteral("MenstrualHistLMP"));
    r.menarcheAge = text("MenarcheAge");
    r.admDiagnosis = text("AdmDiagnosis");
    r.benefitsAvailment = text("BenefitsAvailment") == QLatin1String("1");
    r.expectedDeliveryDate = rs.date(QStringLiteral("ExpectedDeliveryDate"));
    r.delivery = rs.dateTime(QStringLiteral("DeliveryDate"));
    r.obstetricIndex = text("ObstetricIndex");
    r.aogByLmp = text("AOGbyLMP");
    r.deliveryManner = text("DeliveryManner");
    r.presentation = text("Presentation");
    r.fetalOutcome = text("FetalOutcome");
    r.sex = text("Sex");
    r.birthWeight = text("BirthWeight");
    r.apgarScore = text("APGARScore");
    r.postpartumDate = rs.date(QStringLiteral("PostpartumDate"));
    r.discharge = rs.dateTime(QStringLiteral("DCRDate"));
    r.obstetricHist = items("ObstetricHist", 6);
    r.obstetricRisk = readDigits(text("ObstetricRisk"), 9);
    r.medSurgRisk = readDigits(text("MedSurgRisk"), 11);
    // A new Record already holds eleven empty masks; without this the loop would append after them
    // and leave 22 entries.
    r.visitDate.clear();
    for (const QString& item : items("VisitDate", kVisits)) r.visitDate << visitBox(item);
    r.aog = items("AOG", kVisits);
    r.weight = items("Weight", kVisits);
    r.cr = items("CR", kVisits);
    r.rr = items("RR", kVisits);
    r.bp = items("BP", kVisits);
    r.temperature = items("Temperature", kVisits);
    r.postpartumCare = readDigits(text("PostpartumCare"), 7);
    r.postpartumRemarks = items("PospartumRemarks", 7);
    r.changeStamp = rs.integer(QStringLiteral("ChangeStamp"));
    return r;
}

// The stream operator appends the 31 values one by one, so the call gets 34 flat arguments: key,
// values, stamp, user.
int save(const QString& key, const Record& r, const QString& user) {
    QVariantList args{key};
    args << saveValues(r) << r.changeStamp << user;
    const db::Recordset rs = db::shared().call(QStringLiteral("Medicare..Medic_SaveMaternity"), args);
    // Without a returned row the new stamp is the old one plus one, so a first save, read with -1,
    // answers 0. The record itself is const here; the caller must store the answer in it before
    // saving again, or the next save sends the old stamp.
    return rs.isEmpty() ? r.changeStamp + 1 : rs.integer(QStringLiteral("ChangeStamp"));
}

}  // namespace maternity
