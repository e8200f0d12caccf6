// The maternity care package record of a claim as data: its values, the encodings the record is stored
// in (flags, yes/no, digit strings, ";" lists, dates), the read and the stamped save. No widgets; the
// screen frmMaternity shows these.
#pragma once

#include <QDate>
#include <QDateTime>
#include <QString>
#include <QStringList>
#include <QVariantList>

#include <array>
#include <optional>

namespace maternity {

// ---- the encodings ----

/// "1" for a ticked box (or "Yes"), "0" otherwise.
QString flag(bool on);
/// One "1" or "0" per box, in index order, no separator.
QString digits(const QList<bool>& boxes);
/// The boxes of a digit string of n: position i ticked when it reads "1"; missing positions clear.
QList<bool> readDigits(const QString& text, int n);
/// The items joined by ";" (n-1 separators); each item trimmed when `trim`, a ";" inside an item
/// dropped (the list has no escape, so a typed ";" would shift the items that follow).
QString list(const QStringList& items, bool trim = true);
/// The n items of a list: the text before each ";", the last item taking whatever remains.
QStringList splitList(const QString& text, int n);
/// The empty mask of a follow-up visit date box ("MM/dd/yy" with blanks as prompt).
inline QString emptyVisitMask() { return QStringLiteral("  /  /  "); }
/// A visit date box's text as a list item: the text as it stands, the empty mask giving "".
QString visitItem(const QString& boxText);
/// A stored item as the box shows it: "" gives the empty mask.
QString visitBox(const QString& item);

// ---- the record ----

constexpr int kVisits = 11;

struct Record {
    QDate prenatalDate;
    bool vitalSigns = false, ascertain = false;
    QDate lmpDate;
    QString menarcheAge;
    QStringList obstetricHist = QStringList(6);  // G, P, (T, P, A, L)
    QList<bool> obstetricRisk = QList<bool>(9);
    QList<bool> medSurgRisk = QList<bool>(11);
    QString admDiagnosis;
    bool benefitsAvailment = false;  // "Yes" selected
    QDate expectedDeliveryDate;
    // the follow-up consultations 2nd to 12th: visit dates as their boxes show them ("MM/dd/yy")
    QStringList visitDate = QStringList(kVisits, emptyVisitMask());
    QStringList aog = QStringList(kVisits), weight = QStringList(kVisits), cr = QStringList(kVisits),
                rr = QStringList(kVisits), bp = QStringList(kVisits), temperature = QStringList(kVisits);
    QDateTime delivery;
    QString obstetricIndex, aogByLmp, deliveryManner, presentation, fetalOutcome, sex, birthWeight, apgarScore;
    QDate postpartumDate;
    QDateTime discharge;
    QList<bool> postpartumCare = QList<bool>(7);
    QStringList postpartumRemarks = QStringList(7);
    /// The stamp the record was read with; -1 when the claim had no record.
    int changeStamp = -1;
};

/// The 31 values of the save in record order (arguments 2 to 32): dates and date-and-times as values
/// (a date at midnight, the times to the second), every other item in its encoding.
QVariantList saveValues(const Record& r);

/// The claim's record (Medic_GetMaternityInfo); nullopt when it has none.
std::optional<Record> load(const QString& key);
/// Saves the record (Medic_SaveMaternity with the claim key, the 31 values, the stamp it was read with
/// and the user): one transaction; a save of another workstation since the record was read is
/// refused (DbError naming who and when). Answers the record's new stamp.
int save(const QString& key, const Record& r, const QString& user);

}  // namespace maternity
