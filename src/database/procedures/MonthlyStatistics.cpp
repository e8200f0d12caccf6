// The mandatory monthly report (its statistics, stored rows and newborn counts), the monthly summary of
// activities and the transmittal quality objective.
// Tables: Medicare.tbMedStatisticsReport, Medic_NewBornMandatory, Medic_SummaryMonthlyActivities, tbmedQO,
// tbMedPatient, tbMedDiagnosis, Patient_Data.tbPatient.
//
// The statistics themselves are counted by ConfinementStatistics.h.
#include "ConfinementStatistics.h"
#include "Connection.h"
#include "DbError.h"
#include "Dialect.h"
#include "Formats.h"
#include "PersonName.h"
#include "Procedures.h"
#include "Registration.h"

namespace database::procedures {

namespace {

using db::Connection;
using db::ProcArgs;
using db::Recordset;

/// Midnight of a date argument ("mm/dd/yyyy" text or a date value).
QDateTime dayOf(const ProcArgs& a, int i) {
    const QDateTime d = a.dateTime(i);
    return d.isValid() ? QDateTime(d.date(), QTime(0, 0)) : QDateTime();
}

/// A count argument for a whole-number count column: the number's whole part. A count the column
/// cannot hold fails the statement, as the database's own conversion does, so that nothing is stored
/// in its place.
int countOf(const ProcArgs& a, int i, const QString& procedure) {
    const double v = a.number(i);
    if (!(v > -2147483649.0 && v < 2147483648.0))
        throw db::DbError(QStringLiteral("%1: the count %2 is out of range for a whole-number column.")
                              .arg(procedure, fmt::shortest(v)),
                          QString(), QStringLiteral("integer out of range"), procedure);
    return int(v);
}

using statistics::Section;

/// The period's confinements (two statements) counted for one section.
Recordset sectionOf(Connection& c, const ProcArgs& a, Section section, const QString& caller) {
    return statistics::count(statistics::dischargedBetween(c, dayOf(a, 0), dayOf(a, 1), caller), section);
}

// The ten diagnoses that most often caused the period's confinements: ICDDiagnosis, PHIC, NONPHIC.
Recordset Medic_GetCausesOfConfinement(Connection& c, const ProcArgs& a) {
    return sectionOf(c, a, Section::Causes, QStringLiteral("Medic_GetCausesOfConfinement"));
}

// The ten most frequent operations of the period: SurgicalDesc, PHIC, NONPHIC.
Recordset Medic_GetSurgicalOutput(Connection& c, const ProcArgs& a) {
    return sectionOf(c, a, Section::Surgical, QStringLiteral("Medic_GetSurgicalOutput"));
}

// The diagnoses of the period's deaths, five at most: ICDDiagnosis, PHIC, NONPHIC.
Recordset Medic_GetMortalityCensus(Connection& c, const ProcArgs& a) {
    return sectionOf(c, a, Section::Mortality, QStringLiteral("Medic_GetMortalityCensus"));
}

// The two sterilization rows, bilateral tubal ligations and vasectomies: Description, PHIC, NONPHIC.
Recordset Medic_GetSurgicalSterilization(Connection& c, const ProcArgs& a) {
    return sectionOf(c, a, Section::Sterilization, QStringLiteral("Medic_GetSurgicalSterilization"));
}

// The two obstetrical rows, all deliveries and the caesarean ones: Description, PHIC, NONPHIC.
Recordset Medic_GetObstetricalProcedures(Connection& c, const ProcArgs& a) {
    return sectionOf(c, a, Section::Obstetrical, QStringLiteral("Medic_GetObstetricalProcedures"));
}

// The diagnoses of the period's caesarean cases, five at most: Description, PHIC, NONPHIC.
Recordset Medic_GetCesarianCasesIndications(Connection& c, const ProcArgs& a) {
    return sectionOf(c, a, Section::Caesarean, QStringLiteral("Medic_GetCesarianCasesIndications"));
}

// Writes one row of a report period (start, end, letter, description, NHIP, NONNHIP, row number); a row
// of the same period, letter and number is replaced.
Recordset Medic_SaveMandatoryData(Connection& c, const ProcArgs& a) {
    c.execute(c.dialect().upsert(QStringLiteral("Medicare.tbMedStatisticsReport"),
                                 {QStringLiteral("StartDate"), QStringLiteral("EndDate"), QStringLiteral("TransType"),
                                  QStringLiteral("Description"), QStringLiteral("NHIP"), QStringLiteral("NONNHIP"),
                                  QStringLiteral("RowNum")},
                                 {QStringLiteral("StartDate"), QStringLiteral("EndDate"), QStringLiteral("TransType"),
                                  QStringLiteral("RowNum")}),
              {dayOf(a, 0), dayOf(a, 1), a.text(2), a.text(3), countOf(a, 4, QStringLiteral("Medic_SaveMandatoryData")),
               countOf(a, 5, QStringLiteral("Medic_SaveMandatoryData")), a.integer(6)},
              QStringLiteral("Medic_SaveMandatoryData"));
    return db::noRows();
}

// The rows stored for exactly the period: TransType, Description, NHIP, NONNHIP, by letter and row number.
Recordset Medic_GetMandatoryReportData(Connection& c, const ProcArgs& a) {
    return c.query(QStringLiteral("SELECT TransType, COALESCE(Description, '') AS Description, COALESCE(NHIP, 0) AS "
                                  "NHIP, COALESCE(NONNHIP, 0) AS NONNHIP FROM Medicare.tbMedStatisticsReport "
                                  "WHERE StartDate = ? AND EndDate = ? ORDER BY TransType, RowNum"),
                   {dayOf(a, 0), dayOf(a, 1)}, QStringLiteral("Medic_GetMandatoryReportData"));
}

// Stores the newborn counts (NHIP, NONNHIP) of the month of the start date, one row per month.
Recordset Medic_SaveNewbornMandatory(Connection& c, const ProcArgs& a) {
    const QDate start = dayOf(a, 0).date();
    c.execute(c.dialect().upsert(QStringLiteral("Medicare.Medic_NewBornMandatory"),
                                 {QStringLiteral("ReportMonth"), QStringLiteral("NHIP"), QStringLiteral("NONNHIP")},
                                 {QStringLiteral("ReportMonth")}),
              {QDateTime(QDate(start.year(), start.month(), 1), QTime(0, 0)),
               countOf(a, 1, QStringLiteral("Medic_SaveNewbornMandatory")),
               countOf(a, 2, QStringLiteral("Medic_SaveNewbornMandatory"))},
              QStringLiteral("Medic_SaveNewbornMandatory"));
    return db::noRows();
}

/// The figure column of a monthly-summary code ('1' to '5') and the name the reading procedure gives it.
struct SummaryFigure {
    const char* code;
    const char* column;
    const char* shown;
};
constexpr SummaryFigure kFigures[] = {{"1", "PHICBenefit", "PHICBenefit"},
                                      {"2", "NoAdmitted", "No. Admitted"},
                                      {"3", "NoDischarge", "No. Discharge"},
                                      {"4", "NoRemaining", "No. Remaining"},
                                      {"5", "NoPrevMonth", "No. PrevMonth"}};

const SummaryFigure* figureOf(const QString& code) {
    for (const SummaryFigure& f : kFigures) {
        if (code.trimmed() == QLatin1String(f.code)) return &f;
    }
    return nullptr;
}

/// The count of a figure for the month holding `day`: admissions (2), discharges with a claim (1) and
/// without (3), patients still admitted at the month's end (4) and at its beginning (5).
int monthFigure(Connection& c, const QString& code, const QDate& day, const QString& caller) {
    const QDateTime first(QDate(day.year(), day.month(), 1), QTime(0, 0));
    const QDateTime next = first.addMonths(1);
    QString sql;
    QVariantList values;
    if (code == QLatin1String("2")) {
        sql = QStringLiteral("SELECT COUNT(*) FROM Patient_Data.tbPatient a WHERE a.AdmDate >= ? AND a.AdmDate < ?");
        values = {first, next};
    } else if (code == QLatin1String("1") || code == QLatin1String("3")) {
        sql = QStringLiteral(
                  "SELECT COUNT(*) FROM Patient_Data.tbPatient a WHERE a.DcrDate >= ? AND a.DcrDate < ? "
                  "AND %1 EXISTS (SELECT 1 FROM Medicare.tbMedPatient m WHERE m.IDNum = a.IDNum)")
                  .arg(code == QLatin1String("1") ? QString() : QStringLiteral("NOT"));
        values = {first, next};
    } else {
        const QDateTime at = code == QLatin1String("4") ? next : first;
        sql = QStringLiteral(
            "SELECT COUNT(*) FROM Patient_Data.tbPatient a WHERE a.AdmDate < ? "
            "AND (a.DcrDate IS NULL OR a.DcrDate >= ?)");
        values = {at, at};
    }
    const Recordset rs = c.query(sql, values, caller);
    return rs.isEmpty() ? 0 : rs.at(0, 0).toInt();
}

// Computes the figure of a code for the month of the date and stores it under that exact date.
Recordset MedicRep_InsertMonthlySummaryActivity(Connection& c, const ProcArgs& a) {
    const QString caller = QStringLiteral("MedicRep_InsertMonthlySummaryActivity");
    const SummaryFigure* f = figureOf(a.text(1));
    const QDateTime month = dayOf(a, 0);
    if (!f || !month.isValid()) return db::noRows();
    const int value = monthFigure(c, QLatin1String(f->code), month.date(), caller);
    c.execute(c.dialect().upsert(QStringLiteral("Medicare.Medic_SummaryMonthlyActivities"),
                                 {QStringLiteral("StartMonth"), QStringLiteral("Code"), QLatin1String(f->column)},
                                 {QStringLiteral("StartMonth"), QStringLiteral("Code")}),
              {month, QLatin1String(f->code), value}, caller);
    return db::noRows();
}

// The stored figure of a code for the month (the exact date generated), in the code's column; no row
// when the month was never generated. The flag (load the existing record or not) reads the same row.
Recordset MedicRep_MonthlySummaryActivity(Connection& c, const ProcArgs& a) {
    const SummaryFigure* f = figureOf(a.text(1));
    if (!f) return Recordset();
    return c.query(QStringLiteral("SELECT CAST(COALESCE(%1, 0) AS INTEGER) AS \"%2\" FROM "
                                  "Medicare.Medic_SummaryMonthlyActivities WHERE StartMonth = ? AND Code = ?")
                       .arg(QLatin1String(f->column), QLatin1String(f->shown)),
                   {dayOf(a, 0), QLatin1String(f->code)}, QStringLiteral("MedicRep_MonthlySummaryActivity"));
}

// The patients still admitted when the month of the date began (its figure '5', counted now): one row
// "No. PrevMonth"; no row for a date that does not read as one.
Recordset Medic_GetRemainingPreviousMonth(Connection& c, const ProcArgs& a) {
    const QDateTime day = dayOf(a, 0);
    if (!day.isValid()) return Recordset();
    const int count =
        monthFigure(c, QStringLiteral("5"), day.date(), QStringLiteral("Medic_GetRemainingPreviousMonth"));
    return Recordset({QStringLiteral("No. PrevMonth")}, {{count}});
}

// Adds to tbmedQO the claims discharged in the month of the date: the encoding and the transmittal with
// the days from discharge to transmittal.
Recordset MedicRep_GenerateQualityObjective(Connection& c, const ProcArgs& a) {
    const QString caller = QStringLiteral("MedicRep_GenerateQualityObjective");
    const QDate day = dayOf(a, 0).date();
    if (!day.isValid()) return db::noRows();
    const QDateTime first(QDate(day.year(), day.month(), 1), QTime(0, 0));
    const Recordset rs = c.query(
        QStringLiteral("SELECT IDNum, LastName, FirstName, MiddleName, MemberNumber, DcrDate, EncoderUserID, "
                       "ClaimDate, TransUserID, TransDate FROM Medicare.tbMedPatient WHERE DcrDate >= ? AND DcrDate < "
                       "? ORDER BY DcrDate, IDNum"),
        {first, first.addMonths(1)}, caller);
    for (int i = 0; i < rs.rowCount(); ++i) {
        auto text = [&](const char* column) { return Recordset::toText(rs.at(i, QLatin1String(column))).trimmed(); };
        const QDateTime discharged = Recordset::toDateTime(rs.at(i, QStringLiteral("DcrDate")));
        const QDateTime transmitted = Recordset::toDateTime(rs.at(i, QStringLiteral("TransDate")));
        const QVariant elapsed = transmitted.isValid() ? QVariant(int(discharged.date().daysTo(transmitted.date())))
                                                       : QVariant(QMetaType(QMetaType::Int));
        c.execute(
            QStringLiteral("INSERT INTO Medicare.tbmedQO (ReportMonth, IDNum, PatientName, MemberNumber, Step1By, "
                           "Step1Date, TransmittalBy, TransmittalDate, ElapsedDays, Remarks) "
                           "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
            {first, text("IDNum"), personname::display(text("LastName"), text("FirstName"), text("MiddleName")),
             text("MemberNumber"), text("EncoderUserID"),
             dates::toDb(Recordset::toDateTime(rs.at(i, QStringLiteral("ClaimDate")))), text("TransUserID"),
             dates::toDb(transmitted), elapsed,
             transmitted.isValid() ? QString() : QStringLiteral("NOT YET TRANSMITTED")},
            caller);
    }
    return db::noRows();
}

}  // namespace

void registerMonthlyStatistics(db::ProcedureRegistry& r) {
    r.add(QStringLiteral("Medic_GetCausesOfConfinement"), Medic_GetCausesOfConfinement);
    r.add(QStringLiteral("Medic_GetSurgicalOutput"), Medic_GetSurgicalOutput);
    r.add(QStringLiteral("Medic_GetMortalityCensus"), Medic_GetMortalityCensus);
    r.add(QStringLiteral("Medic_GetSurgicalSterilization"), Medic_GetSurgicalSterilization);
    r.add(QStringLiteral("Medic_GetObstetricalProcedures"), Medic_GetObstetricalProcedures);
    r.add(QStringLiteral("Medic_GetCesarianCasesIndications"), Medic_GetCesarianCasesIndications);
    r.add(QStringLiteral("Medic_SaveMandatoryData"), Medic_SaveMandatoryData);
    r.add(QStringLiteral("Medic_GetMandatoryReportData"), Medic_GetMandatoryReportData);
    r.add(QStringLiteral("Medic_SaveNewbornMandatory"), Medic_SaveNewbornMandatory);
    r.add(QStringLiteral("MedicRep_InsertMonthlySummaryActivity"), MedicRep_InsertMonthlySummaryActivity);
    r.add(QStringLiteral("MedicRep_MonthlySummaryActivity"), MedicRep_MonthlySummaryActivity);
    r.add(QStringLiteral("MedicRep_GenerateQualityObjective"), MedicRep_GenerateQualityObjective);
    r.add(QStringLiteral("Medic_GetRemainingPreviousMonth"), Medic_GetRemainingPreviousMonth);
}

}  // namespace database::procedures
