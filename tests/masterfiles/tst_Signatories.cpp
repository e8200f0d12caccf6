// The signatory file: codes allocated from 1, edit, delete behind re-validation, the one current
// signatory in the table and the claims library; the claim signature form's prints.
#include "ClaimStore.h"
#include "Components.h"
#include "Connection.h"
#include "Fixture.h"
#include "Globals.h"
#include "ListGrid.h"
#include "MasterfilesScreens.h"
#include "ScreenHost.h"
#include "Scripted.h"
#include "Signatories.h"
#include "TestMain.h"
#include "frmLoadSignatory.h"
#include "frmSignatory.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

namespace sig = masterfiles::signatories;

namespace {
QStringList table() {
    QStringList out;
    const db::Recordset rs = db::shared().query(
        "SELECT Code, Name, Capacity, isActive, isTransmittal, isCurrent FROM Medicare.tbMedSignatory ORDER BY Code");
    for (int i = 0; i < rs.rowCount(); ++i)
        out << QStringList{db::Recordset::toText(rs.at(i, "Code")),
                           db::Recordset::toText(rs.at(i, "Name")),
                           db::Recordset::toText(rs.at(i, "Capacity")),
                           db::Recordset::toText(rs.at(i, "isActive")),
                           db::Recordset::toText(rs.at(i, "isTransmittal")),
                           db::Recordset::toText(rs.at(i, "isCurrent"))}
                   .join("|");
    return out;
}
void doctor(const QString& key, int n) {
    for (int i = 1; i <= n; ++i)
        fixture::insert("Medicare.tbMedDoctors",
                        {{"IDNum", key}, {"DocCode", QString("D%1").arg(i)}, {"ActualPF", 100}});
}
}  // namespace

class tst_Signatories : public QObject {
    Q_OBJECT
    frmSignatory* w = nullptr;

    void open() {
        w = static_cast<frmSignatory*>(ui::screens().screen("frmSignatory"));
        w->show();
        w->loadScreen();
    }
    /// Fills the entry dialog when it opens and saves.
    void typeIntoEntry(const QString& name, const QString& capacity, bool active, bool transmittal) {
        ui::screens().script("frmEntrySignatory", [=](QWidget* s) {
            auto* e = static_cast<frmEntrySignatory*>(s);
            e->txtName->setText(name);
            e->txtCapacity->setText(capacity);
            e->chkStatus->setChecked(active);
            e->chkTransmittalSig->setChecked(transmittal);
            e->cmdSave->click();
        });
    }

private slots:
    void init() {
        fixture::resetProgram();
        masterfiles::registerScreens();
        fixture::employee("CLERK", "pw");
        fixture::login("CLERK", "pw");
        g().IsAllowUserVerification = false;
        g().UserValidated = true;
    }
    void cleanup() {
        if (w) w->hide();
        w = nullptr;
    }

    void addEditAndChoose() {
        open();
        QVERIFY(!w->flexMSHList->isEnabled());
        typeIntoEntry("  JUAN CRUZ ", " Chief ", false, true);
        w->cmdAdd->click();
        typeIntoEntry("ANA O'HARA", "Administrator", true, false);
        w->cmdAdd->click();
        QCOMPARE(table(), (QStringList{"1|JUAN CRUZ|Chief|1|1|0", "2|ANA O'HARA|Administrator|1|0|0"}));
        QVERIFY(w->flexMSHList->isEnabled());
        // edit the second row: the dialog shows it, and writes the flags
        w->flexMSHList->setRow(2);
        ui::screens().script("frmEntrySignatory", [](QWidget* s) {
            auto* e = static_cast<frmEntrySignatory*>(s);
            QCOMPARE(e->windowTitle(), QString("Edit Signatory"));
            QCOMPARE(e->txtCode->text(), QString("2"));
            QVERIFY(e->chkStatus->isChecked());
            e->chkStatus->setChecked(false);
            e->txtCapacity->setText("Director ");
            e->cmdSave->click();
        });
        w->cdmEdit->click();
        QCOMPARE(table().at(1), QString("2|ANA O'HARA|Director|0|0|0"));
        // Add right after an edit: empty, "NEW"
        ui::screens().script("frmEntrySignatory", [](QWidget* s) {
            auto* e = static_cast<frmEntrySignatory*>(s);
            QCOMPARE(e->windowTitle(), QString("Add Signatory"));
            QCOMPARE(e->txtName->text(), QString());
            QCOMPARE(e->txtCode->text(), QString("NEW"));
        });
        w->cmdAdd->click();
        QCOMPARE(table().size(), 2);
        // Space chooses the current row, then a double click on Status another: exactly one current
        w->flexMSHList->setRow(1);
        QTest::keyClick(w->flexMSHList, Qt::Key_Space);
        QCOMPARE(ClaimLibrary().ClaimSignatory().SignatoryName(), QString("JUAN CRUZ"));
        w->flexMSHList->setRow(2);
        emit w->flexMSHList->cellDoubleClicked(1, 0);  // not Status: nothing
        QCOMPARE(ClaimLibrary().ClaimSignatory().SignatoryName(), QString("JUAN CRUZ"));
        emit w->flexMSHList->cellDoubleClicked(1, 2);
        QCOMPARE(ClaimLibrary().ClaimSignatory().SignatoryName(), QString("ANA O'HARA"));
        QCOMPARE(ClaimLibrary().ClaimSignatory().SignatoryCapacity(), QString("Director"));
        QCOMPARE(table(), (QStringList{"1|JUAN CRUZ|Chief|1|1|0", "2|ANA O'HARA|Director|0|0|1"}));
    }

