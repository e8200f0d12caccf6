// The relative value scale window and its search: the tree, the points, the search walk, the pick and
// the properties that outlive a showing.
#include "Child.h"
#include "Connection.h"
#include "Fixture.h"
#include "ListGrid.h"
#include "MasterfilesScreens.h"
#include "Procedures.h"
#include "RelativeValueScale.h"
#include "RelativeValueScaleModel.h"
#include "ScreenHost.h"
#include "Scripted.h"
#include "Setup.h"
#include "TestMain.h"
#include "frmRVS.h"

#include <QAbstractItemModelTester>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTreeView>

namespace {
// The screen's controls, found by their object names.
QPushButton* cmdClose(const QObject* w) { return child::of<QPushButton>(w, "cmdClose"); }
QPushButton* cmdExit(const QObject* w) { return child::of<QPushButton>(w, "cmdExit"); }
QPushButton* cmdOK(const QObject* w) { return child::of<QPushButton>(w, "cmdOK"); }
QPushButton* cmdSearch(const QObject* w) { return child::of<QPushButton>(w, "cmdSearch"); }
ListGrid* flexMSH(const QObject* w) { return child::of<ListGrid>(w, "flexMSH"); }
QLabel* lblRUV(const QObject* w) { return child::of<QLabel>(w, "lblRUV"); }
QLabel* lblRVSCode(const QObject* w) { return child::of<QLabel>(w, "lblRVSCode"); }
QTreeView* tvRVS(const QObject* w) { return child::of<QTreeView>(w, "tvRVS"); }
QLineEdit* txtDescription(const QObject* w) { return child::of<QLineEdit>(w, "txtDescription"); }
QLineEdit* txtSearch(const QObject* w) { return child::of<QLineEdit>(w, "txtSearch"); }
}  // namespace

namespace rvs = masterfiles::rvs;

namespace {
void node(const QString& key, const QString& parent, const QString& text, const QVariant& newUnit = {},
          const QVariant& unit = {}) {
    fixture::insert(
        "Medicare.tbMedRVS",
        {{"Node_Key", key}, {"Parent_Key", parent}, {"Description", text}, {"NewUnit", newUnit}, {"Unit", unit}});
}

// A small scale: two systems, one with a section; the appendectomy also stands under the section.
void scale() {
    node("_10", "_0", "INTEGUMENTARY SYSTEM");
    node("_44", "_0", "DIGESTIVE SYSTEM");
    node("_4401", "_44", "APPENDIX");
    node("10060", "_10", "Incision and drainage of abscess", 12.5, 10);
    node("11402", "_10", "Excision, benign lesion");
    node("44950", "_44", "Appendectomy", QVariant(), 90);
    fixture::insert("Medicare.tbMedRVSClass", {{"Node_Key", "44950"}, {"Parent_Key", "_4401"}});
}

// The model's tree as an outline: each node's key indented by its depth, as a view walks it.
void outline(const QAbstractItemModel& m, const QModelIndex& parent, int depth, QStringList& out) {
    for (int row = 0; row < m.rowCount(parent); ++row) {
        const QModelIndex i = m.index(row, 0, parent);
        out << QString(depth, ' ') + i.data(rvs::TreeModel::KeyRole).toString();
        outline(m, i, depth + 1, out);
    }
}

QStringList keys(const rvs::Tree& t) {
    QStringList out;
    for (int n = 1; n <= t.count(); ++n) out << t.node(n).key;
    return out;
}
}  // namespace

class tst_frmRVS : public QObject {
    Q_OBJECT
    frmRVS* w = nullptr;

    void open() {
        w = static_cast<frmRVS*>(ui::screens().screen("frmRVS"));
        w->show();
        w->loadScreen();
    }
    void select(const QString& key) {
        const QModelIndex node = w->nodeIndex(w->tree().numberOf(key));
        QVERIFY(node.isValid());
        tvRVS(w)->setCurrentIndex(node);
    }
    // the search dialog answers `rvs` (closed by OK), or is closed by Esc
    void searchAnswers(const QString& rvs, bool ok = true) {
        ui::screens().script("frmRVSSearch", [rvs, ok](QWidget* s) {
            auto* search = static_cast<frmRVSSearch*>(s);
            if (!ok) return;  // Esc: RVS keeps its value
            for (int r = 1; r < flexMSH(search)->Rows(); ++r)
                if (flexMSH(search)->TextMatrix(r, 1) == rvs) flexMSH(search)->setRow(r);
            cmdOK(search)->click();
        });
    }

private slots:
    void init() {
        fixture::resetProgram();
        masterfiles::registerScreens();
        scale();
    }
    void cleanup() {
        if (w) w->hide();
        w = nullptr;
        database::registerProcedures(db::ProcedureRegistry::instance());  // the real scale procedures again
    }

