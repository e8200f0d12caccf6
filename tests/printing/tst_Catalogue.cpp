// Reports 2 to 24 of the viewer: the file each number and variant opens, its caption, its database,
// the values its parameter fields get and the procedures it runs; every definition file lays out.
#include "Connection.h"
#include "Fixture.h"
#include "Formats.h"
#include "Globals.h"
#include "PrintingFixture.h"
#include "Procedures.h"
#include "Report.h"
#include "ReportViewer.h"
#include "ScreenHost.h"
#include "Scripted.h"
#include "TestMain.h"
#include "frmView.h"

#include <QDir>
#include <QTest>

using namespace printingfixture;

namespace database::procedures {
void registerReports(db::ProcedureRegistry& r);  // the report catalogue's procedures (src/database/procedures)
}

namespace {

/// The procedures of the report catalogue run since the last clear, by name.
QStringList& procedureCalls() {
    static QStringList calls;
    return calls;
}

/// Puts a recording wrapper over every procedure of the report catalogue.
void recordReportProcedures() {
    static db::ProcedureRegistry own;
    static bool once = [] {
        database::procedures::registerReports(own);
        return true;
    }();
    (void)once;
    for (const char* name : {"MedicRep_AddInfo_Part34", "Medic_GetPatientInfoForSOA", "MedicRep_Aging", "MedicRep_ReasonUnderpaymentLetter"}) {
        const QString n = QLatin1String(name);
        db::ProcedureRegistry::instance().add(n, [n](db::Connection& c, const db::ProcArgs& a) {
            procedureCalls() << n;
            return own.call(c, n, a.values());
        });
    }
}

/// The footnote dialog of the statement of account, as the tests script it.
class FooterStandIn : public ui::Screen {
    Q_OBJECT
    Q_PROPERTY(QString IdNum MEMBER IdNum)
    Q_PROPERTY(QString Footer MEMBER Footer)
public:
    QString IdNum, Footer;
    void loadScreen() override { Footer = QStringLiteral("Please settle your balance at the cashier. Thank you."); }
};

void claimRow(const QString& key, const QDateTime& adm, const QDateTime& dcr, const QVariantMap& more = {}) {
    QVariantMap row{{"IDNum", key}, {"HospNum", "H-77"}, {"LastName", "DELA CRUZ"}, {"FirstName", "JUAN"}, {"MiddleName", "SANTOS"},
                    {"MemberNumber", "01-234"}, {"MemberType", "1"}, {"AdmDate", adm}, {"DcrDate", dcr}, {"PatientDays", 3}};
    row.insert(more);
    fixture::insert("Medicare.tbMedPatient", row);
}

void actual(const QString& key, double rb, double drug, double others, double orFee, double mrb, double mdrug, double mothers, double mor) {
    fixture::insert("Medicare.tbMedActual", {{"IDNum", key}, {"UserID", "U1"}, {"PackageID", key == "240001" ? "4" : "1"}, {"ActualRoomBoard", rb}, {"ActualDrug", drug},
                                             {"ActualOthers", others}, {"ActualOR", orFee}, {"MedRoomBoard", mrb}, {"MedDrug", mdrug},
                                             {"MedOthers", mothers}, {"MedOR", mor}});
}

/// A claim of each period and kind: "240001" (2024, in-patient, computed, one doctor, one payment),
/// "110001" (2011, before the forms' date) and the out-patient visit "240002B"; the work rows of
/// user U1 that the letters and logbooks read.
void catalogueClaims() {
    g().FormsImplementationDate = QDate(2012, 1, 1);
    inpatientClaim();
    outpatientVisit();
    db::shared().execute("UPDATE Patient_Data.tbPatient SET InvoiceNumber = 'INV-9', AccountNum = 'ACC-1', RoomID = '301' WHERE IDNum = '240001'");
    fixture::insert("Patient_Data.tbCompanyAccount", {{"AccountNum", "ACC-1"}, {"Company", "ACME TRADING"}});
    fixture::insert("Medicare.tbMedType", {{"Code", "1"}, {"Name", "EMPLOYED PRIVATE"}});
    claimRow("240001", QDateTime(QDate(2024, 3, 1), QTime(8, 0)), QDateTime(QDate(2024, 3, 4), QTime(10, 0)),
             {{"TransmittalNum", "T-100"}, {"TransDate", QDateTime(QDate(2024, 3, 10), QTime(9, 0))}});
    actual("240001", 3000, 175.50, 350, 5000, 1500, 100, 200, 2500);
    fixture::insert("Medicare.tbMedDoctors", {{"IDNum", "240001"}, {"DocCode", "D1"}, {"DocType", "1"}, {"ActualPF", 8000.0},
                                              {"MedicarePF", 3000.0}, {"ServicePerformed", "ATTENDING"}, {"OrderNum", 1}});
    fixture::insert("Medicare.tbMedPayment", {{"IDNum", "240001"}, {"PaymentOrder", 1}, {"ORNumber", "OR-1"}, {"Amount", 1000.0},
                                              {"DatePaid", QDateTime(QDate(2024, 4, 1), QTime(0, 0))}, {"RoomBoardAmt", 1000.0}});
    fixture::insert("Patient_Data.tbPatient", {{"IDNum", "110001"}, {"HospNum", "H-77"}, {"AdmDate", QDateTime(QDate(2011, 5, 2), QTime(7, 0))},
                                               {"DcrDate", QDateTime(QDate(2011, 5, 5), QTime(7, 0))}});
    claimRow("110001", QDateTime(QDate(2011, 5, 2), QTime(7, 0)), QDateTime(QDate(2011, 5, 5), QTime(7, 0)));
    actual("110001", 900, 100, 0, 0, 450, 50, 0, 0);
    for (const auto& [name, member] : {std::pair{"DELA CRUZ, JUAN SANTOS", "DELA CRUZ, PEDRO"}, std::pair{"REYES, ANA", "REYES, ANA"}})
        fixture::insert("Medicare.Medic_DumpTransmittal", {{"IdNum", QString(name).startsWith("D") ? "240001" : "240003"}, {"PatientName", name},
                                                           {"MemberName", member}, {"PackageID", "1"}, {"TrackingNumber", "TRK-1"},
                                                           {"isRefiled", 0}, {"UserID", "U1"}});
    fixture::insert("REPORTS.rpt_LogBook", {{"UserID", "U1"}, {"LogBookKind", "1"}, {"IDNum", "240001"}, {"PatientName", "DELA CRUZ, JUAN SANTOS"},
                                            {"TransDate", QDateTime(QDate(2024, 3, 2), QTime(9, 0))}, {"Description", "CBC"}, {"Amount", 350.0}});
    fixture::insert("REPORTS.rpt_DailyMedicare", {{"UserID", "U1"}, {"IDNum", "240001"}, {"PatientName", "DELA CRUZ, JUAN SANTOS"},
                                                  {"DcrDate", QDateTime(QDate(2024, 3, 4), QTime(10, 0))}, {"TotalActual", 8525.5},
                                                  {"MedRoomBoard", 1500.0}, {"TotalMedicare", 4300.0}});
    fixture::insert("Medicare.tbMedLetterOfUnderpaid", {{"IDNum", "240001"}, {"UserID", "U1"},
                                                        {"Document", "The claim was paid short because the drugs\r\nwere not in the formulary."}});
}

/// The fields of a report that got values, "NAME=value", in the file's order.
QString givenValues(report::Report& r) {
    QStringList out;
    for (report::ParameterField* f : r.parameterFields()) {
        if (f->currentValues().isEmpty()) continue;
        const QVariant v = f->value();
        const QString text = v.typeId() == QMetaType::QDateTime ? dates::text(v.toDateTime().date()) : v.toString();
        out << f->name().trimmed().toUpper() + QLatin1Char('=') + text;
    }
    return out.join(QLatin1Char('|'));
}

struct Opened {
    QString file, caption, database, values, failure;
    QStringList procedures;
    int pages = 0;
};

Opened openReport(const QVariantMap& properties) {
    procedureCalls().clear();
    Opened o;
    openView(properties, [&](frmView* v) {
        o.caption = v->windowTitle();
        if (report::Report* r = v->mainReport()) {
            o.file = QDir(home() + "/Reports").relativeFilePath(r->path());
            o.database = r->database();
            o.values = givenValues(*r);
            o.pages = v->CRViewer1->isViewing() ? int(v->CRViewer1->document()->lines().size()) : 0;
        }
    });
    o.procedures = procedureCalls();
    if (!scripted::recorder().shown.isEmpty()) o.failure = scripted::recorder().shown.last().text;
    return o;
}

}  // namespace

