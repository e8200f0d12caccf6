// The period report dialogs on screen: what Generate opens and runs in order, the section list and the
// values the viewer reads from the open dialogs, the patient-type default, the hospital-number message,
// the company list, the doctor search, the layouts by report type and Esc.
#include "Child.h"
#include "Connection.h"
#include "Fixture.h"
#include "PeriodDialogs.h"
#include "Procedures.h"
#include "ReportAnimation.h"
#include "ReportsFixture.h"
#include "ScreenHost.h"
#include "Scripted.h"
#include "Setup.h"
#include "TestMain.h"
#include "WindowValues.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <stdexcept>

namespace {
// The screen's controls, found by their object names.
QComboBox* cboCompany(const QObject* w) { return child::of<QComboBox>(w, "cboCompany"); }
QComboBox* cboPrepared(const QObject* w) { return child::of<QComboBox>(w, "cboPrepared"); }
QCheckBox* chkAll(const QObject* w) { return child::of<QCheckBox>(w, "chkAll"); }
QCheckBox* chkPersonal(const QObject* w) { return child::of<QCheckBox>(w, "chkPersonal"); }
QCheckBox* chkViewAll(const QObject* w) { return child::of<QCheckBox>(w, "chkViewAll"); }
QComboBox* cmbOption(const QObject* w) { return child::of<QComboBox>(w, "cmbOption"); }
QComboBox* cmbType(const QObject* w) { return child::of<QComboBox>(w, "cmbType"); }
QPushButton* cmdClose(const QObject* w) { return child::of<QPushButton>(w, "cmdClose"); }
QPushButton* cmdDoctor(const QObject* w) { return child::of<QPushButton>(w, "cmdDoctor"); }
QLineEdit* txtDoctor(const QObject* w) { return child::of<QLineEdit>(w, "txtDoctor"); }
QLineEdit* txtDoctorID(const QObject* w) { return child::of<QLineEdit>(w, "txtDoctorID"); }
QLineEdit* txtHospNum(const QObject* w) { return child::of<QLineEdit>(w, "txtHospNum"); }
}  // namespace

namespace {

/// The last request for a window of that name (empty when none).
ui::ScreenRequest lastRequestOf(const QString& name) {
    const auto& requests = ui::screens().requests();
    for (auto it = requests.crbegin(); it != requests.crend(); ++it)
        if (it->name == name) return *it;
    return {};
}

/// Opens the dialog with `properties` and runs `script` on it while it is shown.
template <typename Dialog>
void show(const QString& name, const QVariantMap& properties, const std::function<void(Dialog*)>& script) {
    ui::screens().script(name, [script](QWidget* w) { script(static_cast<Dialog*>(w)); });
    ui::screens().open(name, properties);
    ui::screens().unscript(name);
}

void click(QWidget* dialog, const char* button) { dialog->findChild<QPushButton*>(button)->click(); }

}  // namespace

class tst_PeriodDialogs : public QObject {
    Q_OBJECT

    QStringList calls_;  // the stand-in procedures called, with their arguments, and the viewers opened
    bool stoodIn_ = false;

    /// Records a call of the procedure instead of running it.
    void standIn(const QString& name) {
        stoodIn_ = true;
        db::ProcedureRegistry::instance().add(name, [this, name](db::Connection&, const db::ProcArgs& a) {
            QStringList args;
            for (const QVariant& v : a.values()) args << v.toString();
            calls_ << name + "(" + args.join(", ") + ")";
            return db::Recordset();
        });
    }

private slots:
    void init() {
        reportsfixture::start();
        scripted::install();
        calls_.clear();
        for (const char* viewer : {"frmView", "frmView2", "frmView3"}) {  // viewers standing in for the real ones
            ui::screens().registerScreen(viewer, [viewer] {
                auto* w = new ui::Screen;
                w->setObjectName(viewer);
                return w;
            });
            ui::screens().script(viewer, [this, viewer](QWidget*) { calls_ << QString("%1 shown").arg(viewer); });
        }
        fixture::insert("Medicare.tbMedType", {{"Code", 1}, {"Name", "EMPLOYED"}});
        fixture::insert("Medicare.tbMedType", {{"Code", 2}, {"Name", "INDIVIDUALLY PAYING"}});
    }
    void cleanup() {
        ui::screens().reset();
        for (const char* viewer : {"frmView", "frmView2", "frmView3"}) ui::screens().unregisterScreen(viewer);
        if (stoodIn_) database::registerProcedures(db::ProcedureRegistry::instance());  // the real ones again
        stoodIn_ = false;
    }

