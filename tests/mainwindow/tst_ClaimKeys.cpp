// One claim-key rule: keys with blanks around them, of every kind, read the same rows in a lookup
// procedure, a core lookup and the main window's list and print paths.
#include "ClaimKey.h"
#include "Connection.h"
#include "Fixture.h"
#include "MainFixture.h"
#include "TestMain.h"
#include "frmMedicare.h"
#include "mdlMembers.h"

#include <QTest>

using namespace mainfixture;

namespace {
QDateTime at(int y, int m, int d, int h = 0) { return QDateTime(QDate(y, m, d), QTime(h, 0)); }

// One claim of each kind: an admission of 48 hours, a visit of one hour, a direct filing of five days.
void claimsOfEveryKind() {
    patient("H1", "ALCANTARA", "ADA");
    patient("H2", "BERNAL", "BEA");
    admission("12000001", "H1", at(2024, 3, 1, 8), at(2024, 3, 3, 8));
    visit("12000001B", "H2", at(2024, 3, 5, 9));
    posted("12000001D",
           {{"HospNum", "H3"}, {"LastName", "CORPUZ"}, {"AdmDate", at(2024, 3, 10)}, {"DcrDate", at(2024, 3, 15)}});
}
}  // namespace

class tst_ClaimKeys : public QObject {
    Q_OBJECT
private slots:
    void init() { fixture::resetProgram(); }

    void everyCallerReadsTheKindOfTheTrimmedKey_data() {
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("kind");  // "in", "out", "direct" or "none"
        QTest::newRow("in-patient") << "12000001"
                                    << "in";
        QTest::newRow("in-patient, leading blank") << " 12000001"
                                                   << "in";
        QTest::newRow("in-patient, trailing blank") << "12000001 "
                                                    << "in";
        QTest::newRow("out-patient") << "12000001B"
                                     << "out";
        QTest::newRow("out-patient, trailing blank") << "12000001B "
                                                     << "out";
        QTest::newRow("direct filing") << "12000001D"
                                       << "direct";
        QTest::newRow("direct filing, leading blank") << " 12000001D"
                                                      << "direct";
        QTest::newRow("lower-case b is no kind") << "12000001b"
                                                 << "none";
        QTest::newRow("empty") << ""
                               << "none";
        QTest::newRow("blanks only") << "   "
                                     << "none";
    }
    void everyCallerReadsTheKindOfTheTrimmedKey() {
        QFETCH(QString, key);
        QFETCH(QString, kind);
        claimsOfEveryKind();
        QCOMPARE(claimkey::isInPatient(key), kind == "in");
        QCOMPARE(claimkey::isOutPatient(key), kind == "out");
        QCOMPARE(claimkey::isDirectFiling(key), kind == "direct");

        // a lookup procedure over the key's confinement table (its admission, or a direct claim's own row)
        const db::Recordset hours = db::shared().call("Medicare..Medic_GetConfinementHours", {key});
        const QString expectedHours = kind == "in" ? "48" : kind == "out" ? "1" : kind == "direct" ? "120" : "";
        QCOMPARE(hours.isEmpty() ? QString() : hours.text("hours"), expectedHours);

        // a core lookup choosing the same table
        const QDate expectedAdmitted = kind == "in"       ? QDate(2024, 3, 1)
                                       : kind == "out"    ? QDate(2024, 3, 5)
                                       : kind == "direct" ? QDate(2024, 3, 10)
                                                          : QDate();
        QCOMPARE(mdlMembers::GetAdmissionDate(key), expectedAdmitted);

        // the main window: the hospital number of the selected row (list) and the short-stay check (prints);
        // a direct filing has no admission in the hospital's tables
        frmMedicare* w = window();
        w->SelectedIDNum = key;
        QCOMPARE(w->GetSelectedHospNum(), kind == "in" ? QString("H1") : kind == "out" ? QString("H2") : QString());
        QCOMPARE(frmMedicare::CheckAdmDate(key), kind == "out");

        // and each answers for the key what it answers for the key without its blanks
        const QString plain = claimkey::normalized(key);
        QCOMPARE(db::shared().call("Medicare..Medic_GetConfinementHours", {plain}).rows(), hours.rows());
        QCOMPARE(mdlMembers::GetAdmissionDate(plain), mdlMembers::GetAdmissionDate(key));
    }

    void theSqlTestIsTheSameRule() {
        for (const char* key :
             {"12000001", "12000001D", " 12000001D ", "12000001d", "DF000001D", "D", "", "12000001B", "12000001D5"})
            posted(QString::fromLatin1(key));
        const db::Recordset rs =
            db::shared().query("SELECT IDNum FROM Medicare.tbMedPatient WHERE " + claimkey::sqlIsDirectFiling("IDNum"));
        QStringList sqlDirect;
        for (const QVariantList& row : rs.rows()) sqlDirect << row.value(0).toString();
        const db::Recordset all = db::shared().query("SELECT IDNum FROM Medicare.tbMedPatient");
        QStringList cppDirect;
        for (const QVariantList& row : all.rows())
            if (claimkey::isDirectFiling(row.value(0).toString())) cppDirect << row.value(0).toString();
        sqlDirect.sort();
        cppDirect.sort();
        QCOMPARE(sqlDirect, cppDirect);
        QCOMPARE(cppDirect, QStringList({" 12000001D ", "12000001D", "D", "DF000001D"}));
    }
};

PHIC_TEST(tst_ClaimKeys)
#include "tst_ClaimKeys.moc"
