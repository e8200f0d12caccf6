// The screen kit: the entry order chains the focus in the order given, clearing an option of an
// exclusive group leaves the group with none chosen, OK is the dialog's default button and no button
// the kit makes is ever an automatic default.
#include "Kit.h"
#include "TestMain.h"

#include <QDialog>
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
