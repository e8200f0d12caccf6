// The screen kit: the entry order chains the focus in the order given, clearing an option of an
// exclusive group leaves the group with none chosen, OK is the dialog's default button and no button
// the kit makes is ever an automatic default; a combo box that takes no typing.
#include "Keys.h"
#include "Kit.h"
#include "TestMain.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QDialog>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTest>
#include <QVBoxLayout>

namespace kit = ui::kit;

class tst_ScreenKit : public QObject {
    Q_OBJECT
private slots:
    void entryOrderChainsTheFocusInTheOrderGiven() {
        QWidget w;
        // made in the opposite order of their reading order, as a screen built frame by frame may
        QLineEdit* third = kit::textBox(&w, QStringLiteral("third"));
        QLineEdit* second = kit::textBox(&w, QStringLiteral("second"));
        QLineEdit* first = kit::textBox(&w, QStringLiteral("first"));
        QPushButton* ok = kit::button(&w, QStringLiteral("cmdOK"), QStringLiteral("&OK"));
        kit::entryOrder({first, second, third, ok});
        QCOMPARE(first->nextInFocusChain(), second);
        QCOMPARE(second->nextInFocusChain(), third);
        QCOMPARE(third->nextInFocusChain(), ok);
    }

    // Typed characters choose no item, in the box or in its open list; the arrows still do, and Enter
    // and Esc reach the window.
    void comboDiscardsTypedKeys() {
        QWidget w;
        auto* box = new QComboBox(&w);
        box->addItems({QStringLiteral("SSS"), QStringLiteral("GSIS"), QStringLiteral("OWWA")});
        ui::discardTypedKeys(box);
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        box->setCurrentIndex(1);
        QTest::keyClicks(box, QStringLiteral("Os 1"));
        QCOMPARE(box->currentIndex(), 1);
        QTest::keyClick(box, Qt::Key_Down);
        QCOMPARE(box->currentIndex(), 2);
        QTest::keyClick(box, Qt::Key_Up);
        QCOMPARE(box->currentIndex(), 1);
        // the open list: a typed letter moves to no item
        box->showPopup();
        QTest::keyClicks(box->view(), QStringLiteral("O"));
        QCOMPARE(box->view()->currentIndex().row(), 1);
        box->hidePopup();
        bool passed = false;
        struct Watch : QObject {
            bool* seen;
            explicit Watch(bool* s) : seen(s) {}
            bool eventFilter(QObject*, QEvent* e) override {
                if (e->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(e)->key() == Qt::Key_Return) *seen = true;
                return false;
            }
        } watch(&passed);
        w.installEventFilter(&watch);  // the box passes Enter on to its window
        QTest::keyClick(box, Qt::Key_Return);
        QVERIFY(passed);
    }

    // An editable box shows its choice in a text line: typing reaches neither the box nor the line.
    void editableComboDiscardsTypedKeys() {
        QWidget w;
        auto* box = new QComboBox(&w);
        box->setEditable(true);
        box->setInsertPolicy(QComboBox::NoInsert);
        box->addItems({QStringLiteral("SSS"), QStringLiteral("GSIS"), QStringLiteral("OWWA")});
        ui::discardTypedKeys(box);
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        box->setCurrentIndex(1);
        QTest::keyClicks(box, QStringLiteral("Os 1"));
        QTest::keyClicks(box->lineEdit(), QStringLiteral("Os 1"));
        QCOMPARE(box->currentText(), QStringLiteral("GSIS"));
        QCOMPARE(box->currentIndex(), 1);
        QTest::keyClick(box, Qt::Key_Down);
        QCOMPARE(box->currentText(), QStringLiteral("OWWA"));
    }

    void clearingAnOptionLeavesTheGroupWithNoneChosen() {
        QWidget w;
        QRadioButton* a = kit::option(&w, QStringLiteral("optA"), QStringLiteral("A"));
        QRadioButton* b = kit::option(&w, QStringLiteral("optB"), QStringLiteral("B"));
        kit::setOption(a, true);
        QVERIFY(a->isChecked());
        kit::setOption(b, true);
        QVERIFY(b->isChecked() && !a->isChecked());
        kit::setOption(b, false);
        QVERIFY(!a->isChecked() && !b->isChecked());
        // the group stays exclusive
        QVERIFY(b->autoExclusive());
        kit::setOption(a, true);
        kit::setOption(b, true);
        QVERIFY(!a->isChecked());
    }

    void okIsTheDefaultAndNoButtonIsAnAutomaticDefault() {
        QDialog d;  // in a dialog a plain QPushButton would be an automatic default
        auto* layout = new QVBoxLayout(&d);
        QLineEdit* box = kit::textBox(&d, QStringLiteral("txtBox"), 10);
        layout->addWidget(box);
        QPushButton* other = kit::button(&d, QStringLiteral("cmdOther"), QStringLiteral("Other"));
        layout->addWidget(other);
        const kit::ButtonRow row = kit::okCancelRow(&d, layout);
        QCOMPARE(row.ok->objectName(), QStringLiteral("cmdOK"));
        QCOMPARE(row.cancel->objectName(), QStringLiteral("cmdCancel"));
        QVERIFY(row.ok->isDefault());
        QVERIFY(!row.cancel->isDefault());
        for (QPushButton* b : {other, row.ok, row.cancel}) QVERIFY2(!b->autoDefault(), qPrintable(b->objectName()));
        QCOMPARE(box->maxLength(), 10);

        // Enter in a box presses OK, not the button that had the focus last
        QSignalSpy okClicked(row.ok, &QPushButton::clicked), otherClicked(other, &QPushButton::clicked);
        d.show();
        other->setFocus();
        box->setFocus();
        QTest::keyClick(box, Qt::Key_Return);
        QCOMPARE(okClicked.count(), 1);
        QCOMPARE(otherClicked.count(), 0);
    }
};

PHIC_TEST(tst_ScreenKit)
#include "tst_ScreenKit.moc"
