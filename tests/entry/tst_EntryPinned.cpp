// Pins of the all-case-rates entry screen taken before its values, checks and save moved into the form
// model: the order in which loading a claim runs the handlers of its controls, and every row a save
// writes, on small fixture claims. They hold the screen's behaviour still while its inside changes.
#include "Child.h"
#include "ClaimForm2Hooks.h"
#include "Connection.h"
#include "EntryClaims.h"
#include "EntryScreens.h"
#include "Fixture.h"
#include "Globals.h"
#include "GridEntry.h"
#include "PinnedEntry.h"
#include "ScreenHost.h"
#include "Scripted.h"
#include "TestMain.h"
#include "frmEntryACR.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QDateTimeEdit>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QTabWidget>
#include <QTest>

namespace {

// Unlike the new-format helper this neither sets the days nor clears the recorder; fill() does
// both.
frmEntryACR* open(const QString& key) {
    ui::screens().open(QStringLiteral("frmEntryACR"), {{QStringLiteral("IdNum"), key}});
    return qobject_cast<frmEntryACR*>(ui::screens().screen(QStringLiteral("frmEntryACR")));
}

/// The controls whose signals run a handler of the screen, each trace line naming the control and
/// what it changed to.
QStringList* traceLoad(frmEntryACR* w) {
    // The list is made on the heap because the connected lambdas write to it after this function
    // has returned; the caller owns it.
    auto* trace = new QStringList;
    const auto button = [w, trace](QAbstractButton* b) {
        // toggled is sent only when the state changes, so setting a box to the value it already
        // has leaves no line. Moving the choice within an exclusive radio group leaves two, a "-"
        // for the old button and a "+" for the new one.
        QObject::connect(b, &QAbstractButton::toggled, w, [trace, b](bool on) {
            *trace << b->objectName() + (on ? QStringLiteral("+") : QStringLiteral("-"));
        });
    };
    for (QCheckBox* b : child::all<QCheckBox>(w, "chkNewbornCP", 3)) button(b);
    for (QRadioButton* b : child::all<QRadioButton>(w, "optTBDots", 2)) button(b);
    for (QCheckBox* b : child::all<QCheckBox>(w, "chkProcedure", 9)) button(b);
    for (QRadioButton* b : child::all<QRadioButton>(w, "optDisposition", 6)) button(b);
    for (QRadioButton* b : child::all<QRadioButton>(w, "optReferred", 2)) button(b);
    for (QRadioButton* b : child::all<QRadioButton>(w, "optRepresentativeRel", 6)) button(b);
    for (QRadioButton* b : child::all<QRadioButton>(w, "optResonForSigning", 3)) button(b);
    for (QCheckBox* b : {child::of<QCheckBox>(w, "chkNHSTRightEarP"), child::of<QCheckBox>(w, "chkNHSTRightEarR"),
                         child::of<QCheckBox>(w, "chkNHSTRightEarNP"), child::of<QCheckBox>(w, "chkNHSTLeftEarP"),
                         child::of<QCheckBox>(w, "chkNHSTLeftEarR"), child::of<QCheckBox>(w, "chkNHSTLeftEarNP")})
        button(b);
    // A line ending in "=-1" means that the box lost its selection, for instance when its list was
    // cleared.
    for (QComboBox* box : {child::of<QComboBox>(w, "cmbType"), child::of<QComboBox>(w, "cmbpackage", 0),
                           child::of<QComboBox>(w, "cmbpackage", 1)})
        QObject::connect(box, &QComboBox::currentIndexChanged, w,
                         [trace, box](int i) { *trace << box->objectName() + QLatin1Char('=') + QString::number(i); });
    QObject::connect(child::of<QTabWidget>(w, "stMed"), &QTabWidget::currentChanged, w,
                     [trace](int i) { *trace << QStringLiteral("stMed=") + QString::number(i); });
    // textChanged also fires for text set by the program, which is how a load fills the boxes;
    // textEdited would stay silent.
    for (QLineEdit* box : {child::of<QLineEdit>(w, "txtDays"), child::of<QLineEdit>(w, "txtMember", 3),
                           child::of<QLineEdit>(w, "txtPatInfo", 5), child::of<QLineEdit>(w, "txtNTPCardNo")})
        QObject::connect(box, &QLineEdit::textChanged, w,
                         [trace, box](const QString& t) { *trace << box->objectName() + QStringLiteral("=") + t; });
    return trace;
}

/// A value as text the same on both engines: dates as ISO (today's as "<today>", the server's now),
/// whole numbers without decimals, other numbers with two.
QString cell(const QVariant& v) {
    // The marker is dropped again by rows(), so a null never appears in a pinned row.
    if (v.isNull()) return QStringLiteral("<null>");
    switch (v.metaType().id()) {
        case QMetaType::QDateTime:
        case QMetaType::QDate: {
            const QDateTime t = v.toDateTime();
            // A pin cannot hold a date that moves with the day of the run, so today becomes a
            // fixed marker and its time is dropped.
            if (t.date() == QDate::currentDate()) return QStringLiteral("<today>");
            // A time of midnight is taken as no time: 2024-03-02 00:00 becomes "2024-03-02",
            // whether the engine returned a date or a date with time.
            return t.time() == QTime(0, 0) ? t.date().toString(Qt::ISODate) : t.toString(Qt::ISODate);
        }
        case QMetaType::Double:
        case QMetaType::Float: {
            const double d = v.toDouble();
            // Gives 1500.0 as "1500" and 1234.5 as "1234.50".
            return d == qint64(d) ? QString::number(qint64(d)) : QString::number(d, 'f', 2);
        }
        default:
            break;
    }
    // Amounts may also arrive as text or another type. Only values with a decimal point are
    // reformatted, so "4.00" becomes "4" while a code such as "01" keeps its leading zero.
    bool number = false;
    const double d = v.toString().toDouble(&number);
    if (number && v.toString().contains(QLatin1Char('.')))
        return d == qint64(d) ? QString::number(qint64(d)) : QString::number(d, 'f', 2);
    return v.toString();
}

// Only these tables are watched. A save that starts writing to another one goes unnoticed until
// the table is added here.
const char* const kSavedTables[] = {"Medicare.tbMedPatient",       "Medicare.tbMedDoctors",
                                    "Medicare.tbMedDiagnosis",     "Medicare.tbMedConfinementInfo",
                                    "Medicare.tbMedActual",        "Medicare.tbMedClaim",
                                    "Medicare.tbMedMember",        "Medicare.tbMedEmployer",
                                    "Medicare.tbMedForm1",         "Medicare.tbMedLogs",
                                    "Medicare.tbQualityObjective", "Patient_Data.tbAdmPatientInfoUpdate",
                                    "Patient_Data.tbMaster",       "Patient_Data.tbPatient",
                                    "Patient_Data.tbOutPatient",   "Patient_Data.tbPatientHistory"};

/// Every row of the tables a save may write, each cell as "column=value"; the generated row numbers
/// of the log tables left out (they differ by engine and by test order).
QStringList rows() {
    QStringList out;
    for (const char* table : kSavedTables) {
        const db::Recordset rs = db::shared().query(QStringLiteral("SELECT * FROM ") + QLatin1String(table));
        for (const QVariantList& r : rs.rows()) {
            QStringList cells;
            for (int i = 0; i < r.size(); ++i) {
                // The whole column name is compared, so IDNum, the claim's key, stays in the row
                // while ID and LogID are left out.
                const QString column = rs.columns().value(i);
                if (column.compare(QLatin1String("LogID"), Qt::CaseInsensitive) == 0 ||
                    column.compare(QLatin1String("ID"), Qt::CaseInsensitive) == 0)
                    continue;
                const QString value = cell(r[i]);
                // Null and empty are both left out, which keeps the pins short and hides
                // differences between engines. A value that was cleared therefore shows as a row
                // without that column.
                if (value != QLatin1String("<null>") && !value.isEmpty())
                    cells << column.toLower() + QLatin1Char('=') + value;
            }
            out << QLatin1String(table) + QLatin1Char(' ') + cells.join(QLatin1Char(' '));
        }
    }
    // Neither engine promises an order without ORDER BY, and the pins are compared line by line.
    out.sort();
    return out;
}

/// The rows in `after` that `before` does not hold (a changed row is listed whole).
QStringList written(const QStringList& before, const QStringList& after) {
    // Each row in the second list cancels one equal row of the first, so duplicates are counted:
    // one before and two after leaves one as written. Deleted rows are not reported.
    QStringList out, rest = before;
    for (const QString& r : after)
        if (!rest.removeOne(r)) out << r;
    return out;
}

/// Fills the fields the checks ask for and a few of every kind the save writes.
void fill(frmEntryACR* w) {
    // Texts with blanks around them, amounts with thousands commas and a plain "500" are mixed on
    // purpose in what follows, so the pins also hold how the save trims and reads them.
    child::of<QLineEdit>(w, "txtMedCode")->setText(QStringLiteral("S"));
    child::of<QLineEdit>(w, "txtMedDescription")->setText(QStringLiteral("SSS MEMBER"));
    child::of<QLineEdit>(w, "txtMemNumber")->setText(QStringLiteral(" 01-050000001-1 "));
    // Only the first diagnosis row is filled, in its text, code and seventh column.
    child::of<GridEntry>(w, "geDx")->setCellText(1, 1, QStringLiteral("PNEUMONIA"));
    child::of<GridEntry>(w, "geDx")->setCellText(1, 2, QStringLiteral("J18.9"));
    child::of<GridEntry>(w, "geDx")->setCellText(1, 7, QStringLiteral("X"));
    child::of<QLineEdit>(w, "txtAdmDx")->setText(QStringLiteral(" FEVER "));
    child::of<QLineEdit>(w, "txtDays")->setText(QStringLiteral("4"));
    child::of<QRadioButton>(w, "optPat", 1)->setChecked(true);
    child::of<QLineEdit>(w, "txtPatInfo", 10)->setText(QStringLiteral("12-3456-7"));
    child::of<QLineEdit>(w, "txtIllnessCode")->setText(QStringLiteral(" J18 "));
    child::of<QLineEdit>(w, "txtRVS")->setText(QStringLiteral("47562"));
    child::of<QPlainTextEdit>(w, "txtFooter")->setPlainText(QStringLiteral(" SEEN "));
    child::of<GridEntry>(w, "geCharges")->setCellText(1, 1, QStringLiteral("1,500.00"));
    child::of<GridEntry>(w, "geCharges")->setCellText(1, 2, QStringLiteral("1,000.00"));
    child::of<GridEntry>(w, "geCharges")->setCellText(1, 3, QStringLiteral("500"));
    child::of<QCheckBox>(w, "chkNewbornCP", 2)->setChecked(true);
    // The two ears get different results, so a mix-up of left and right would change the pinned
    // row.
    child::of<QCheckBox>(w, "chkNHSTRightEarR")->setChecked(true);
    child::of<QCheckBox>(w, "chkNHSTLeftEarNP")->setChecked(true);
    child::of<QLineEdit>(w, "txtNHSRegCardNo")->setText(QStringLiteral(" NHS-1 "));
    child::of<QRadioButton>(w, "optDisposition", 1)->setChecked(true);
    // A fixed date, as the current day would change the pinned row with every run.
    child::of<QDateTimeEdit>(w, "dpABPackage", 0)->setDate(QDate(2024, 3, 2));
    child::of<QRadioButton>(w, "optRepresentativeRel", 3)->setChecked(true);
    child::of<QCheckBox>(w, "optPaidBy", 1)->setChecked(true);
    child::of<QCheckBox>(w, "optDocPaidBy", 0)->setChecked(true);
    child::of<QLineEdit>(w, "txtTotalDrugs")->setText(QStringLiteral("1,234.50"));
    // Box and date share index 2; the date is typed as text, month first.
    child::of<QCheckBox>(w, "chkProcedure", 2)->setChecked(true);
    child::of<QLineEdit>(w, "txtProcedures", 2)->setText(QStringLiteral("03/01/2024"));
    // Anything shown while filling is dropped, so a failed save prints only its own messages.
    scripted::recorder().clear();
}

// Builds the claim that a data row names and returns its key. A name that matches neither stored
// kind falls through to the new in-patient, so the spelling in the data rows matters.
QString claim(const QString& kind) {
    if (kind == QLatin1String("stored in-patient")) {
        const QString key = entryclaims::storedInPatient();
        // History and form rows exist beforehand with "OLD" in them, so the pins show what a save
        // does to rows already present.
        fixture::insert(QStringLiteral("Patient_Data.tbPatientHistory"),
                        {{QStringLiteral("IDNum"), key}, {QStringLiteral("AdmDiagnosis"), QStringLiteral("OLD")}});
        fixture::insert(QStringLiteral("Medicare.tbMedForm1"),
                        {{QStringLiteral("IDNum"), key}, {QStringLiteral("MemberNumber"), QStringLiteral("OLD")}});
        return key;
    }
    if (kind == QLatin1String("stored out-patient")) {
        const QString key = entryclaims::storedOutPatient();
        fixture::insert(QStringLiteral("Patient_Data.tbPatientHistory"), {{QStringLiteral("IDNum"), key}});
        return key;
    }
    return entryclaims::newInPatient(QStringLiteral("I"));
}

}  // namespace

