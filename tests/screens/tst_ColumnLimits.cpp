// Every box and grid column of every screen that goes to a column takes that column's width, and no
// box of a screen is left out of its screen's column table.
#include "ColumnWidths.h"
#include "Components.h"
#include "ComputationScreens.h"
#include "EncryptDecrypt.h"
#include "EntryScreens.h"
#include "EveryScreen.h"
#include "FieldLimits.h"
#include "Fixture.h"
#include "GridEntry.h"
#include "MasterfilesScreens.h"
#include "ScreenHost.h"
#include "Screens.h"
#include "TestMain.h"
#include "TransmittalScreens.h"
#include "frmMedicare.h"
#include "frmView.h"

#include <QAbstractSpinBox>
#include <QComboBox>
#include <QLineEdit>
#include <QSet>
#include <QTest>

#include <algorithm>

namespace {

// A box the user types into as a box of the screen: not the editor inside a grid, a spin or date box
// or a combo box, which belong to their control.
bool isScreenBox(const QLineEdit* box, const QWidget* screen) {
    for (const QWidget* w = box->parentWidget(); w && w != screen; w = w->parentWidget())
        if (qobject_cast<const GridEntry*>(w) || qobject_cast<const QAbstractSpinBox*>(w) ||
            qobject_cast<const QComboBox*>(w))
            return false;
    return true;
}

// The width of "Schema.tbName.Column".
int widthOf(const QString& declared) {
    return database::columnWidth(declared.section(QLatin1Char('.'), 0, -2), declared.section(QLatin1Char('.'), -1));
}

// Boxes whose screen keeps a lower maximum of its own than their column's width.
const QSet<QString> ownLimits{
    QStringLiteral("frmEntryACR.txtMember1"),           // the member's street: 60
    QStringLiteral("frmEntryACR.txtMember2"),           // the member's barangay: 60
    QStringLiteral("frmEntryACR.txtMember3"),           // the member's zip code: 4
    QStringLiteral("frmEntryACR.txtMember5"),           // the employer's name: 60
    QStringLiteral("frmEntryACR.txtMember6"),           // the employer's address: 100
    QStringLiteral("frmEntry.txtMember1"),              // the member's street: 60
    QStringLiteral("frmEntry.txtMember2"),              // the member's barangay: 60
    QStringLiteral("frmEntry.txtMember3"),              // the member's zip code: 4
    QStringLiteral("frmEntry.txtMember5"),              // the employer's name: 60
    QStringLiteral("frmEntry.txtMember6"),              // the employer's address: 70
    QStringLiteral("frmOldEntry.txtPatInfo0"),          // the admission number: 10
    QStringLiteral("frmOldEntry.txtPatInfo1"),          // the hospital number: 10
    QStringLiteral("frmOldEntry.txtPatInfo5"),          // the patient's zip code: 4
    QStringLiteral("frmOldEntry.txtPatInfo7"),          // the age: 3
    QStringLiteral("frmOldEntry.txtMember1"),           // the member's street: 60
    QStringLiteral("frmOldEntry.txtMember2"),           // the member's barangay: 60
    QStringLiteral("frmOldEntry.txtMember3"),           // the member's zip code: 4
    QStringLiteral("frmOldEntry.txtMember5"),           // the employer's name: 60
    QStringLiteral("frmOldEntry.txtMember6"),           // the employer's address: 70
    QStringLiteral("frmTransmittalReport.txtAdmNum"),   // an admission number: 10
    QStringLiteral("frmPaymentBatchEntry.txtPayment"),  // the receipt: 15
};

}  // namespace

class tst_ColumnLimits : public QObject {
    Q_OBJECT
private slots:
    void init() {
        fixture::resetProgram();
        screenstest::registerEveryScreen();
    }

    // One row per registered screen: each box is declared (a column or none); a box or grid column
    // with a column holds at most its width, exactly its width unless the screen keeps a lower maximum
    // of its own.
    void everyBoxTakesItsColumnsWidth_data() {
        QTest::addColumn<QString>("screen");
        screenstest::registerEveryScreen();
        for (const QString& name : ui::screens().registeredNames()) QTest::newRow(qPrintable(name)) << name;
    }
    void everyBoxTakesItsColumnsWidth() {
        QFETCH(QString, screen);
        QWidget* w = ui::screens().screen(screen);
        QVERIFY(w);
        QStringList problems = comp::fields::mistakesOf(w);
        for (QLineEdit* box : w->findChildren<QLineEdit*>()) {
            if (!isScreenBox(box, w)) continue;
            const QString name =
                box->objectName().isEmpty() ? QStringLiteral("(a box without a name)") : box->objectName();
            // a password is stored scrambled: its box takes the longest password the scrambling keeps
            if (box->echoMode() == QLineEdit::Password) {
                if (box->maxLength() != passwords::maxLength())
                    problems << QStringLiteral("%1: a password box holds %2").arg(name).arg(box->maxLength());
                continue;
            }
            const QString declared = comp::fields::columnOf(box);
            if (declared.isEmpty()) {
                problems << name + QStringLiteral(": in no column table");
                continue;
            }
            if (declared == QLatin1String("-")) continue;
            const int width = widthOf(declared);
            const bool ownLower = ownLimits.contains(screen + QLatin1Char('.') + name);
            if (width > 0 && (box->maxLength() > width || (!ownLower && box->maxLength() != width)))
                problems << QStringLiteral("%1: holds %2, %3 holds %4")
                                .arg(name)
                                .arg(box->maxLength())
                                .arg(declared)
                                .arg(width);
        }
        for (GridEntry* grid : w->findChildren<GridEntry*>()) {
            bool named = comp::fields::columnOf(grid) == QLatin1String("-");
            for (int c = 0; c < std::max(grid->ColumnCount(), 40); ++c) {
                const QString declared = comp::fields::columnOf(grid, c);
                if (declared.isEmpty()) continue;
                named = true;
                if (declared == QLatin1String("-")) continue;
                const int width = widthOf(declared);
                if (grid->ColumnLimit(c) != width)
                    problems << QStringLiteral("%1 column %2: holds %3, %4 holds %5")
                                    .arg(grid->objectName())
                                    .arg(c)
                                    .arg(grid->ColumnLimit(c))
                                    .arg(declared)
                                    .arg(width);
            }
            if (!named) problems << grid->objectName() + QStringLiteral(": in no column table");
        }
        QVERIFY2(problems.isEmpty(), qPrintable(problems.join(QStringLiteral("; "))));
    }
};

PHIC_TEST(tst_ColumnLimits)
#include "tst_ColumnLimits.moc"