    // "Discharge on the Day" runs the day's discharges first, then opens the report of that day.
    void dischargesOfTheDayRunFirst() {
        standIn("Patient_Data..sp_Adm_DailyDischarges");
        show<PeriodDialog>("frmReportDate", {{"ReportType", "C"}}, [](PeriodDialog* d) {
            child::of<QDateEdit>(d, "dtpReportDate")->setDate(QDate::currentDate().addDays(-2));
            click(d, "cmdOptions_0");
        });
        const QString day = QDate::currentDate().addDays(-2).toString("MM/dd/yyyy");
        QCOMPARE(calls_, (QStringList{"Patient_Data..sp_Adm_DailyDischarges(" + day + ")", "frmView shown"}));
        const ui::ScreenRequest r = lastRequestOf("frmView");
        QCOMPARE(r.properties, (QVariantMap{{"WhatReport", 43}, {"StartDate", day}}));
    }

    // The member-type list of these dialogs takes no typing: a typed key chooses nothing, an arrow does.
    void theMemberTypeListTakesNoTyping_data() {
        QTest::addColumn<QString>("name");
        for (const char* name :
             {"frmReportByYear", "frmReportNew", "frmReportByYearNew", "frmReport", "frmReportWPatienttype"})
            QTest::newRow(name) << QString(name);
    }
    void theMemberTypeListTakesNoTyping() {
        QFETCH(QString, name);
        QStringList seen;
        show<QWidget>(name, {}, [&seen](QWidget* d) {
            QTest::keyClicks(cmbType(d), "Ii");
            seen << cmbType(d)->currentText();
            QTest::keyClick(cmbType(d), Qt::Key_Down);
            seen << cmbType(d)->currentText();
        });
        QCOMPARE(seen, (QStringList{"EMPLOYED", "INDIVIDUALLY PAYING"}));
    }

    // The dialog's caption follows the letter; Esc does not close it, the year dialogs close on Esc.
    void captionsAndEsc() {
        bool stayed = false;
        show<PeriodDialog>("frmReportDate", {{"ReportType", "A"}}, [&](PeriodDialog* d) {
            QCOMPARE(d->windowTitle(), QString("Filed Medicare Claims"));
            QTest::keyClick(d, Qt::Key_Escape);
            stayed = d->isVisible();
        });
        QVERIFY(stayed);
        bool closed = false;
        show<PeriodDialog>("frmReportByYear", {{"ReportType", 1}}, [&](PeriodDialog* d) {
            QCOMPARE(cmbType(d)->count(), 2);
            QTest::keyClick(d, Qt::Key_Escape);
            closed = !d->isVisible();
        });
        QVERIFY(closed);
        show<PeriodDialog>("frmReportAllYear", {{"ReportType", 2}},
                           [](PeriodDialog* d) { QCOMPARE(d->windowTitle(), QString("DOH Yearly Report")); });
    }

    // Both openers of type 3 show their report: the census details and the grouped aging.
    void typeThreeOfTheYearlyDialog() {
        show<PeriodDialog>("frmReportAllYear", {{"ReportType", 3}, {"CensusReport", true}},
                           [](PeriodDialog* d) { click(d, "cmdGenerate"); });
        QCOMPARE(lastRequestOf("frmView").properties.value("WhatReport").toInt(), 82);
        show<PeriodDialog>("frmReportAllYear", {{"ReportType", 3}, {"CensusReport", false}},
                           [](PeriodDialog* d) { click(d, "cmdGenerate"); });
        QCOMPARE(lastRequestOf("frmView").properties.value("WhatReport").toInt(), 10);
        QCOMPARE(calls_, (QStringList{"frmView shown", "frmView shown"}));
    }

