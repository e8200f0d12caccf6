// The lists' name searches read the last names' index, and still find exactly the rows whose shown name
// (or, where the list also searches it, number) the plain LIKE of the search text accepts: whatever the
// name's blanks, commas, case, missing parts or wildcard characters.
#include "Claims.h"
#include "Components.h"
#include "Connection.h"
#include "Fixture.h"
#include "TestMain.h"

#include <QHash>
#include <QTest>

#include <functional>
#include <tuple>

namespace {

QVariant nullable(const char* text) {
    return text ? QVariant(QString::fromUtf8(text)) : QVariant(QMetaType(QMetaType::QString));
}

struct Person {
    const char* hospNum;
    const char* last;
    const char* first;
    const char* middle;
};

// Each patient is confined once, was discharged once, visited today, and has a computed and a posted
// claim (with Claim Form 1) for each admission and visit.
const Person kPeople[] = {
    {"H01", "DELA CRUZ", "JUAN", "SANTOS"},  // a compound last name
    {"DELA9", "DELACRUZ", "ANA", ""},        // a hospital number that starts like the name
    {"H03", "DELA", nullptr, nullptr},       // no given names: "DELA,"
    {"d200", nullptr, "PEDRO", ""},          // no last name: ", PEDRO"; a number in small letters
    {"-77", "", "", ""},                     // no name at all; a number below the digits
    {"H06", "  DELA PAZ ", "MARIA", ""},     // blanks around the last name
    {"H07", "dela rosa", "lito", "m"},       // small letters
    {"H08", "DE%LA", "X", ""},               // wildcard characters in names
    {"H09", "DEL_A", "Y", ""},
    {"H10", "SANTOS, JR", "JOSE", ""},  // a comma of the last name's own
    {"H11", "SANTOS", "JR", ""},
    {"H12", "DELB", "Z", ""},
    {"H13", "peña", "rosa", ""},
    {"H14", "PEÑA", "ROSA", ""},
};

void hospital() {
    const QDateTime today(QDate::currentDate(), QTime(8, 0));
    int n = 0;
    for (const Person& p : kPeople) {
        ++n;
        fixture::insert(QStringLiteral("Patient_Data.tbMaster"),
                        {{QStringLiteral("HospNum"), QString::fromUtf8(p.hospNum)},
                         {QStringLiteral("LastName"), nullable(p.last)},
                         {QStringLiteral("FirstName"), nullable(p.first)},
                         {QStringLiteral("MiddleName"), nullable(p.middle)},
                         {QStringLiteral("Sex"), QStringLiteral("F")}});
        // a confined admission's key that starts with letters, and a visit's below the digits
        const QString confined =
            n == 13 ? QStringLiteral("DELA7") : QStringLiteral("10%1").arg(n, 2, 10, QLatin1Char('0'));
        const QString discharged = QStringLiteral("20%1").arg(n, 2, 10, QLatin1Char('0'));
        const QString visit = n == 5 ? QStringLiteral("-55B") : QStringLiteral("30%1B").arg(n, 2, 10, QLatin1Char('0'));
        claims::admission(confined, QString::fromUtf8(p.hospNum), today.addDays(-2));
        claims::admission(discharged, QString::fromUtf8(p.hospNum), today.addDays(-40), today.addDays(-35));
        claims::visit(visit, QString::fromUtf8(p.hospNum), today);
        for (const QString& key : {confined, discharged, visit}) {
            fixture::insert(QStringLiteral("Medicare.tbMedPatient"),
                            {{QStringLiteral("IDNum"), key}, {QStringLiteral("LastName"), QStringLiteral("ZZZ")}});
            fixture::insert(QStringLiteral("Medicare.tbMedActual"),
                            {{QStringLiteral("IDNum"), key}, {QStringLiteral("UserID"), QStringLiteral("U1")}});
            fixture::insert(QStringLiteral("Medicare.tbMedComputedLog"),
                            {{QStringLiteral("IDNum"), key},
                             {QStringLiteral("UserID"), QStringLiteral("U1")},
                             {QStringLiteral("LogDate"), today}});
            fixture::insert(QStringLiteral("Medicare.tbMedForm1"),
                            {{QStringLiteral("IDNum"), key}, {QStringLiteral("MemberNumber"), QStringLiteral("0101")}});
        }
    }
    // an admission whose patient is not on file: its claim shows its own name
    claims::admission(QStringLiteral("2099"), QStringLiteral("H99"), today.addDays(-40), today.addDays(-35));
    fixture::insert(
        QStringLiteral("Medicare.tbMedPatient"),
        {{QStringLiteral("IDNum"), QStringLiteral("2099")}, {QStringLiteral("LastName"), QStringLiteral("DELA LOST")}});
    // claims without a patient show their own name
    for (const auto& [key, last, first] : {std::tuple{"9901D", "DELA FUENTE", "ROSA"}, std::tuple{"9902D", "DELA", ""},
                                           std::tuple{"9903D", "", "DELA"}}) {
        fixture::insert(QStringLiteral("Medicare.tbMedPatient"),
                        {{QStringLiteral("IDNum"), QString::fromUtf8(key)},
                         {QStringLiteral("LastName"), QString::fromUtf8(last)},
                         {QStringLiteral("FirstName"), QString::fromUtf8(first)}});
        fixture::insert(QStringLiteral("Medicare.tbMedActual"), {{QStringLiteral("IDNum"), QString::fromUtf8(key)},
                                                                 {QStringLiteral("UserID"), QStringLiteral("U1")}});
        // computed today: the lists' empty searches show them
        fixture::insert(QStringLiteral("Medicare.tbMedComputedLog"), {{QStringLiteral("IDNum"), QString::fromUtf8(key)},
                                                                      {QStringLiteral("UserID"), QStringLiteral("U1")},
                                                                      {QStringLiteral("LogDate"), today}});
        fixture::insert(QStringLiteral("Medicare.tbMedForm1"),
                        {{QStringLiteral("IDNum"), QString::fromUtf8(key)},
                         {QStringLiteral("MemberNumber"), QStringLiteral("0101")}});
    }
}

// The plain test the searches used to run: the engine's own capitals and LIKE of the value shown.
bool plainMatch(const QString& value, const QString& text) {
    static QHash<QString, bool> seen;
    const QString key = value + QChar(0) + text + QChar(0) + QString::number(int(fixture::engine()));
    if (const auto it = seen.constFind(key); it != seen.constEnd()) return *it;
    const db::Recordset rs = db::shared().query(
        QStringLiteral("SELECT CASE WHEN UPPER(CAST(? AS VARCHAR(200))) LIKE ? THEN 1 ELSE 0 END AS m"),
        {value, text.trimmed().toUpper() + QLatin1Char('%')}, QStringLiteral("test"));
    return seen[key] = rs.integer(QStringLiteral("m")) == 1;
}

// A list: its rows for a search text, the columns of its key and shown name, and its number column
// when the list searches the number too (-1 when not).
struct List {
    const char* name;
    std::function<db::Recordset(const QString&)> rows;
    int key, shownName, number;
};

const List kLists[] = {
    {"Discharge", [](const QString& s) { return ClaimLibrary().ListDischargedPatients(s, 1); }, 2, 0, 2},
    {"In-Patient", [](const QString& s) { return ClaimLibrary().ListConfinedPatients(s); }, 4, 0, 4},
    {"Out-Patient", [](const QString& s) { return ClaimLibrary().ListOutPatients(s, 0, 1); }, 1, 0, 1},
    {"Computed",
     [](const QString& s) {
         return db::shared().call(QStringLiteral("Medicare..Medic_PatientComputedInOutList"), {s, 1, 0, 0});
     },
     1, 0, -1},
    {"Posted",
     [](const QString& s) {
         return db::shared().call(QStringLiteral("Medicare..Medic_PatientPostedIPList"), {s, 1, QString(), 0, 1});
     },
     4, 0, -1},
    {"Posted, in-patients without payments",
     [](const QString& s) {
         return db::shared().call(QStringLiteral("Medicare..Medic_PatientPostedIPList"), {s, 1, QString(), 1, 0});
     },
     4, 0, -1},
    {"computed claims to print",
     [](const QString& s) {
         return db::shared().call(QStringLiteral("Medicare..Medic_GetComputedClaims"), {s, QStringLiteral("1")});
     },
     1, 2, -1},
    {"Claim Form 1 cancellation",
     [](const QString& s) { return db::shared().call(QStringLiteral("Medicare..Medic_SearchListWithPHIC"), {s}); }, 2,
     3, -1},
};

}  // namespace

