// The entry screen on a laptop: it fits the smallest work area with its commands in sight, the tabs
// scroll rather than squeeze their fields, the patient header's controls do not overlap, and Tab and
// Enter follow the screen's reading order.
#include "Child.h"
#include "ComponentData.h"
#include "EntryClaims.h"
#include "EntryScreens.h"
#include "Fit.h"
#include "Fixture.h"
#include "ScreenHost.h"
#include "TestMain.h"
#include "frmEntryACR.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QDateTimeEdit>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QTabWidget>
#include <QTest>
#include <QToolButton>

#include <functional>

namespace {

/// Opens the stored in-patient claim, brings `tab` forward, makes the window the active one and
/// drives it while it is shown.
void drive(int tab, const std::function<void(frmEntryACR*)>& fn) {
    // The key is fetched before the window opens, because open() further down passes it as IdNum
    // to pick the claim to show.
    const QString key = entryclaims::storedInPatient();
    // The handler is set up before open() is called, since it is what drives the window. It
    // borrows fn by reference, so it may only run while drive() is still on the stack.
    ui::screens().script(QStringLiteral("frmEntryACR"), [&](QWidget* s) {
        auto* w = qobject_cast<frmEntryACR*>(s);
        w->show();
        // Qt gives the keyboard focus only to widgets of the active window. Without activation,
        // setFocus() would merely be remembered and QApplication::focusWidget() would not name the
        // field, so the focus checks depend on this step and on the wait after it.
        QApplication::setActiveWindow(w);
        // A failed check returns from this lambda alone: fn is then not run, and the failure is
        // already recorded against the test.
        QVERIFY(QTest::qWaitForWindowActive(w));
        // The page is chosen before fn runs, because widgets on a page that is not in front are
        // not visible and cannot take the focus. The index counts from 0.
        child::of<QTabWidget>(w, "stMed")->setCurrentIndex(tab);
        fn(w);
    });
    ui::screens().open(QStringLiteral("frmEntryACR"), {{QStringLiteral("IdNum"), key}});
}

/// The control that holds the focus, by name: the inner box of a picker or a list answers for it.
QString focusedField() {
    // The walk climbs from the focused widget through its parents and stops at the first usable
    // name. Unnamed widgets are passed over, and so are those with Qt's own internal names, such
    // as qt_spinbox_lineedit, so the caller gets the name the screen gave the control.
    for (QWidget* w = QApplication::focusWidget(); w; w = w->parentWidget())
        if (!w->objectName().isEmpty() && !w->objectName().startsWith(QLatin1String("qt_"))) return w->objectName();
    // Reached when nothing holds the focus or no ancestor has a usable name. The empty result then
    // fails a comparison with an expected field name.
    return {};
}

/// True when `w` shows wholly inside its window, not cut by a parent or by the window's edge.
bool whollyInSight(const QWidget* w) { return w->isVisible() && w->visibleRegion() == QRegion(w->rect()); }

}  // namespace

// Drives the real entry screen through drive(), opening it afresh for each test and each data row,
// and checks its layout, captions and keyboard order. The two _data slots fill the tables that
// captions() and readingOrder() fetch from, and Qt Test pairs them by name, so a slot and its
// _data partner must be renamed together. The focus tests compare names from focusedField(), while
// the layout test relies on whollyInSight().
class tst_EntryLayout : public QObject {
    Q_OBJECT
private slots:
    // Qt Test calls this before each test function and again before each data row, so no row
    // depends on what an earlier one did to the program or the claim.
    void init() {
        fixture::resetProgram();
        entry::registerScreens();
        entryclaims::clerkSession();
        // This is the zip code that the txtMember3 row of readingOrder_data() types. Enter is
        // expected to go on to the employer number there, while Tab stops at the zip button.
        fixture::zipCode(QStringLiteral("6000"), QStringLiteral("CEBU CITY"), QStringLiteral("CEBU"));
    }
    // Qt Test calls this after a failed row as well, so the reset does not depend on a test body
    // reaching its end.
    void cleanup() { ui::screens().reset(); }