    // View All disables the member type; its name still goes with "ALL" as the agency.
    void viewAllOfThePossibleCharges() {
        show<PeriodDialog>("frmReportNew", {{"ReportType", "1"}}, [](PeriodDialog* d) {
            QCOMPARE(d->windowTitle(), QString("UnderPaid Report"));
            cmbType(d)->setCurrentIndex(1);
            child::of<QComboBox>(d, "cmbPatientType")->setCurrentIndex(3);
            chkViewAll(d)->click();
            QVERIFY(!child::of<QGroupBox>(d, "Frame1")->isEnabled());
            click(d, "cmdGenerate");
        });
        const QVariantMap p = lastRequestOf("frmView").properties;
        QCOMPARE(p.value("Title").toString(), QString("4"));
        QCOMPARE(p.value("Agency").toString(), QString("ALL"));
        QCOMPARE(p.value("MedicType").toString(), QString("2"));
    }

    // "Summary Of Philhealth Claims" hides the member type but sends the first one's name.
    void theSummaryHidesTheMemberType() {
        show<PeriodDialog>("frmReportMonthMember", {{"ReportType", 2}}, [](PeriodDialog* d) {
            QVERIFY(!child::of<QGroupBox>(d, "Frame3")->isVisibleTo(d));
            click(d, "cmdGenerate_1");
        });
        const QVariantMap p = lastRequestOf("frmView2").properties;
        QCOMPARE(p.value("WhatReport").toInt(), 41);
        QCOMPARE(p.value("Agency").toString(), QString("EMPLOYED"));
    }

    // `Animation1` of the monthly receivable and the operations dialogs stands still when the dialog
    // opens, turns while the report is made (the viewer open above the dialog) and stands still again
    // after; a report type without a report leaves it still.
    void theAnimationPlaysWhileTheReportIsMade_data() {
        QTest::addColumn<QString>("dialog");
        QTest::addColumn<int>("type");
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("viewer");
        QTest::newRow("monthly receivable, claims register") << "frmReportMonthMember" << 1 << "cmdGenerate_0"
                                                             << "frmView2";
        QTest::newRow("summary of claims, Part 2") << "frmReportMonthMember" << 2 << "cmdGenerate_1"
                                                   << "frmView2";
        QTest::newRow("operations") << "frmReportOR" << 1 << "cmdGenerate_1"
                                    << "frmView";
        QTest::newRow("monthly receivable without a report") << "frmReportMonthMember" << 3 << "cmdGenerate_0"
                                                             << "";
    }
    void theAnimationPlaysWhileTheReportIsMade() {
        QFETCH(QString, dialog);
        QFETCH(int, type);
        QFETCH(QString, button);
        QFETCH(QString, viewer);
        bool stillAtOpening = false, playing = false, turned = false, stillAfter = false;
        ReportAnimation* animation = nullptr;
        if (!viewer.isEmpty())
            ui::screens().script(viewer, [&](QWidget*) {
                playing = animation->isPlaying();
                const int first = animation->frame();
                QTest::qWait(350);
                turned = animation->frame() != first;
            });
        show<PeriodDialog>(dialog, {{"ReportType", type}}, [&](PeriodDialog* d) {
            animation = child::of<ReportAnimation>(d, "Animation1");
            QVERIFY(animation->isVisibleTo(d));
            stillAtOpening = !animation->isPlaying() && animation->frame() == 0;
            click(d, qPrintable(button));
            stillAfter = !animation->isPlaying() && animation->frame() == 0;
        });
        QVERIFY(stillAtOpening);
        QCOMPARE(playing, !viewer.isEmpty());
        QCOMPARE(turned, !viewer.isEmpty());
        QVERIFY(stillAfter);
    }

    // "Payment by Date": any error during OK ends the click silently; the dialog stays open.
    void aFailureOfTheDateRangeDialogEndsTheClickSilently() {
        ui::screens().script("frmView2", [](QWidget*) { throw std::runtime_error("the viewer could not be made"); });
        bool open = false;
        show<PeriodDialog>("frmReportRange", {{"WhatReport", "1"}}, [&](PeriodDialog* d) {
            click(d, "cmdOk");
            open = d->isVisible();
        });
        QVERIFY(open);
        QVERIFY(scripted::recorder().shown.isEmpty());
        QCOMPARE(lastRequestOf("frmView2").properties.value("WhatReport").toInt(), 38);
    }