// Compares the screen's behaviour with texts pinned elsewhere: the order of control changes during
// a load, and the rows that a save or a print writes. A difference means that behaviour changed,
// even if the new result looks reasonable.
class tst_EntryPinned : public QObject {
    Q_OBJECT
private slots:
    // Besides the reset and the screens, this stores an employee and logs in, so that saves run
    // under a known user.
    void init() {
        fixture::resetProgram();
        entry::registerScreens();
        ui::screens().registerScreen("frmTransaction_UserValidation", [] { return new ui::Screen; });
        entryclaims::memberTypes();
        fixture::employee(QStringLiteral("E01"), QStringLiteral("pw"));
        fixture::login(QStringLiteral("E01"), QStringLiteral("pw"));
        g().ClientName = QStringLiteral("TEST");
        g().UserValidated = true;
    }

    void loadRunsItsHandlersInOrder_data() {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QStringList>("order");
        // Empty parts are skipped, so a pinned text may begin or end with a line break.
        const auto lines = [](const QString& text) { return text.split(QLatin1Char('\n'), Qt::SkipEmptyParts); };
        QTest::newRow("stored in-patient") << "stored in-patient" << lines(pinned::kLoadStoredInPatient);
        QTest::newRow("stored out-patient") << "stored out-patient" << lines(pinned::kLoadStoredOutPatient);
        QTest::newRow("new in-patient") << "new in-patient" << lines(pinned::kLoadNewInPatient);
    }
    void loadRunsItsHandlersInOrder() {
        QFETCH(QString, kind);
        QFETCH(QStringList, order);
        const QString key = claim(kind);
        // Tracing can only be attached once the screen exists, so whatever opening ran is not in
        // the list; the direct loadScreen() call below is what gets recorded.
        frmEntryACR* w = open(key);
        std::unique_ptr<QStringList> trace(traceLoad(w));
        w->loadScreen();
        // The lists must agree in length and order, so an extra, missing or moved signal fails.
        QCOMPARE(*trace, order);
    }

