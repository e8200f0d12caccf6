// Procedures of the master files: the case-rate terms, the relative value scale tree and search, and the
// lists of previous confinements with their benefit days.
// Tables: Medicare.tbmed_CaseRateTerms, tbMedRVS, tbMedRVSClass, tbMedActual, tbMedForm1,
// Patient_Data.tbPatient.
#include "Connection.h"
#include "Formats.h"
#include "Procedures.h"
#include "Registration.h"

#include <QHash>

namespace database::procedures {

namespace {

using db::Connection;
using db::ProcArgs;
using db::Recordset;

/// The words of a term's `Terms` number.
QString termWord(int terms) {
    switch (terms) {
        case 1:
            return QStringLiteral("Above");
        case 2:
            return QStringLiteral("Below");
        case 3:
            return QStringLiteral("Only");
        case 4:
            return QStringLiteral("All");
        default:
            return QString();
    }
}

/// A whole number shown in a list: empty for 0 (an age of a term "All", hours never given).
QString wholeOrEmpty(const QVariant& v) {
    const int n = Recordset::toText(v).toInt();
    return n == 0 ? QString() : QString::number(n);
}

// The terms of a case-rate code by number: No, Age, Terms (its word), Hours, Status ("Active" or
// "Inactive"). The case type is accepted and not used: the terms belong to the code alone.
Recordset Medic_LoadCaseRateTerms(Connection& c, const ProcArgs& a) {
    const Recordset rs =
        c.query(QStringLiteral("SELECT TermNum, Age, Terms, Hours, Status FROM Medicare.tbmed_CaseRateTerms "
                               "WHERE CRcode = ? ORDER BY TermNum"),
                {a.text(0).trimmed()}, QStringLiteral("Medic_LoadCaseRateTerms"));
    Recordset out({QStringLiteral("No"), QStringLiteral("Age"), QStringLiteral("Terms"), QStringLiteral("Hours"),
                   QStringLiteral("Status")});
    for (int i = 0; i < rs.rowCount(); ++i)
        out.appendRow({Recordset::toText(rs.at(i, 0)), wholeOrEmpty(rs.at(i, 1)),
                       termWord(Recordset::toText(rs.at(i, 2)).toInt()), wholeOrEmpty(rs.at(i, 3)),
                       Recordset::toFlag(rs.at(i, 4)) ? QStringLiteral("Active") : QStringLiteral("Inactive")});
    return out;
}

// One term of a code by its number: Age, hours, Terms, StatusTerms, No (0 for a missing age or hours).
Recordset Medic_LoadCaseRateTermInfo(Connection& c, const ProcArgs& a) {
    return c.query(
        QStringLiteral("SELECT COALESCE(Age, 0) AS Age, COALESCE(Hours, 0) AS hours, COALESCE(Terms, 0) AS Terms, "
                       "COALESCE(Status, 0) AS StatusTerms, TermNum AS No FROM Medicare.tbmed_CaseRateTerms "
                       "WHERE CRcode = ? AND TermNum = ?"),
        {a.text(0).trimmed(), a.integer(2)}, QStringLiteral("Medic_LoadCaseRateTermInfo"));
}

// The relative value scale as a tree. Level 1: the classifications (keys beginning with "_"), each
// after its parent; level 2: the codes, once under the classification of their own row and once
// under each further classification of tbMedRVSClass, by code and then by classification.
Recordset Med_ListRVSTree(Connection& c, const ProcArgs& a) {
    const QString caller = QStringLiteral("Med_ListRVSTree");
    if (a.integer(0) == 2)
        return c.query(
            QStringLiteral(
                "SELECT Parent_Key, Node_Key, Description FROM ("
                "SELECT Parent_Key, Node_Key, Description FROM Medicare.tbMedRVS WHERE SUBSTR(Node_Key, 1, 1) <> '_' "
                "UNION ALL SELECT l.Parent_Key, l.Node_Key, r.Description FROM Medicare.tbMedRVSClass l "
                "JOIN Medicare.tbMedRVS r ON r.Node_Key = l.Node_Key WHERE l.Parent_Key <> COALESCE(r.Parent_Key, '')"
                ") t ORDER BY ") +
                c.dialect().codePointOrder(QStringLiteral("Node_Key")) + QStringLiteral(", ") +
                c.dialect().codePointOrder(QStringLiteral("Parent_Key")),
            {}, caller);
    const Recordset rs = c.query(QStringLiteral("SELECT Parent_Key, Node_Key, Description FROM Medicare.tbMedRVS "
                                                "WHERE SUBSTR(Node_Key, 1, 1) = '_' ORDER BY ") +
                                     c.dialect().codePointOrder(QStringLiteral("Node_Key")),
                                 {}, caller);
    // parents first: a classification waits until its parent is out (the root "_0" is the tree's own)
    Recordset out(rs.columns());
    QHash<QString, bool> placed{{QStringLiteral("_0"), true}};
    QList<int> waiting;
    for (int i = 0; i < rs.rowCount(); ++i) waiting << i;
    while (!waiting.isEmpty()) {
        QList<int> still;
        for (int i : waiting) {
            const QString parent = Recordset::toText(rs.at(i, 0)).trimmed();
            if (placed.contains(parent)) {
                out.appendRow(rs.rows().at(i));
                placed.insert(Recordset::toText(rs.at(i, 1)).trimmed(), true);
            } else {
                still << i;
            }
        }
        if (still.size() == waiting.size()) break;  // parents that are nowhere: left out
        waiting = still;
    }
    return out;
}

// The entries of the scale whose code begins with the text or whose description holds it, codes and
// classifications alike, by description: the description, then the code or classification key.
// An empty text gives every entry.
Recordset Medic_ListRVS(Connection& c, const ProcArgs& a) {
    const QString text = a.text(0).trimmed();
    return c.query(
        QStringLiteral("SELECT Description, Node_Key FROM Medicare.tbMedRVS WHERE UPPER(Node_Key) LIKE UPPER(?) "
                       "OR UPPER(COALESCE(Description, '')) LIKE UPPER(?) ORDER BY ") +
            c.dialect().codePointOrder(QStringLiteral("Description")) + QStringLiteral(", Node_Key"),
        {text + QLatin1Char('%'), QLatin1Char('%') + text + QLatin1Char('%')}, QStringLiteral("Medic_ListRVS"));
}

/// The eight columns of a list of confinements: HospNum, IDNum, Confinement, Room, Drugs, Others, OR, Days.
Recordset confinementRows(const Recordset& rs) {
    Recordset out({QStringLiteral("HospNum"), QStringLiteral("IDNum"), QStringLiteral("Confinement"),
                   QStringLiteral("Room"), QStringLiteral("Drugs"), QStringLiteral("Others"), QStringLiteral("OR"),
                   QStringLiteral("Days")});
    for (int i = 0; i < rs.rowCount(); ++i) {
        const QDateTime admitted = Recordset::toDateTime(rs.at(i, 2)), discharged = Recordset::toDateTime(rs.at(i, 3));
        const qint64 days = admitted.isValid() && discharged.isValid()
                                ? std::max<qint64>(1, admitted.date().daysTo(discharged.date()))
                                : 0;
        QVariantList row{Recordset::toText(rs.at(i, 0)), Recordset::toText(rs.at(i, 1)),
                         dates::text(admitted.date()) + QStringLiteral(" - ") + dates::text(discharged.date())};
        for (int col = 4; col < 8; ++col)
            row << (rs.at(i, col).isNull() ? QString() : fmt::plain(Money::fromVariant(rs.at(i, col))));
        row << QString::number(days);
        out.appendRow(row);
    }
    return out;
}

const QString kConfinementColumns = QStringLiteral(
    "a.HospNum, a.IDNum, a.AdmDate, a.DcrDate, m.MedRoomBoard, m.MedDrug, m.MedOthers, m.MedOR FROM "
    "Patient_Data.tbPatient a "
    "LEFT JOIN Medicare.tbMedActual m ON m.IDNum = a.IDNum ");

/// The first day of the server's year.
QDateTime yearStart(Connection& c, const QString& caller) {
    return QDateTime(QDate(c.serverTime(caller).date().year(), 1, 1), QTime(0, 0));
}

// The patient's discharged confinements admitted this year, other than the claim's own, by admission:
// the eight columns of the benefit-days list. The third argument ('True' when the patient is the
// member) is accepted and not used: the patient's own confinements are the same either way.
Recordset Medic_GetBenefitsList(Connection& c, const ProcArgs& a) {
    const QString caller = QStringLiteral("Medic_GetBenefitsList");
    return confinementRows(
        c.query(QStringLiteral("SELECT ") + kConfinementColumns +
                    QStringLiteral("WHERE a.HospNum = ? AND a.IDNum <> ? AND a.AdmDate >= ? AND a.DcrDate IS NOT NULL "
                                   "ORDER BY a.AdmDate, a.IDNum"),
                {a.text(0).trimmed(), a.text(1).trimmed(), yearStart(c, caller)}, caller));
}

// The discharged confinements admitted this year that the member's other dependents (patients other
// than the given hospital number) claimed under the member's number (dashes ignored), by admission.
// The third argument is accepted and not used.
Recordset Medic_GetOtherBenefitsList(Connection& c, const ProcArgs& a) {
    const QString caller = QStringLiteral("Medic_GetOtherBenefitsList");
    const QString member = a.text(0).remove(QLatin1Char('-')).trimmed();
    if (member.isEmpty()) return confinementRows(Recordset());
    return confinementRows(
        c.query(QStringLiteral("SELECT ") + kConfinementColumns +
                    QStringLiteral("JOIN Medicare.tbMedForm1 f ON f.IDNum = a.IDNum "
                                   "WHERE REPLACE(f.MemberNumber, '-', '') = ? AND a.HospNum <> ? AND a.AdmDate >= ? "
                                   "AND a.DcrDate IS NOT NULL ORDER BY a.AdmDate, a.IDNum"),
                {member, a.text(1).trimmed(), yearStart(c, caller)}, caller));
}

}  // namespace

void registerMasterFiles(db::ProcedureRegistry& r) {
    r.add(QStringLiteral("Medic_LoadCaseRateTerms"), Medic_LoadCaseRateTerms);
    r.add(QStringLiteral("Medic_LoadCaseRateTermInfo"), Medic_LoadCaseRateTermInfo);
    r.add(QStringLiteral("Med_ListRVSTree"), Med_ListRVSTree);
    r.add(QStringLiteral("Medic_ListRVS"), Medic_ListRVS);
    r.add(QStringLiteral("Medic_GetBenefitsList"), Medic_GetBenefitsList);
    r.add(QStringLiteral("Medic_GetOtherBenefitsList"), Medic_GetOtherBenefitsList);
}

}  // namespace database::procedures