    // Re-validation first, then the question; a refusal deletes nothing.
    void deleteAsksTheSupervisorFirst() {
        sig::add(db::shared(), "JUAN", "Chief", false);
        g().IsAllowUserVerification = true;
        bool approves = false;
        QStringList order;
        ui::screens().registerScreen("frmTransaction_UserValidation", [] {
            auto* s = new ui::Screen;
            s->setObjectName("frmTransaction_UserValidation");
            return s;
        });
        ui::screens().script("frmTransaction_UserValidation", [&](QWidget*) {
            order << "revalidation";
            g().UserValidated = approves;
        });
        open();
        w->flexMSHList->setRow(1);
        w->cmdDelete->click();
        QVERIFY(scripted::recorder().asked.isEmpty());
        QCOMPARE(table().size(), 1);
        approves = true;
        scripted::recorder().answers.enqueue(false);
        w->cmdDelete->click();
        QCOMPARE(scripted::recorder().asked.size(), 1);
        QCOMPARE(scripted::recorder().asked[0].text, QString("Are you sure to delete?"));
        QCOMPARE(table().size(), 1);
        w->cmdDelete->click();
        QVERIFY(table().isEmpty());
        QCOMPARE(order.size(), 3);
        ui::screens().unscript("frmTransaction_UserValidation");
    }

    // One print per three fee doctors; 22 and more go on past the seventh.
    void claimSignatureFormPrints_data() {
        QTest::addColumn<int>("doctors");
        QTest::addColumn<int>("prints");
        QTest::newRow("none") << 0 << 1;
        QTest::newRow("2") << 2 << 1;
        QTest::newRow("4") << 4 << 2;
        QTest::newRow("15") << 15 << 5;
        QTest::newRow("16") << 16 << 6;
        QTest::newRow("22") << 22 << 8;
    }
    void claimSignatureFormPrints() {
        QFETCH(int, doctors);
        QFETCH(int, prints);
        doctor("100", doctors);
        ui::screens().registerScreen("frmView", [] {
            auto* s = new ui::Screen;
            s->setObjectName("frmView");
            return s;
        });
        auto* f = static_cast<frmLoadSignatory*>(
            ui::screens().open("frmLoadSignatory", {{"TempIDNum", "100"}, {"UserID", "CLERK"}, {"ReportType", 2}},
                               ui::Modality::Modeless));
        f->txtAsignatoryCode->setText(" 7");
        ui::screens().clearRequests();
        f->cmdPrint->click();
        QList<ui::ScreenRequest> views;
        for (const auto& r : ui::screens().requests())
            if (r.name == "frmView") views << r;
        QCOMPARE(views.size(), prints);
        for (int k = 1; k <= prints; ++k) {
            const QVariantMap& p = views[k - 1].properties;
            QCOMPARE(p["WhatReport"].toInt(), 85);
            QCOMPARE(p["ReportType"].toInt(), 2);
            QCOMPARE(p["SignatoryID"].toString(), QString(" 7"));
            QCOMPARE(p["IdNum"].toString(), QString("100"));
            QCOMPARE(p["UserID"].toString(), QString("CLERK"));
            QCOMPARE(p["DocCount1"].toInt(), 3 * k - 2);
            QCOMPARE(p["DocCount3"].toInt(), 3 * k);
        }
        f->hide();
    }

    // The list's pick comes back into the code and name boxes; an empty row changes nothing.
    void theSignatorySearchPicks() {
        sig::add(db::shared(), "JUAN CRUZ", "Chief", false);
        sig::add(db::shared(), "ANA REYES", "Director", false);
        auto* f = static_cast<frmLoadSignatory*>(
            ui::screens().open("frmLoadSignatory", {{"TempIDNum", "100"}}, ui::Modality::Modeless));
        ui::screens().script("frmSignatoryList", [](QWidget* s) {
            auto* l = static_cast<frmSignatoryList*>(s);
            QCOMPARE(l->flxSignatory->Rows(), 3);
            l->txtSearch->setText("zz");
            QCOMPARE(l->flxSignatory->Rows(), 1);
            l->txtSearch->setText("an");
            l->flxSignatory->setRow(1);
            l->cmdSelect->click();
        });
        f->cmdSearch->click();
        QCOMPARE(f->txtAsignatoryCode->text(), QString("2"));
        QCOMPARE(f->txtSignatory->text(), QString("ANA REYES"));
        f->hide();
    }
};

PHIC_TEST(tst_Signatories)
#include "tst_Signatories.moc"