class tst_NameSearch : public QObject {
    Q_OBJECT
private slots:
    void init() {
        fixture::resetProgram();
        hospital();
    }

    void everyListFindsWhatThePlainLikeFinds_data() {
        QTest::addColumn<QString>("text");
        for (const char* text : {"DELA",
                                 "dela",
                                 "DELA ",
                                 "  DELA CRUZ",
                                 "DELA CRUZ, JUAN",
                                 "DELA CRUZ,JUAN",
                                 "DELA,",
                                 "DELA, ",
                                 "DELA PAZ",
                                 ", PEDRO",
                                 ",",
                                 "%CRUZ",
                                 "DE_A",
                                 "DE%",
                                 "_ELA",
                                 "DELA%PAZ",
                                 "\\",
                                 "SANTOS,",
                                 "SANTOS, JR",
                                 "SANTOS, JR,",
                                 "PEÑ",
                                 "peñ",
                                 "D2",
                                 "-7",
                                 "DELB",
                                 "DELA FUENTE, R",
                                 "Z"})
            QTest::newRow(text) << QString::fromUtf8(text);
    }
    void everyListFindsWhatThePlainLikeFinds() {
        QFETCH(QString, text);
        for (const List& list : kLists) {
            const db::Recordset all = list.rows(QString());
            QStringList expected;
            for (int r = 0; r < all.rowCount(); ++r) {
                const bool byName = plainMatch(all.at(r, list.shownName).toString(), text);
                const bool byNumber = list.number >= 0 && plainMatch(all.at(r, list.number).toString(), text);
                if (byName || byNumber) expected << all.at(r, list.key).toString();
            }
            const db::Recordset found = list.rows(text);
            QStringList got;
            for (int r = 0; r < found.rowCount(); ++r) got << found.at(r, list.key).toString();
            expected.sort();
            got.sort();
            if (got != expected) qWarning() << list.name << "found" << got << "expected" << expected;
            QCOMPARE(got, expected);
        }
    }

