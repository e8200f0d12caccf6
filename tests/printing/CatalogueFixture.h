// The report catalogue's test fixture: its claims, the procedures it records and what a test reads back.
#pragma once

#include <QDateTime>
#include <QString>
#include <QStringList>
#include <QVariantMap>

namespace report {
class Report;
}

namespace cataloguefixture {

/// Puts a recording wrapper over every procedure of the report catalogue.
void recordReportProcedures();

/// A claim row of the insurer's patient table (patient H-77, DELA CRUZ, JUAN SANTOS, member type 1).
void claimRow(const QString& key, const QDateTime& adm, const QDateTime& dcr, const QVariantMap& more = {});
/// The saved computation of a claim: four actual charges, then the insurer's four shares.
void actual(const QString& key, double rb, double drug, double others, double orFee, double mrb, double mdrug,
            double mothers, double mor);
/// A claim of each period and kind: "240001" (2024, in-patient, computed, one doctor, one payment),
/// "110001" (2011, before the forms' date) and the out-patient visit "240002B"; the work rows of
/// user U1 that the letters and logbooks read.
void catalogueClaims();

/// The server's date and time as the statement of account prints them.
QString billingDate();
QString billingTime();

/// The fields of a report that got values, "NAME=value", in the file's order.
QString givenValues(report::Report& r);

/// What an opening of the viewer showed: its file (relative to Reports/), caption, database, the values
/// given (and those of the first subreport slot), the message shown, the procedures run and the laid-out lines.
struct Opened {
    QString file, caption, database, values, subreportValues, failure;
    QStringList procedures;
    int pages = 0;
};
Opened openReport(const QVariantMap& properties);

/// The texts of the laid-out line ("page x,y text") that holds `text`, left to right.
QStringList rowTexts(const QStringList& dump, const QString& text);
QString lineWith(const QStringList& dump, const QString& text);
/// Where the first item starting with `text` lies down the pages (page * 10000 + y).
double yOf(const QStringList& dump, const QString& text);

}  // namespace cataloguefixture
