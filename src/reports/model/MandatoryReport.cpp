// The mandatory monthly report and the older statistics screen without widgets.
#include "MandatoryReport.h"

#include "ConfinementStatistics.h"

#include "Connection.h"
#include "Formats.h"
#include "ReportRowsData.h"
#include "Transaction.h"

namespace mandatory {

namespace {

/// The count of a stored or generated value as the grids show it: 0 as "" where `zeroEmpty`.
QString countText(const QVariant& v, bool zeroEmpty) {
    // The test runs on the converted text, so with `zeroEmpty` a text without a leading number is
    // blanked just like "0", while "0.5" stays as it is.
    const QString t = db::Recordset::toText(v);
    if (zeroEmpty && fmt::leadingNumber(t) == 0) return QString();
    return t;
}

}  // namespace

const QList<Section>& mandatorySections() {
    // The list order is the save order, since saveRows walks it from front to back. The row counts
    // 10, 10, 2, 2, 5, 5 and 5 make a full save 39 rows, however many the grids hold.
    static const QList<Section> sections{
        {QLatin1Char('A'), 10, QStringLiteral("1. Common Causes of Confinement")},
        {QLatin1Char('B'), 10, QStringLiteral("2. Surgical Output - Top 10 Procedures")},
        {QLatin1Char('H'), 2, QStringLiteral("3. Total Surgical Sterilization")},
        {QLatin1Char('I'), 2, QStringLiteral("5. Obstetrical Procedures")},
        {QLatin1Char('E'), 5, QStringLiteral("5.1. Indications ( For Ceasarian Section)")},
        {QLatin1Char('F'), 5, QStringLiteral("6. Monthly Mortality Census (All Cases)")},
        {QLatin1Char('G'), 5, QStringLiteral("7. Referrals")}};
    return sections;
}

const QList<Section>& statisticsSections() {
    // The letters A and B also occur in mandatorySections with other captions and row counts (A
    // has 10 rows there, 1 here), so saveRows must get the list that belongs to its grids. These
    // four sections make 16 rows.
    static const QList<Section> sections{
        {QLatin1Char('A'), 1, QStringLiteral("1. Total Number of Deliveries")},
        {QLatin1Char('B'), 5, QStringLiteral("2. Total Number of Ceasarian Cases")},
        {QLatin1Char('C'), 5, QStringLiteral("3. Adverse Drug Reaction ( Top 5 Drugs )")},
        {QLatin1Char('D'), 5, QStringLiteral("4. Referrals")}};
    return sections;
}

// Month first and zero-padded: 3 February 2010 gives "02/03/2010". The period calls below pass
// dates as this text, so a change of format here reaches the saves, the reload and statisticsRows
// together.
QString dateText(const QDate& d) { return d.toString(QStringLiteral("MM/dd/yyyy")); }

QString periodProblem(const QDate& start, const QDate& end) {
    return start > end ? QStringLiteral("Beginning date is greater than ending date.") : QString();
}

QString existenceQuestion(const QDate& start, const QDate& end) {
    return QStringLiteral("A previous record for Top 10 Procedures has already been generated for ") + dateText(start) +
           QStringLiteral(" - ") + dateText(end) + QStringLiteral(". Do you want to generate a new record?");
}

double countOf(const QString& cell) { return fmt::leadingNumber(cell); }

// The copy is needed because replace() changes its string in place. "Crohn's" is stored as
// "Crohn`s"; a backquote typed by the user can no longer be told from a converted apostrophe
// afterwards.
QString storedDescription(const QString& text) { return QString(text).replace(QLatin1Char('\''), QLatin1Char('`')); }

QString shownDescription(const QString& text) { return QString(text).replace(QLatin1Char('`'), QLatin1Char('\'')); }

QList<QVariantList> saveRows(const QList<Section>& sections, const Grids& grids, const QDate& start, const QDate& end) {
    QList<QVariantList> out;
    for (const Section& s : sections) {
        // value() gives an empty vector for a letter the grids lack, so that section is still
        // written, as blank rows.
        const QVector<Row> rows = grids.value(s.letter);
        for (int r = 1; r <= s.rows; ++r) {
            // `r` counts from 1 because it is also the stored row number, hence the index r - 1. A
            // short grid is padded and a long one cut: section H with one filled row gives row 1
            // with its data and row 2 with an empty description and the counts 0 and 0.
            const Row row = r <= rows.size() ? rows[r - 1] : Row{};
            out << QVariantList{dateText(start),
                                dateText(end),
                                QString(s.letter),
                                storedDescription(row.description),
                                countOf(row.nhip),
                                countOf(row.nonNhip),
                                r};
        }
    }
    return out;
}

std::optional<QVariantList> newbornSave(const QString& nhip, const QString& nonNhip, const QDate& start) {
    // One filled cell is enough: "5" and "" are saved as 5 and 0. The test is for empty text, not
    // for zero, so a typed "0" is saved too.
    if (nhip.isEmpty() && nonNhip.isEmpty()) return std::nullopt;
    return QVariantList{dateText(start), countOf(nhip), countOf(nonNhip)};
}

void save(db::Connection& c, const QDate& start, const QDate& end, const QList<QVariantList>& rows,
          const std::optional<QVariantList>& newborn, const QString& caller) {
    // Opened before the delete, so that the old rows go only together with the arrival of the new
    // ones.
    db::Transaction t(c, caller);
    database::reportrows::deleteStatistics(c, start, end, caller);
    for (const QVariantList& row : rows) c.call(QStringLiteral("Medic_SaveMandatoryData"), row);
    if (newborn) c.call(QStringLiteral("Medic_SaveNewbornMandatory"), *newborn);
    // This must stay the last step: an exception from any call above leaves the function before
    // the commit is reached.
    t.commit();
}

bool hasSavedReport(db::Connection& c, const QDate& start, const QDate& end, const QString& caller) {
    return database::reportrows::hasStatistics(c, start, end, caller);
}

Grids storedRows(db::Connection& c, const QDate& start, const QDate& end) {
    const db::Recordset rs = c.call(QStringLiteral("Medic_GetMandatoryReportData"), {dateText(start), dateText(end)});
    Grids grids;
    for (int i = 0; i < rs.rowCount(); ++i) {
        const QString letter = db::Recordset::toText(rs.at(i, QStringLiteral("TransType")));
        // Takes exactly one capital: "a", "AB", "A " and an empty text are all skipped. The size
        // test comes first so that letter[0] is never read from an empty string.
        if (letter.size() != 1 || !letter[0].isUpper()) continue;
        // The first row of a letter creates its entry, so a letter without rows is absent from the
        // result. Rows keep the order of the recordset; the stored row number is not read here.
        grids[letter[0]] << Row{db::Recordset::toText(rs.at(i, QStringLiteral("Description"))),
                                countText(rs.at(i, QStringLiteral("NHIP")), true),
                                countText(rs.at(i, QStringLiteral("NONNHIP")), true)};
    }
    return grids;
}

namespace {
/// The grid rows of a statistics recordset whose item column is `item`; `shown`: each backquote of an
/// item as an apostrophe (generation), else the item as returned.
QVector<Row> statisticsRowsOf(const db::Recordset& rs, const QString& item, bool shown) {
    QVector<Row> rows;
    for (int i = 0; i < rs.rowCount(); ++i) {
        const QString text = db::Recordset::toText(rs.at(i, item));
        // Counts keep their zeros here, so a 0 shows as "0", unlike in storedRows where it becomes
        // an empty cell.
        rows << Row{shown ? shownDescription(text) : text, countText(rs.at(i, QStringLiteral("PHIC")), false),
                    countText(rs.at(i, QStringLiteral("NONPHIC")), false)};
    }
    return rows;
}
}  // namespace

QVector<Row> statisticsRows(db::Connection& c, const QString& procedure, const QString& item, const QDate& start,
                            const QDate& end) {
    return statisticsRowsOf(c.call(procedure, {dateText(start), dateText(end)}), item, false);
}

QList<Generated> generate(db::Connection& c, const QDate& start, const QDate& end) {
    using database::statistics::Section;
    // `Section` means the statistics enumeration inside this function: the using declaration above
    // hides mandatory::Section.
    struct Statement {
        const char* procedure;
        Section section;
        const char* item;
        const char* grid;
        int blankRows;
    };
    // This is the order of the result, not the save order: mortality comes third here but sixth in
    // mandatorySections. The referrals section has no entry, so nothing is generated for it.
    // `item` must name the description column that count() returns for its section.
    static const Statement statements[] = {
        {"Medic_GetCausesOfConfinement", Section::Causes, "ICDDiagnosis", "geConfinement", 10},
        {"Medic_GetSurgicalOutput", Section::Surgical, "SurgicalDesc", "geSurgical", 10},
        {"Medic_GetMortalityCensus", Section::Mortality, "ICDDiagnosis", "geMortality", 5},
        {"Medic_GetSurgicalSterilization", Section::Sterilization, "Description", "geSterilization", 2},
        {"Medic_GetObstetricalProcedures", Section::Obstetrical, "Description", "geObstetrical", 2},
        {"Medic_GetCesarianCasesIndications", Section::Caesarean, "Description", "geCeasarian", 5}};
    // The period's confinements are read once and every section counted from them, as each statistics
    // procedure counts its own.
    const auto confinements = database::statistics::dischargedBetween(
        c, QDateTime(start, QTime(0, 0)), QDateTime(end, QTime(0, 0)), QStringLiteral("mandatory.generate"));
    QList<Generated> out;
    for (const Statement& s : statements) {
        // The procedure name only labels the result; the rows come from count() over the
        // confinements already read, not from a call of that procedure.
        out << Generated{
            QLatin1String(s.procedure), QLatin1String(s.grid), s.blankRows,
            statisticsRowsOf(database::statistics::count(confinements, s.section), QLatin1String(s.item), true)};
    }
    return out;
}

std::optional<Row> newbornOf(db::Connection& c, const QDate& start, const QString& caller) {
    const auto counts = database::reportrows::newbornCounts(c, start, caller);
    // A month without a row gives none, which stays distinct from a month whose counts are 0 and
    // show as "0".
    if (!counts) return std::nullopt;
    return Row{QString(), countText(counts->first, false), countText(counts->second, false)};
}

}  // namespace mandatory