    // At its smallest the screen fits a 1366×768 laptop's work area; its commands stay in sight and
    // the tabs scroll, so the member tab's fields keep their natural sizes.
    void fitsTheSmallestWorkArea() {
        drive(0, [](frmEntryACR* w) {
            const QSize least = w->minimumSize();
            // A widget's size leaves out the title bar and borders, so the window frame is taken
            // off the work area before the two are compared.
            const QSize room = ui::kSmallestWorkArea - ui::kWindowFrame;
            // Width and height are compared one by one because QSize has no ordering of its own,
            // and a minimum that is narrow enough may still be too tall.
            QVERIFY2(least.width() <= room.width() && least.height() <= room.height(),
                     qPrintable(QStringLiteral("minimum %1x%2").arg(least.width()).arg(least.height())));
            // The remaining checks run at the smallest size, where room is tightest. Layout work
            // is posted as events, so the event loop has to run before any child's geometry is
            // read.
            w->resize(least);
            QApplication::processEvents();
            // Each page is brought forward in turn, because a page with larger demands could push
            // the commands out of the window even if the first page does not.
            for (int tab = 0; tab < child::of<QTabWidget>(w, "stMed")->count(); ++tab) {
                child::of<QTabWidget>(w, "stMed")->setCurrentIndex(tab);
                QApplication::processEvents();
                for (QPushButton* command :
                     {child::of<QPushButton>(w, "cmdSave"), child::of<QPushButton>(w, "cmdPrintClaim"),
                      child::of<QPushButton>(w, "cmdCharges"), child::of<QPushButton>(w, "cmdCancel")})
                    QVERIFY2(whollyInSight(command), qPrintable(command->objectName()));
                // The page itself must be the scroll area. If someone adds a plain widget as a
                // tab, its content could not scroll at the minimum size, and this check fails.
                QVERIFY(qobject_cast<QScrollArea*>(child::of<QTabWidget>(w, "stMed")->widget(tab)));
            }
            // The loop left the last tab in front. The fields of frmMain would then count as not
            // visible, the next loop would skip them all, and it would pass without checking
            // anything.
            child::of<QTabWidget>(w, "stMed")->setCurrentIndex(0);
            QApplication::processEvents();
            // The search goes through all descendants, not just direct children. A field scrolled
            // out of the viewport still counts as visible to isVisible(), so fields further down
            // the page are measured too.
            for (QWidget* field : child::of<QWidget>(w, "frmMain", 0)->findChildren<QWidget*>()) {
                if (!field->isVisible() || !qobject_cast<QLineEdit*>(field)) continue;
                // sizeHint() is the width the line edit asks for in its current font. A narrower
                // field means the layout squeezed it instead of letting the page scroll.
                QVERIFY2(field->width() >= field->sizeHint().width(), qPrintable(field->objectName()));
            }
            // the field that takes the focus is scrolled into view
            auto* area = qobject_cast<QScrollArea*>(child::of<QTabWidget>(w, "stMed")->widget(0));
            // the tab left the focus in the member number: leaving it looks the member up and moves on
            child::of<QLineEdit>(w, "txtMember", 0)->setFocus(Qt::OtherFocusReason);
            // The focus is set directly, not by a Tab key, so the scrolling has to follow from the
            // focus change itself.
            child::of<QPushButton>(w, "cmdUpdateMedicare")->setFocus(Qt::OtherFocusReason);
            QApplication::processEvents();
            QVERIFY(whollyInSight(child::of<QPushButton>(w, "cmdUpdateMedicare")));
            // A scroll position above 0 is required only when the page does not fit. With a
            // viewport 500 high and content 700 high the bar must have moved; with both at 700 the
            // bar may stay at 0.
            QVERIFY(area->verticalScrollBar()->value() > 0 ||
                    area->viewport()->height() >= child::of<QWidget>(w, "frmMain", 0)->height());
        });
    }