    void saveWritesTheseRows_data() {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<bool>("print");
        QTest::addColumn<QStringList>("rows");
        const auto lines = [](const QString& text) { return text.split(QLatin1Char('\n'), Qt::SkipEmptyParts); };
        QTest::newRow("save, stored in-patient") << "stored in-patient" << false << lines(pinned::kSaveStoredInPatient);
        QTest::newRow("save, stored out-patient")
            << "stored out-patient" << false << lines(pinned::kSaveStoredOutPatient);
        QTest::newRow("save, new in-patient") << "new in-patient" << false << lines(pinned::kSaveNewInPatient);
        QTest::newRow("print, stored in-patient")
            << "stored in-patient" << true << lines(pinned::kPrintStoredInPatient);
        QTest::newRow("print, new in-patient") << "new in-patient" << true << lines(pinned::kPrintNewInPatient);
    }
    // Fills the same fields for each kind of claim, presses save or print, and compares the rows
    // that are new or changed with the pinned ones.
    void saveWritesTheseRows() {
        QFETCH(QString, kind);
        QFETCH(bool, print);
        QFETCH(QStringList, rows);
        const QString key = claim(kind);
        frmEntryACR* w = open(key);
        fill(w);
        // Taken after filling, so only the press counts. The leading :: is needed because the
        // fetched variable named rows hides the function.
        const QStringList before = ::rows();
        // An empty hook lets the print path run through without producing a form.
        core::claimForm2Printing().PrintClaimForm2 = [](const QString&, int, bool) {};
        if (print)
            child::press(w, "cmdPrint");
        else
            child::press(w, "cmdSave");
        // Cleared before the checks, as this class has no cleanup() and a failing check would
        // return early.
        core::claimForm2Printing() = {};
        QVERIFY2(w->EntrySaved, qPrintable(scripted::recorder().texts().join(" / ")));
        QCOMPARE(written(before, ::rows()), rows);
    }
};

PHIC_TEST(tst_EntryPinned)
#include "tst_EntryPinned.moc"