    // The sections of the operating room; Generate keeps the date and the section, which the report
    // reads from the dialog; another report type lists nothing and generates nothing.
    void theOperationsReportReadsTheDialog() {
        fixture::insert("Build_File.tbCoSection", {{"SectionID", "5"}, {"SectionName", "X"}, {"RevenueID", "OR"}});
        fixture::insert("Build_File.tbCoSection",
                        {{"SectionID", "ORA"}, {"SectionName", "ANNEX"}, {"RevenueID", "OR"}});
        fixture::insert("Build_File.tbCoSection", {{"SectionID", "LB"}, {"SectionName", "LAB"}, {"RevenueID", "LB"}});
        QString offeredWhileOpen;
        show<frmReportOR>("frmReportOR", {{"ReportType", 1}}, [&](frmReportOR* d) {
            QCOMPARE(cmbOption(d)->count(), 2);
            QCOMPARE(cmbOption(d)->currentText(), QString("5 - X"));
            child::of<QDateEdit>(d, "dtDate")->setDate(QDate(2024, 3, 15));
            click(d, "cmdGenerate_1");
            offeredWhileOpen = ui::windowValues().value("frmReportOR", "SectionID").toString();
        });
        QCOMPARE(offeredWhileOpen, QString("5"));
        QCOMPARE(ui::windowValues().value("frmReportOR", "ReportDate").toString(), QString("03/15/2024"));
        QCOMPARE(lastRequestOf("frmView").properties, (QVariantMap{{"WhatReport", 65}}));
        show<frmReportOR>("frmReportOR", {{"ReportType", 2}}, [](frmReportOR* d) {
            QCOMPARE(cmbOption(d)->count(), 0);
            click(d, "cmdGenerate_1");
        });
        QCOMPARE(calls_, QStringList{"frmView shown"});
    }

    // No patient type chosen: "All"; the report reads the list while the dialog is open, not after.
    void thePatientTypeDefaultsToAll() {
        QString read;
        show<PeriodDialog>("frmReportPatientType", {{"ReportType", 7}}, [&](PeriodDialog* d) {
            QVERIFY(child::of<QComboBox>(d, "Combo1")->currentText().isEmpty());
            click(d, "cmdGenerate_1");
            read = ui::windowValues().value("frmReportPatientType", "Combo1").toString();
        });
        QCOMPARE(read, QString("All"));
        QCOMPARE(lastRequestOf("frmView").properties.value("WhatReport").toInt(), 88);
        QVERIFY(!ui::windowValues().value("frmReportPatientType", "Combo1").isValid());
        show<PeriodDialog>("frmReportPatientType", {{"ReportType", 6}}, [&](PeriodDialog* d) {
            child::of<QComboBox>(d, "Combo1")->setCurrentText("Dialysis");
            click(d, "cmdGenerate_1");
            read = ui::windowValues().value("frmReportPatientType", "Combo1").toString();
        });
        QCOMPARE(read, QString("Dialysis"));
    }

    // "Personal" without a hospital number asks for it and opens nothing; the lists are filled.
    void theUnderpaymentSummaryAsksForTheHospitalNumber() {
        fixture::employee("E2", "x", "8", "A", "S", "SANTOS", "ANA");
        show<frmReportCompany>("frmReportCompany", {{"ReportType", 2}}, [](frmReportCompany* d) {
            QCOMPARE(d->windowTitle(), QString("PHIC Underpayment"));
            QVERIFY(chkAll(d)->isChecked());
            QVERIFY(!cboCompany(d)->isEnabled());
            QVERIFY(cboPrepared(d)->findText("ANA SANTOS") >= 0);
            chkAll(d)->click();
            QVERIFY(txtHospNum(d)->isVisibleTo(d));
            chkPersonal(d)->click();
            chkAll(d)->click();  // hides the personal box, leaves it ticked
            QVERIFY(!txtHospNum(d)->isVisibleTo(d));
            click(d, "cmdGenerate_0");
        });
        QCOMPARE(scripted::recorder().shown.size(), 1);
        QCOMPARE(scripted::recorder().shown.first().text, QString("Pls type hospital number."));
        QCOMPARE(scripted::recorder().shown.first().title, QString("Message"));
        QVERIFY(lastRequestOf("frmView").name.isEmpty());
        show<frmReportCompany>("frmReportCompany", {{"ReportType", 2}},
                               [](frmReportCompany* d) { click(d, "cmdGenerate_1"); });
        const QVariantMap p = lastRequestOf("frmView").properties;
        QCOMPARE(p.value("WhatReport").toInt(), 22);
        QCOMPARE(p.value("PrepareBy").toString(), QString("ANA SANTOS"));  // the first of the users
    }

