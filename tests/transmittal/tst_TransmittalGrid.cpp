// The Transmittal Report's grid and its Add command: the caption "&Add" on the entry row and "&Change" on
// a claim's row, set when a cell is entered and when the grid gets the focus.
#include "Child.h"
#include "Components.h"
#include "Connection.h"
#include "Fixture.h"
#include "Globals.h"
#include "ListGrid.h"
#include "Scripted.h"
#include "TestMain.h"
#include "TransmittalScreens.h"
#include "TransmittalTestSupport.h"
#include "frmTransmittalReport.h"

#include <QCoreApplication>
#include <QFocusEvent>
#include <QPushButton>
#include <QTest>

using transmittaltest::loadedReport;
using transmittaltest::stagedClaim;

class tst_TransmittalGrid : public QObject {
    Q_OBJECT

    std::shared_ptr<db::Connection> connection_;

private slots:
    void init() {
        connection_ = fixture::resetProgram();
        transmittal::resetGlobals();
        transmittal::registerScreens();
        g().ClientName = "TEST";
        g().UserValidated = true;
        g().IsAllowDeleteTransmittal = true;
        fixture::employee("E01", "pw");
        fixture::login("E01", "pw");
        fixture::insert("Medicare.tbMedType", {{"Code", 1}, {"Name", "SSS"}});
    }

    // opening the list of claims for transmittal sets "&Add" on a claim's row; the focus coming back to
    // the grid sets "&Change" again, with Add enabled and Delete as the hospital allows; on the last row
    // the focus gives "&Add", enabled only with a number in the box
    void addCaptionFollowsTheGridsFocus() {
        stagedClaim("1038");
        stagedClaim("1039");
        frmTransmittalReport* w = loadedReport();
        ListGrid* grid = child::of<ListGrid>(w, "flexMSHEntry");
        QPushButton* cmdAdd = child::of<QPushButton>(w, "cmdAdd");
        grid->setRow(1);
        QCOMPARE(cmdAdd->text(), QString("&Change"));
        child::press(w, "cmdForTransmittal");
        QCOMPARE(cmdAdd->text(), QString("&Add"));
        QFocusEvent focusIn(QEvent::FocusIn, Qt::TabFocusReason);
        QCoreApplication::sendEvent(grid, &focusIn);
        QCOMPARE(cmdAdd->text(), QString("&Change"));
        QVERIFY(cmdAdd->isEnabled());
        QVERIFY(child::of<QPushButton>(w, "cmdDelete")->isEnabled());
        grid->setRow(2);
        QCoreApplication::sendEvent(grid, &focusIn);
        QCOMPARE(cmdAdd->text(), QString("&Add"));
        QVERIFY(!cmdAdd->isEnabled());
    }
};

PHIC_TEST(tst_TransmittalGrid)
#include "tst_TransmittalGrid.moc"