    // Nodes in the order added: the root, the classifications parents first, the code entries by code;
    // a code under two classifications stands twice with two keys.
    void theTreeHoldsEachCodeUnderEachClassification() {
        const rvs::Tree t = rvs::Tree::load(db::shared());
        QCOMPARE(keys(t),
                 (QStringList{"_0", "_10", "_44", "_4401", "|10060_10", "|11402_10", "|44950_44", "|44950_4401"}));
        QCOMPARE(t.node(5).text, QString("INCISION AND DRAINAGE OF ABSCESS"));
        QCOMPARE(t.node(4).parent, QString("_44"));
        QCOMPARE(t.find("44950"), 7);
        QCOMPARE(t.find("_4401"), 4);
        QCOMPARE(t.find("99999"), 0);
        QCOMPARE(rvs::codeOfKey("|44950_4401"), QString("44950"));
    }

    // The model shows every node under its parent in the order added, each found again by its number.
    void theModelHoldsTheTreesShape() {
        rvs::TreeModel model;
        QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
        QCOMPARE(model.rowCount(), 0);
        model.setTree(rvs::Tree::load(db::shared()));
        QStringList shape;
        outline(model, {}, 0, shape);
        QCOMPARE(shape, (QStringList{"_0", " _10", "  |10060_10", "  |11402_10", " _44", "  _4401", "   |44950_4401",
                                     "  |44950_44"}));
        for (int n = 1; n <= model.tree().count(); ++n) {
            const QModelIndex i = model.indexOf(n);
            QCOMPARE(rvs::TreeModel::numberOf(i), n);
            QCOMPARE(i.data(rvs::TreeModel::KeyRole).toString(), model.tree().node(n).key);
            QCOMPARE(i.data().toString(), model.tree().node(n).text);
            QCOMPARE(model.index(i.row(), 0, i.parent()), i);
        }
        QVERIFY(!model.indexOf(0).isValid());
        QVERIFY(!model.indexOf(model.tree().count() + 1).isValid());
    }

    // The codes' descriptions stand in capitals, letters outside ASCII included.
    void theCodesStandInCapitals() {
        node("11750", "_10", QString::fromUtf8("Excision of nail (uña), partial"));
        const rvs::Tree t = rvs::Tree::load(db::shared());
        QCOMPARE(t.node(t.numberOf("|11750_10")).text, QString::fromUtf8("EXCISION OF NAIL (UÑA), PARTIAL"));
        QCOMPARE(t.node(t.numberOf("|11402_10")).text, QString("EXCISION, BENIGN LESION"));
    }

    // The walk has no 16-bit bound: a code past node 32,767 is found.
    void theWalkReachesPastSixteenBits() {
        db::ProcedureRegistry::instance().add("Med_ListRVSTree", [](db::Connection&, const db::ProcArgs& a) {
            db::Recordset rs({"Parent_Key", "Node_Key", "Description"});
            if (a.integer(0) == 1) {
                rs.appendRow({"_0", "_1", "ALL"});
                return rs;
            }
            for (int i = 0; i < 40000; ++i) rs.appendRow({"_1", QString::number(100000 + i), "CODE"});
            return rs;
        });
        const rvs::Tree t = rvs::Tree::load(db::shared());
        QCOMPARE(t.count(), 40002);
        QCOMPARE(t.find("139999"), 40002);
    }

    // The points as shown and as picked: NewUnit, else Unit, whole and rounded half away; neither: none.
    void thePoints_data() {
        QTest::addColumn<QVariant>("units");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<double>("picked");
        QTest::newRow("12.5") << QVariant(12.5) << "13" << 13.0;
        QTest::newRow("12.4") << QVariant(12.4) << "12" << 12.0;
        QTest::newRow("zero") << QVariant(0) << "" << 0.0;
        QTest::newRow("no row") << QVariant() << "" << 0.0;
    }
    void thePoints() {
        QFETCH(QVariant, units);
        QTEST(rvs::pointsText(units), "shown");
        QTEST(rvs::pointsValue(rvs::pointsText(units)), "picked");
    }