class tst_Catalogue : public QObject {
    Q_OBJECT
private slots:
    void init() {
        start();
        recordReportProcedures();
        ui::screens().registerScreen("frmMedSOAFooter", [] { return new FooterStandIn; });
        catalogueClaims();
    }
    void cleanup() { ui::screens().unregisterScreen("frmMedSOAFooter"); }

    void eachNumberOpensItsFileWithItsValues_data();
    void eachNumberOpensItsFileWithItsValues() {
        QFETCH(QString, client);
        QFETCH(QVariantMap, properties);
        QFETCH(QString, file);
        QFETCH(QString, caption);
        QFETCH(QString, database);
        QFETCH(QString, values);
        QFETCH(QStringList, procedures);
        g().ClientName = client;
        if (client != "TEST") QDir(home() + "/Reports").rename("TEST", client);
        const Opened o = openReport(properties);
        if (client != "TEST") QDir(home() + "/Reports").rename(client, "TEST");
        QCOMPARE(o.failure, QString());
        QCOMPARE(o.file, file);
        QCOMPARE(o.caption, caption);
        QCOMPARE(o.database, database);
        QCOMPARE(o.values, values);
        QCOMPARE(o.procedures, procedures);
        QVERIFY(o.pages >= 1);
    }
};

void tst_Catalogue::eachNumberOpensItsFileWithItsValues_data() {
    QTest::addColumn<QString>("client");
    QTest::addColumn<QVariantMap>("properties");
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("database");
    QTest::addColumn<QString>("values");
    QTest::addColumn<QStringList>("procedures");
    const QVariantMap part34{{"WhatReport", 2}, {"IdNum", "240001"}, {"UserID", "U1"}, {"PatientName", "DELA CRUZ, JUAN SANTOS"},
                             {"TotalDeduction", "4,300.00"}, {"TotalPF", "3,000.00"}, {"HospNum", "H-77"}, {"RoomID", "301"}};
    const QString common = "@STRIDNUM=240001|@STRUSERID=U1|PATIENTNAME=DELA CRUZ, JUAN SANTOS|IDNUM=240001|TOTALDEDUCTION=4,300.00|TOTALPF=3,000.00";
    auto with = [](QVariantMap m, const QVariantMap& more) {
        m.insert(more);
        return m;
    };
    QTest::newRow("2 new format") << "TEST" << part34 << "Part2And3.rpt" << "Form 2 and 3" << "Medicare" << common << QStringList{};
    QTest::newRow("2 old period") << "TEST" << with(part34, {{"IdNum", "110001"}}) << "Part3And4.rpt" << "Form 3 and 4" << "Medicare"
                                  << QString(common).replace("240001", "110001") << QStringList{};
    QTest::newRow("2 YV") << "YV" << part34 << "Part3And4.rpt" << "Form 3 and 4" << "Medicare"
                          << common + "|HOSPNUMBER=H-77|ROOMID=301|ACCOUNTNUM=INV-9|ADMDATE=03/01/2024 08:00 am|DCRDATE=03/04/2024 10:00 am|CONFINEMENT=INV-9"
                          << QStringList{"MedicRep_AddInfo_Part34"};
    QTest::newRow("2 ZUH") << "ZUH" << part34 << "Part2And3.rpt" << "Form 2 and 3" << "Medicare"
                           << common + "|HOSPNUMBER=H-77|ROOMID=301|ACCOUNTNUM=ACC-1|ADMDATE=03/01/2024 08:00 am|DCRDATE=03/04/2024 10:00 am|CONFINEMENT=INV-9"
                           << QStringList{"MedicRep_AddInfo_Part34"};
    QTest::newRow("2 TUVO package, type 1") << "TUVO" << with(part34, {{"ReportType", 1}}) << "Part3And4NewBorn.rpt" << "Form 2 and 3" << "Medicare"
                                            << common << QStringList{};
    QTest::newRow("2 out-patient") << "TEST" << with(part34, {{"IdNum", "240002B"}, {"RoomID", "OPD"}}) << "Part2And3.rpt" << "Form 2 and 3"
                                   << "Medicare" << QString(common).replace("240001", "240002B") << QStringList{};
}

PHIC_TEST(tst_Catalogue)
#include "tst_Catalogue.moc"
