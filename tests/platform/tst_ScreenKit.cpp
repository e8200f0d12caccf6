// The screen kit: the entry order chains the focus in the order given, clearing an option of an
// exclusive group leaves the group with none chosen, OK is the dialog's default button and no button
// the kit makes is ever an automatic default; a combo box that takes no typing; Enter's Tab.
#include "Keys.h"
#include "Kit.h"
#include "TestMain.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QDateEdit>
#include <QDialog>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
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

    // The screen's Enter rule: the box's own Enter runs first, the Tab moves on from wherever it left the
    // focus; a box that sends its own Tab gets two; a box of several lines takes no line break; a picker
    // is left for the next control; a grid's or list's editor and a control the rule does not name keep
    // their Enter.
    void enterSendsTabAfterTheBoxsOwnEnter() {
        QDialog d;
        auto* layout = new QVBoxLayout(&d);
        QLineEdit* number = kit::textBox(&d, QStringLiteral("txtNumber"));
        QLineEdit* zip = kit::textBox(&d, QStringLiteral("txtZip"));
        QPushButton* find = kit::button(&d, QStringLiteral("cmdFind"), QStringLiteral("..."));
        QLineEdit* place = kit::textBox(&d, QStringLiteral("txtPlace"));
        auto* birth = new QDateEdit(&d);
        QLineEdit* after = kit::textBox(&d, QStringLiteral("txtAfter"));
        auto* lines = new QPlainTextEdit(&d);
        auto* combo = new QComboBox(&d);
        combo->setEditable(true);
        QPushButton* last = kit::button(&d, QStringLiteral("cmdLast"), QStringLiteral("Last"));
        for (QWidget* w : std::initializer_list<QWidget*>{number, zip, find, place, birth, after, lines, combo, last})
            layout->addWidget(w);
        kit::entryOrder({number, zip, find, place, birth, after, lines, combo, last});
        ui::enterSendsTab(&d, [](const QWidget* w) { return ui::isTextBox(w) || qobject_cast<const QDateEdit*>(w); });
        // the number's own Enter moves the focus to the birth date; the zip code's sends a Tab of its own
        QObject::connect(number, &QLineEdit::returnPressed, birth, [birth] { birth->setFocus(); });
        QObject::connect(zip, &QLineEdit::returnPressed, &d, [&d] { ui::sendTab(&d); });
        d.show();
        QVERIFY(QTest::qWaitForWindowExposed(&d));

        number->setFocus();
        QTest::keyClick(number, Qt::Key_Return);
        QCOMPARE(QApplication::focusWidget(), after);  // past the birth date its own Enter went to
        zip->setFocus();
        QTest::keyClick(zip, Qt::Key_Return);
        QCOMPARE(QApplication::focusWidget(), place);  // two Tabs: past the search button
        birth->setFocus();
        QTest::keyClick(birth, Qt::Key_Return);
        QCOMPARE(QApplication::focusWidget(), after);
        lines->setFocus();
        QTest::keyClicks(lines, QStringLiteral("ONE"));
        QTest::keyClick(lines, Qt::Key_Return);
        QCOMPARE(lines->toPlainText(), QStringLiteral("ONE"));
        QVERIFY(!lines->isReadOnly());
        QCOMPARE(QApplication::focusWidget(), combo);
        // the list box is no text box: its Enter stays its own
        QTest::keyClick(combo, Qt::Key_Return);
        QCOMPARE(QApplication::focusWidget(), combo);
        QVERIFY(ui::isTextBox(number));
        QVERIFY(!ui::isTextBox(combo->lineEdit()));
        QVERIFY(!ui::isTextBox(birth));
    }
};

PHIC_TEST(tst_ScreenKit)
#include "tst_ScreenKit.moc"