    // A code is shown with its points and picked by OK; the properties carry the pick.
    void aCodeIsPickedWithItsPoints() {
        open();
        QVERIFY(tvRVS(w)->isExpanded(w->nodeIndex(1)));
        QVERIFY(!cmdOK(w)->isEnabled());
        QVERIFY(!cmdSearch(w)->isEnabled());
        // with the root selected, Enter does nothing
        QTest::keyClick(tvRVS(w), Qt::Key_Return);
        QVERIFY(w->isVisible());
        select("|10060_10");
        QCOMPARE(lblRVSCode(w)->text(), QString("10060"));
        QCOMPARE(txtDescription(w)->text(), QString("INCISION AND DRAINAGE OF ABSCESS"));
        QCOMPARE(lblRUV(w)->text(), QString("13"));
        QVERIFY(cmdOK(w)->isEnabled());
        cmdOK(w)->click();
        QVERIFY(!w->isVisible());
        QCOMPARE(w->RVSCode, QString("10060"));
        QCOMPARE(w->RVSClassification, QString("_10"));
        QCOMPARE(w->RVSDescription, QString("INCISION AND DRAINAGE OF ABSCESS"));
        QCOMPARE(w->RVSPoints, 13.0);
        QVERIFY(w->TheresSelection);
    }

    // A classification shows "n/a" and keeps OK off; a code without units is picked with 0 by Enter.
    void aClassificationCannotBePicked() {
        open();
        select("_44");
        QCOMPARE(lblRVSCode(w)->text(), QString("n/a"));
        QCOMPARE(txtDescription(w)->text(), QString("n/a"));
        QVERIFY(lblRUV(w)->text().isEmpty());
        QVERIFY(!cmdOK(w)->isEnabled());
        select("|11402_10");
        QVERIFY(lblRUV(w)->text().isEmpty());
        QTest::keyClick(tvRVS(w), Qt::Key_Return);
        QVERIFY(!w->isVisible());
        QCOMPARE(w->RVSCode, QString("11402"));
        QCOMPARE(w->RVSPoints, 0.0);
    }

    // The search selects the lower of a code's two nodes; a classification found shows "n/a"; a search
    // without a match changes nothing; Esc in the search dialog keeps its last answer.
    void theSearchWalksTheNodes() {
        open();
        txtSearch(w)->setText("append");
        QVERIFY(cmdSearch(w)->isEnabled());
        searchAnswers("44950");
        cmdSearch(w)->click();
        QCOMPARE(ui::screens().requests().last().properties.value("SearchString").toString(), QString("append"));
        QCOMPARE(tvRVS(w)->currentIndex(), w->nodeIndex(7));
        QVERIFY(tvRVS(w)->isExpanded(w->nodeIndex(3)));  // the closed branch it stands in is opened
        QCOMPARE(lblRVSCode(w)->text(), QString("44950"));
        QCOMPARE(txtDescription(w)->text(), QString("APPENDECTOMY"));
        QCOMPARE(lblRUV(w)->text(), QString("90"));
        QVERIFY(txtSearch(w)->text().isEmpty());
        QVERIFY(!cmdSearch(w)->isEnabled());
        // a classification
        txtSearch(w)->setText("appendix");
        searchAnswers("_4401");
        QTest::keyClick(txtSearch(w), Qt::Key_Return);
        QCOMPARE(tvRVS(w)->currentIndex(), w->nodeIndex(4));
        QCOMPARE(lblRVSCode(w)->text(), QString("n/a"));
        QVERIFY(!cmdOK(w)->isEnabled());
        // no match: selection, details and search text stay
        txtSearch(w)->setText("zzz");
        searchAnswers("");
        cmdSearch(w)->click();
        QCOMPARE(tvRVS(w)->currentIndex(), w->nodeIndex(4));
        QCOMPARE(txtSearch(w)->text(), QString("zzz"));
        // Esc: the dialog's last answer stands ("" from the empty list's OK above), so nothing again
        searchAnswers("", false);
        cmdSearch(w)->click();
        QCOMPARE(tvRVS(w)->currentIndex(), w->nodeIndex(4));
    }

