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
#include <QHash>
#include <QLineEdit>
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

// Boxes whose screen gives them a length of their own: each holds exactly that, and its column holds
// at least that (a narrower column would lose what the box takes). docs/column-widths.md lists them.
const QHash<QString, int> ownLengths{
    {QStringLiteral("frmEntryACR.txtMember1"), 60},           // the member's street
    {QStringLiteral("frmEntryACR.txtMember2"), 60},           // the member's barangay
    {QStringLiteral("frmEntryACR.txtMember3"), 4},            // the member's zip code
    {QStringLiteral("frmEntryACR.txtMember5"), 60},           // the employer's name
    {QStringLiteral("frmEntryACR.txtMember6"), 100},          // the employer's address
    {QStringLiteral("frmEntry.txtPatInfo5"), 4},              // the patient's zip code
    {QStringLiteral("frmEntry.txtMember1"), 60},              // the member's street
    {QStringLiteral("frmEntry.txtMember2"), 60},              // the member's barangay
    {QStringLiteral("frmEntry.txtMember3"), 4},               // the member's zip code
    {QStringLiteral("frmEntry.txtMember5"), 60},              // the employer's name
    {QStringLiteral("frmEntry.txtMember6"), 70},              // the employer's address
    {QStringLiteral("frmOldEntry.txtPatInfo5"), 4},           // the patient's zip code
    {QStringLiteral("frmOldEntry.txtMember1"), 60},           // the member's street
    {QStringLiteral("frmOldEntry.txtMember2"), 60},           // the member's barangay
    {QStringLiteral("frmOldEntry.txtMember3"), 4},            // the member's zip code
    {QStringLiteral("frmOldEntry.txtMember5"), 60},           // the employer's name
    {QStringLiteral("frmOldEntry.txtMember6"), 70},           // the employer's address
    {QStringLiteral("frmOldEntry.txtIllnessCode"), 5000},     // the illness code
    {QStringLiteral("frmOldEntry.txtRVS"), 5000},             // the relative value scale
    {QStringLiteral("frmDirect.txtPatInfo5"), 4},             // the patient's zip code
    {QStringLiteral("frmDirect.txtMember1"), 60},             // the member's street
    {QStringLiteral("frmDirect.txtMember2"), 60},             // the member's barangay
    {QStringLiteral("frmDirect.txtMember3"), 4},              // the member's zip code
    {QStringLiteral("frmDirect.txtMember5"), 60},             // the employer's name
    {QStringLiteral("frmDirect.txtMember6"), 70},             // the employer's address
    {QStringLiteral("frmTransmittalReport.txtAdmNum"), 10},   // an admission number
    {QStringLiteral("frmPayment.txtPayment"), 15},            // the receipt
    {QStringLiteral("frmPayment.txtAPVNum"), 100},            // the voucher number
    {QStringLiteral("frmPaymentBatchEntry.txtPayment"), 15},  // the receipt
    {QStringLiteral("frmPaymentBatchEntry.txtAPVNum"), 100},  // the voucher number
    {QStringLiteral("frmHospInfo.txtHospInfo1"), 50},         // the hospital's address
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
    // with a column holds exactly its width, unless the screen gives the box a length of its own,
    // which it then holds and its column holds at least.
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
            const auto own = ownLengths.constFind(screen + QLatin1Char('.') + name);
            if (own != ownLengths.constEnd()) {
                if (box->maxLength() != own.value())
                    problems << QStringLiteral("%1: holds %2, its screen gives it %3")
                                    .arg(name)
                                    .arg(box->maxLength())
                                    .arg(own.value());
                if (width > 0 && width < own.value())
                    problems << QStringLiteral("%1: %2 holds %3, narrower than the box's %4")
                                    .arg(name, declared)
                                    .arg(width)
                                    .arg(own.value());
            } else if (width > 0 && box->maxLength() != width) {
                problems << QStringLiteral("%1: holds %2, %3 holds %4")
                                .arg(name)
                                .arg(box->maxLength())
                                .arg(declared)
                                .arg(width);
            }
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