    // The header's controls stand apart, every caption with a mnemonic focuses its field, and the age
    // arrows say what they do.
    void headerReadsClearly() {
        drive(0, [](frmEntryACR* w) {
            QList<QWidget*> placed;
            // Only direct children are taken, because geometry() is relative to the parent: these
            // rectangles share one coordinate system. A nested child would be measured from
            // another origin.
            for (QWidget* c : child::of<QGroupBox>(w, "fraPatInfo")->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
                if (c->isVisible()) placed << c;
            // Starting j at i + 1 compares each pair once and never a control with itself; four
            // controls make six comparisons. Controls that merely touch pass: one covering x 0 to
            // 9 does not intersect a neighbour starting at x 10.
            for (int i = 0; i < placed.size(); ++i)
                for (int j = i + 1; j < placed.size(); ++j)
                    QVERIFY2(
                        !placed[i]->geometry().intersects(placed[j]->geometry()),
                        qPrintable(QStringLiteral("%1 over %2").arg(placed[i]->objectName(), placed[j]->objectName())));
            // This covers the labels of the whole window, not just the header. An ampersand makes
            // a label's mnemonic, and the shortcut moves the focus to the label's buddy, so a
            // caption without one would have nowhere to send it.
            for (QLabel* caption : w->findChildren<QLabel*>())
                if (caption->text().contains(QLatin1Char('&'))) QVERIFY2(caption->buddy(), qPrintable(caption->text()));
            // The label is found by its exact text, mnemonic included. If the caption changes, the
            // pointer stays null and the check after the loop stops the test before buddy() is
            // called on it.
            const QLabel* admission = nullptr;
            for (QLabel* caption : child::of<QGroupBox>(w, "fraPatInfo")->findChildren<QLabel*>())
                if (caption->text() == QLatin1String("&Admission No.")) admission = caption;
            QVERIFY(admission);
            // buddy() returns a QWidget pointer and QCOMPARE wants both sides of one type, hence
            // the cast.
            QCOMPARE(admission->buddy(), static_cast<QWidget*>(child::of<QLineEdit>(w, "txtPatInfo", 0)));
            for (QToolButton* arrow :
                 {child::of<QToolButton>(w, "UpDownAgeUp"), child::of<QToolButton>(w, "UpDownAgeDown")}) {
                // The accessible name is what a screen reader announces and the tool tip is what a
                // mouse user sees, so one does not stand in for the other.
                QVERIFY(!arrow->accessibleName().isEmpty());
                QVERIFY(!arrow->toolTip().isEmpty());
            }
        });
    }

    // The screen's own texts, as the screen shows them: a frame's title, a box's caption, or the
    // labels of that text inside a frame (`labels` of them).
    void captions_data() {
        QTest::addColumn<QString>("control");
        // The text is compared exactly as set, so mnemonic markers and leading or trailing blanks
        // count: "Cas&e" does not equal "Case", and "Date Signed : " needs its last blank.
        QTest::addColumn<QString>("caption");
        QTest::addColumn<int>("labels");  // 0: the control's own caption
        QTest::newRow("member frame") << "fraMember"
                                      << "&Member Information" << 0;
        QTest::newRow("PBEF") << "FramePBEF"
                              << "PBEF(Philhealth Benefit Eligibility Form)" << 0;
        QTest::newRow("referral") << "Frame13"
                                  << "Was patient referred by another Health Care Institution (HCI)?" << 0;
        QTest::newRow("consent") << "Frame24"
                                 << "Consent to Access Patients Record/s" << 0;
        QTest::newRow("consent relationship") << "fraConsentRelationship"
                                              << "Relationship of the representative to the member/patient" << 0;
        QTest::newRow("consent reason") << "fraConsentReason"
                                        << "Reason for signing on behalf of member/patient" << 0;
        QTest::newRow("consent thumbmark") << "fraConsentThumbmark"
                                           << "Thumbmark" << 0;
        QTest::newRow("consent signer") << "fraConsentSigner"
                                        << "Consent Signed By :" << 0;
        QTest::newRow("consent representative") << "Frame24"
                                                << "Name of Authorized Representative:" << 1;
        QTest::newRow("consent date") << "Frame24"
                                      << "Date Signed : " << 1;
        // Two labels in this frame carry the same text, so the row expects a count of 2; one or
        // three would fail.
        QTest::newRow("consent: both specify boxes") << "Frame24"
                                                     << "Specify : " << 2;
        QTest::newRow("case") << "fraCase"
                              << "Cas&e" << 0;
        QTest::newRow("PTB") << "fraPTB"
                             << "&PTB" << 0;
        QTest::newRow("cash medicines") << "chkCashMeds"
                                        << "Cash Meds." << 0;
        QTest::newRow("first package") << "Frame12"
                                       << "1st Case Rate" << 1;
        QTest::newRow("second package") << "Frame12"
                                        << "2nd Case Rate" << 1;
        QTest::newRow("outside purchases")
            << "Frame16"
            << "Purchases/Expenses NOT included in the Health Care Institution Charges " << 0;
        // The two adjacent literals are joined by the compiler into one title. The blank at the
        // start and the one after "and" are part of the expected text.
        QTest::newRow("repetitive procedures") << "Frame5"
                                               << " For the ff. repetitive procedures, Check box that applies and "
                                                  "enumerate the procedure/session dates [mm-dd-yyyy]"
                                               << 0;
        QTest::newRow("essential newborn care") << "Frame10"
                                                << "For Essential Newborn Care, (Check applicable boxes)" << 0;
        QTest::newRow("newborn care package") << "Frame9"
                                              << "For Newborn Care Package" << 0;
        QTest::newRow("TB DOTS") << "Frame7"
                                 << "For TB DOTS Package" << 0;
        QTest::newRow("NTP card marker") << "Label21"
                                         << "" << 0;
    }
    void captions() {
        QFETCH(QString, control);
        QFETCH(QString, caption);
        QFETCH(int, labels);
        drive(0, [&](frmEntryACR* w) {
            // The lookup is by name with the general widget type, because rows name frames, check
            // boxes and labels alike. The class is sorted out by the casts that follow.
            auto* c = w->findChild<QWidget*>(control);
            QVERIFY(c);
            if (labels > 0) {
                int found = 0;
                // Labels are counted at any depth inside the control, and the total must match
                // exactly, so a duplicated caption fails just as a lost one does.
                for (const QLabel* l : c->findChildren<QLabel*>())
                    if (l->text() == caption) ++found;
                QCOMPARE(found, labels);
            } else if (auto* frame = qobject_cast<QGroupBox*>(c)) {
                QCOMPARE(frame->title(), caption);
            } else if (auto* button = qobject_cast<QAbstractButton*>(c)) {
                QCOMPARE(button->text(), caption);
            } else {
                // This last branch takes the control to be a QLabel. A new row with labels at 0
                // must therefore name a group box, a button or a label.
                QCOMPARE(qobject_cast<QLabel*>(c)->text(), caption);
            }
        });
    }

    // Enter in the days box is answered twice: the focus goes where two Tabs take it.
    void enterInTheDaysMovesOnTwice() {
        drive(0, [](frmEntryACR* w) {
            auto* days = child::of<QLineEdit>(w, "txtDays");
            days->setFocus(Qt::OtherFocusReason);
            // The expected place is measured by pressing Tab twice rather than written down as a
            // name, so the test follows the screen when its tab order changes.
            QTest::keyClick(days, Qt::Key_Tab);
            const QString once = focusedField();
            // The second Tab goes to whatever holds the focus now, not to the days box, as a key
            // press sent to the days box would start from the wrong control.
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            const QString twice = focusedField();
            // If both Tabs ended on the same named control, the final comparison could not tell
            // one step from two.
            QVERIFY(twice != once);
            // Back to the starting field, so that the single Enter is measured from the same place
            // as the two Tabs.
            days->setFocus(Qt::OtherFocusReason);
            QTest::keyClick(days, Qt::Key_Return);
            QCOMPARE(focusedField(), twice);
        });
    }

    void readingOrder_data() {
        // Each row gives the page to bring forward, the field to start from, its text, and where
        // Tab and then Enter should land. Fields are named in full here, index included, as in
        // txtMember0, because readingOrder() looks them up by that name.
        QTest::addColumn<int>("tab");
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("typed");  // the text of a box, put there first
        QTest::addColumn<QString>("onTab");
        // "" where Enter does not move on (a picker of the pages) or opens a window of its own
        QTest::addColumn<QString>("onEnter");
        QTest::newRow("patient: last name, first name") << 0 << "txtPatInfo2"
                                                        << ""
                                                        << "txtPatInfo8"
                                                        << "txtPatInfo8";
        QTest::newRow("patient: middle name, street") << 0 << "txtPatInfo9"
                                                      << ""
                                                      << "txtPatInfo3"
                                                      << "txtPatInfo3";
        QTest::newRow("patient: hospital number, PIN") << 0 << "txtPatInfo1"
                                                       << ""
                                                       << "txtPatInfo10"
                                                       << "txtPatInfo10";
        QTest::newRow("patient: place, birth date") << 0 << "txtPatInfo6"
                                                    << ""
                                                    << "dpbdate5"
                                                    << "dpbdate5";
        QTest::newRow("patient: age, member type") << 0 << "txtPatInfo7"
                                                   << ""
                                                   << "cmbType"
                                                   << "cmbType";
        // a stored claim's admission and discharge are closed: the days come next
        QTest::newRow("patient: member type, days") << 0 << "cmbType"
                                                    << ""
                                                    << "txtDays"
                                                    << "txtDays";
        // Enter in the days moves on twice (enterInTheDaysMovesOnTwice)
        QTest::newRow("patient: days, sex") << 0 << "txtDays"
                                            << "3"
                                            << "optPatMale"
                                            << "";
        // Enter's own look-up leaves the focus on the birth date; the screen's Tab then moves past it
        QTest::newRow("member: an unknown number, Tab to the birth date, Enter past it") << 0 << "txtMemNumber"
                                                                                         << "99-UNKNOWN"
                                                                                         << "dtpBday"
                                                                                         << "optPat0";
        QTest::newRow("member: last name, first name") << 0 << "txtMember0"
                                                       << ""
                                                       << "txtMember7"
                                                       << "txtMember7";
        QTest::newRow("member: middle name, street") << 0 << "txtMember8"
                                                     << ""
                                                     << "txtMember1"
                                                     << "txtMember1";
        QTest::newRow("member: place, birth date") << 0 << "txtMember4"
                                                   << ""
                                                   << "dtpBday"
                                                   << "dtpBday";
        // Tab and Enter part ways here: with a code typed in, Enter skips the button that Tab
        // stops at. The employer row after it shows the other case, where the box is empty and
        // both keys go to the list button.
        QTest::newRow("member: zip code, its button; Enter to the employer") << 0 << "txtMember3"
                                                                             << "6000"
                                                                             << "cmdMemFindZip"
                                                                             << "txtEmplrNumber";
        QTest::newRow("employer: empty number, list button") << 0 << "txtEmplrNumber"
                                                             << ""
                                                             << "cmdEmployerList"
                                                             << "cmdEmployerList";
        // Only Tab is checked in this row; the empty last column makes readingOrder() return
        // before it presses Enter.
        QTest::newRow("member tab: admitting type code, its button") << 0 << "txtMedCode"
                                                                     << ""
                                                                     << "cmdHelp"
                                                                     << "";
        QTest::newRow("diagnosis: first case rate, its add-on") << 1 << "txtICDFirst"
                                                                << ""
                                                                << "txtICDFirstAdd"
                                                                << "txtICDFirstAdd";
        QTest::newRow("diagnosis: second add-on, illness code") << 1 << "txtICDSeconAdd"
                                                                << ""
                                                                << "txtIllnessCode"
                                                                << "txtIllnessCode";
        QTest::newRow("charges: drugs, laboratory") << 2 << "txtTotalDrugs"
                                                    << "0.00"
                                                    << "txtTotalLab"
                                                    << "txtTotalLab";
        QTest::newRow("charges: footer, the commands; Enter too, no new line") << 2 << "txtFooter"
                                                                               << ""
                                                                               << "cmdSave"
                                                                               << "cmdSave";
        QTest::newRow("special: left eye sticker, its expiry") << 4 << "txtCataract1"
                                                               << ""
                                                               << "dtpCataractExpiryDate0"
                                                               << "dtpCataractExpiryDate0";
        QTest::newRow("special: left eye expiry, right eye sticker") << 4 << "dtpCataractExpiryDate0"
                                                                     << ""
                                                                     << "txtCataract2"
                                                                     << "";
        QTest::newRow("special: right eye expiry, LMP") << 4 << "dtpCataractExpiryDate1"
                                                        << ""
                                                        << "dpLMP"
                                                        << "";
    }
    void readingOrder() {
        QFETCH(int, tab);
        QFETCH(QString, field);
        QFETCH(QString, typed);
        QFETCH(QString, onTab);
        QFETCH(QString, onEnter);
        drive(tab, [&](frmEntryACR* w) {
            auto* start = w->findChild<QWidget*>(field);
            QVERIFY(start);
            // Both key presses start from this same setup, because the Tab press has already moved
            // the focus away by the time Enter is tried.
            const auto begin = [&] {
                start->setFocus(Qt::OtherFocusReason);
                // setText() replaces whatever the stored claim put in the box, so a row with an
                // empty text starts from a cleared field. Starting controls that are not line
                // edits ignore the column.
                if (auto* box = qobject_cast<QLineEdit*>(start)) box->setText(typed);
                // Tab steps through a picker's day, month and year before it leaves the picker
                if (auto* picker = qobject_cast<QDateTimeEdit*>(start))
                    picker->setCurrentSectionIndex(picker->sectionCount() - 1);
                // This confirms that the field really took the focus; a disabled or hidden one
                // would not, and the key would then be tried from another control. A failure here
                // returns from begin() only.
                QCOMPARE(focusedField(), field);
            };
            begin();
            // The key goes to the widget holding the focus, which may be an inner part of the
            // named control rather than the control itself.
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            QCOMPARE(focusedField(), onTab);
            // An empty name means that Enter is not tested for this row, not that the focus should
            // vanish.
            if (onEnter.isEmpty()) return;
            begin();
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
            QCOMPARE(focusedField(), onEnter);
        });
    }
};

// The class uses Q_OBJECT inside a .cpp file, so its generated .moc has to be included here, after
// the class definition; without it the meta-object code would be missing at link time.
PHIC_TEST(tst_EntryLayout)
#include "tst_EntryLayout.moc"