    // The Posted list's first rows (the main window's first page) are the beginning of its whole list,
    // whatever the page's size, filters and search: the claims named by their patient and those named
    // by their own name interleave in the name's order.
    void thePostedListsFirstRowsBeginItsWholeList() {
        const auto rows = [](const db::Recordset& rs) {
            QStringList out;
            for (int r = 0; r < rs.rowCount(); ++r) {
                QStringList cells;
                for (int c = 0; c < rs.columnCount(); ++c) cells << rs.at(r, c).toString();
                out << cells.join(QLatin1Char('|'));
            }
            return out;
        };
        for (const QString& search : {QString(), QStringLiteral("DELA")})
            for (int patientType = 0; patientType <= 3; ++patientType) {
                const QVariantList args{search, 1, QString(), QString::number(patientType), 1};
                const QStringList whole =
                    rows(db::shared().call(QStringLiteral("Medicare..Medic_PatientPostedIPList"), args));
                QVERIFY(!whole.isEmpty());
                for (int limit = 1; limit <= whole.size() + 1; ++limit) {
                    const QStringList first = rows(db::shared().call(
                        QStringLiteral("Medicare..Medic_PatientPostedIPList"), args + QVariantList{limit}));
                    if (first != whole.mid(0, limit))
                        qWarning() << search << patientType << limit << first << whole.mid(0, limit);
                    QCOMPARE(first, whole.mid(0, limit));
                }
            }
    }

    // The fixture holds rows of both kinds for the searches above: not every list is empty or full.
    void theFixtureTellsTheCasesApart() {
        const db::Recordset all = ClaimLibrary().ListDischargedPatients(QString(), 1);
        QCOMPARE(all.rowCount(), int(std::size(kPeople)));
        QCOMPARE(ClaimLibrary().ListDischargedPatients(QStringLiteral("DELA"), 1).rowCount(),
                 5);  // compound, number, "DELA,", blanks, small letters
        QCOMPARE(db::shared()
                     .call(QStringLiteral("Medicare..Medic_PatientPostedIPList"),
                           {QStringLiteral("DELA"), 1, QString(), 0, 1})
                     .rowCount(),
                 5 * 3 + 3);  // and the admission without its patient, by the claim's own name
    }
};

PHIC_TEST(tst_NameSearch)
#include "tst_NameSearch.moc"