    // Type 1 fills its work rows, shows the report, then clears them; 13 gets no company list.
    void theFinancialReports() {
        standIn("MedicRep_DailyMedicare");
        standIn("MedicRep_DeleteDailyMedicare");
        fixture::insert("Patient_Data.tbCompanyAccount", {{"AccountNum", "ACC-1"}, {"Company", "ACME TRADING"}});
        show<frmReportFinancial>("frmReportFinancial", {{"ReportType", 1}}, [](frmReportFinancial* d) {
            QCOMPARE(d->windowTitle(), QString("Medicare Deductions/Claims"));
            QCOMPARE(cboCompany(d)->count(), 1);
            QCOMPARE(cboCompany(d)->currentIndex(), -1);
            click(d, "cmdGenerate_0");
        });
        const QString today = QDate::currentDate().toString("MM/dd/yyyy");
        QCOMPARE(calls_, (QStringList{"MedicRep_DailyMedicare(" + today + ", " + today + ", CLERK)", "frmView shown",
                                      "MedicRep_DeleteDailyMedicare(CLERK)"}));
        show<frmReportFinancial>("frmReportFinancial", {{"ReportType", 13}}, [](frmReportFinancial* d) {
            QCOMPARE(d->windowTitle(), QString("DATE RANGE"));
            QCOMPARE(cboCompany(d)->count(), 0);
            click(d, "cmdGenerate_0");
        });
        QCOMPARE(lastRequestOf("frmView").properties.value("CompanyID").toString(), QString());
    }

    // A cancelled doctor search empties both boxes; Generate without a doctor does nothing.
    void theDoctorSearch() {
        ui::screens().script("frmDoctorSearch", [](QWidget* w) { w->close(); });
        show<frmReportRangeWithDoc>("frmReportRangeWithDoc", {{"ReportType", 1}}, [](frmReportRangeWithDoc* d) {
            QCOMPARE(d->windowTitle(), QString("Doctors Report"));
            txtDoctorID(d)->setText("D-1");
            txtDoctor(d)->setText("DR. ONE");
            cmdDoctor(d)->click();
            QVERIFY(txtDoctorID(d)->text().isEmpty());
            QVERIFY(txtDoctor(d)->text().isEmpty());
            click(d, "cmdGenerate_1");
            txtDoctorID(d)->setText(" ");  // blanks are a code
            click(d, "cmdGenerate_1");
        });
        QCOMPARE(calls_, QStringList{"frmView shown"});
        QCOMPARE(lastRequestOf("frmView").properties.value("CompanyID").toString(), QString(" "));
    }

    // The deductions reports hide the member type and Close; 12 shows them.
    void theNewerDialogsLayoutByType() {
        show<PeriodDialog>("frmReportOthersNew", {{"ReportType", 3}}, [](PeriodDialog* d) {
            QCOMPARE(d->windowTitle(), QString("Medicare Deductions/Claims"));
            QVERIFY(!child::of<QGroupBox>(d, "Frame1")->isVisibleTo(d));
            QVERIFY(!cmdClose(d)->isVisibleTo(d));
        });
        show<PeriodDialog>("frmReportOthersNew", {{"ReportType", 12}}, [](PeriodDialog* d) {
            QVERIFY(child::of<QGroupBox>(d, "Frame1")->isVisibleTo(d));
            QVERIFY(child::of<QGroupBox>(d, "Frame1")->isEnabled());
            QVERIFY(cmdClose(d)->isVisibleTo(d));
        });
        show<PeriodDialog>("frmReportOthersNew", {{"ReportType", 13}}, [](PeriodDialog* d) {
            QCOMPARE(d->windowTitle(), QString("Medicare Logbook"));
            QVERIFY(!child::of<QGroupBox>(d, "Frame1")->isEnabled());
        });
    }
};

PHIC_TEST(tst_PeriodDialogs)
#include "tst_PeriodDialogs.moc"