    // A collapse while a code is shown picks it; a collapse of the root opens it again; Esc picks nothing.
    void aCollapsePicksAndEscDoesNot() {
        open();
        tvRVS(w)->collapse(w->nodeIndex(1));
        QVERIFY(tvRVS(w)->isExpanded(w->nodeIndex(1)));
        QVERIFY(w->isVisible());
        select("|10060_10");
        QTest::keyClick(w, Qt::Key_Escape);
        QVERIFY(!w->isVisible());
        QVERIFY(!w->TheresSelection);
        QVERIFY(w->RVSCode.isEmpty());
        open();
        select("|44950_4401");
        tvRVS(w)->collapse(w->nodeIndex(w->tree().numberOf("_44")));
        QVERIFY(!w->isVisible());
        QVERIFY(w->TheresSelection);
        QCOMPARE(w->RVSCode, QString("44950"));
        QCOMPARE(w->RVSClassification, QString("_4401"));
        QCOMPARE(w->RVSPoints, 90.0);
    }

    // After Close the properties keep the last pick of the run; only TheresSelection is cleared, and
    // showing a code resets the points through GetRVSPoints.
    void thePropertiesOutliveAShowing() {
        open();
        select("|10060_10");
        cmdOK(w)->click();
        open();
        QVERIFY(!w->TheresSelection);
        QCOMPARE(w->RVSCode, QString("10060"));
        QCOMPARE(w->RVSPoints, 13.0);
        cmdExit(w)->click();
        QCOMPARE(w->RVSCode, QString("10060"));
        QCOMPARE(w->RVSPoints, 13.0);
        open();
        select("|44950_44");
        w->close();
        QCOMPARE(w->RVSCode, QString("10060"));
        QCOMPARE(w->RVSPoints, 0.0);
        QVERIFY(!w->TheresSelection);
    }

    // The browse hides OK for its showing only: the next opening shows it.
    void okHiddenForOneShowing() {
        w = static_cast<frmRVS*>(ui::screens().screen("frmRVS"));
        bool hiddenWhileShown = false, shownNextTime = false;
        ui::screens().script("frmRVS", [&hiddenWhileShown](QWidget* s) {
            hiddenWhileShown = s->findChild<QPushButton*>("cmdOK")->isHidden();
        });
        w->findChild<QPushButton*>("cmdOK")->setVisible(false);
        ui::screens().open("frmRVS");
        ui::screens().script("frmRVS", [&shownNextTime](QWidget* s) {
            shownNextTime = !s->findChild<QPushButton*>("cmdOK")->isHidden();
        });
        ui::screens().open("frmRVS");
        ui::screens().unscript("frmRVS");
        QVERIFY(hiddenWhileShown);
        QVERIFY(shownNextTime);
    }

    // The search dialog: the entries whose code begins with the text or whose description holds it;
    // Close empties the answer.
    void theSearchDialog() {
        auto* s = static_cast<frmRVSSearch*>(ui::screens().screen("frmRVSSearch"));
        s->SearchString = "ABSCESS";
        s->show();
        s->loadScreen();
        QCOMPARE(flexMSH(s)->TextMatrix(0, 0), QString("RVS Description"));
        QCOMPARE(flexMSH(s)->Rows(), 2);
        QCOMPARE(flexMSH(s)->TextMatrix(1, 1), QString("10060"));
        QCOMPARE(flexMSH(s)->ColWidthTwips(1), 0);
        flexMSH(s)->setRow(1);
        QTest::keyClick(flexMSH(s), Qt::Key_Return);
        QCOMPARE(s->RVS, QString("10060"));
        s->SearchString = "append";
        s->show();
        s->loadScreen();
        QCOMPARE(flexMSH(s)->Rows() - 1, 2);  // the section and the code, by description, case ignored
        QCOMPARE(flexMSH(s)->TextMatrix(1, 1), QString("_4401"));
        QCOMPARE(flexMSH(s)->TextMatrix(2, 1), QString("44950"));
        cmdClose(s)->click();
        QVERIFY(s->RVS.isEmpty());
        s->SearchString = "nothing like it";
        s->show();
        s->loadScreen();
        QCOMPARE(flexMSH(s)->Rows(), 2);
        cmdOK(s)->click();
        QVERIFY(s->RVS.isEmpty());
    }
};

PHIC_TEST(tst_frmRVS)
#include "tst_frmRVS.moc"
