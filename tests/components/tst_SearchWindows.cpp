// The libraries' search windows: what a typed text lists, picking and cancelling, and the calls that
// open them (member, employer, doctor, zip code).
#include "ComponentData.h"
#include "Components.h"
#include "Fixture.h"
#include "ListGrid.h"
#include "Lookup.h"
#include "ScreenHost.h"
#include "SearchControls.h"
#include "SearchWindow.h"
#include "TestMain.h"

#include <QLineEdit>
#include <QPushButton>
#include <QTest>

namespace {
// An empty type is stored as a typed Null, not as an empty text. SANTOS is inserted this way, and
// the search by type 2 is expected to list her as a member without a type.
void member(const QString& number, const QString& last, const QString& first, const QString& type) {
    fixture::insert("Medicare.tbMedMember",
                    {{"MemberNumber", number},
                     {"LastName", last},
                     {"FirstName", first},
                     {"MemberType", type.isEmpty() ? QVariant(QMetaType(QMetaType::QString)) : QVariant(type)}});
}
void employer(const QString& number, const QString& name) {
    fixture::insert("Medicare.tbMedEmployer", {{"EmployerNum", number}, {"Name", name}, {"Address", "CEBU CITY"}});
}

/// Runs `call` with the window's script typing `text` and picking the first row; answers the codes
/// the window listed (column 0) and, through `picked`, what the call answered.
QStringList listed(const QString& window, const QString& text, const std::function<QString()>& call, QString* picked) {
    // The script fills this list by reference while `call` runs, so the script has to be
    // registered before `call` opens the window. The codes are complete once `call` has answered.
    QStringList codes;
    ui::screens().script(window, [&](QWidget* w) {
        auto* win = static_cast<comp::SearchWindow*>(w);
        // The window may open with a start text, as in SearchDoctor("DR"). Without the clearing,
        // the typed keys would be added to it, and "DR. B" would be searched as "DRDR. B".
        searchwin::box(win)->clear();
        QTest::keyClicks(searchwin::box(win), text);
        // Row 0 holds the headings, so the listed codes begin at row 1. An empty list has Rows()
        // of 1 and gives no codes.
        for (int r = 1; r < searchwin::list(win)->Rows(); ++r) codes << searchwin::list(win)->TextMatrix(r, 0);
        // Row 1 is chosen even when the list is empty. The "NOWHERE" search relies on that to
        // check that Select then answers an empty code.
        searchwin::list(win)->setRow(1);
        QTest::mouseClick(searchwin::select(win), Qt::LeftButton);
    });
    *picked = call();
    return codes;
}
}  // namespace

// Checks the four search windows in two ways: opened by name through the screen host with a start
// text and a filter, and through the library calls that return the picked code. A script
// registered for a window's name acts as the user while the window is open, so it must be
// registered before the opening. The rows that init() inserts before each test decide which codes
// a search can list.
class tst_SearchWindows : public QObject {
    Q_OBJECT
private slots:
    void init() {
        fixture::resetProgram();
        comp::registerScreens();
        // The rows are picked to tell near matches apart: O'BRIEN and OBRA differ by the quote
        // after the O, and the three members have type 1, type 2 and no type.
        member("01-000000001-1", "O'BRIEN", "KEVIN", "1");
        member("01-000000002-2", "OBRA", "LUISA", "2");
        member("03-000000003-3", "SANTOS", "ANA", "");
        employer("EMP-001", "ST. MARY'S ACADEMY");
        employer("EMP-002", "SAN MIGUEL CORP");
        fixture::doctor("D001", "DR. ANA O'HARA");
        fixture::doctor("D002", "DR. BEN OCAMPO");
        fixture::zipCode("6000", "CEBU CITY", "CEBU");
        fixture::zipCode("6014", "MANDAUE CITY", "CEBU");
        fixture::zipCode("1000", "MANILA", "METRO MANILA");
    }

    void typedTextLists_data() {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("filter");
        QTest::addColumn<QStringList>("codes");
        // "ob" finds OBRA but not O'BRIEN, because the quote stands between the O and the B. The
        // lower case checks that letter case does not matter.
        QTest::newRow("member by name, any case") << "frmMemberSearch"
                                                  << "ob"
                                                  << "" << QStringList{"01-000000002-2"};
        QTest::newRow("member with a quote") << "frmMemberSearch"
                                             << "O'B"
                                             << "" << QStringList{"01-000000001-1"};
        // Without its dashes 03-000000003-3 reads 030000000033, which begins with the typed 03000.
        QTest::newRow("member by number without dashes") << "frmMemberSearch"
                                                         << "03000"
                                                         << "" << QStringList{"03-000000003-3"};
        QTest::newRow("member by number with dashes") << "frmMemberSearch"
                                                      << "01-000000002"
                                                      << "" << QStringList{"01-000000002-2"};
        // With no text the filter alone decides: O'BRIEN of type 1 drops out, OBRA of type 2
        // stays, and SANTOS stays because her type is Null.
        QTest::newRow("member of a type, and those without one")
            << "frmMemberSearch"
            << ""
            << "2" << QStringList{"01-000000002-2", "03-000000003-3"};
        QTest::newRow("employer with a quote") << "frmEmployerList"
                                               << "st. mary's"
                                               << "" << QStringList{"EMP-001"};
        QTest::newRow("employer by number") << "frmEmployerList"
                                            << "EMP002"
                                            << "" << QStringList{"EMP-002"};
        QTest::newRow("doctor by name with a quote") << "frmDoctorSearch"
                                                     << "DR. ANA O'"
                                                     << "" << QStringList{"D001"};
        QTest::newRow("doctor by code") << "frmDoctorSearch"
                                        << "d002"
                                        << "" << QStringList{"D002"};
        // The match is on the start of the town: MANDAUE CITY and MANILA. The order 6014 before
        // 1000 shows that the list is not sorted by zip code.
        QTest::newRow("zip by town") << "frmZipSearch"
                                     << "ma"
                                     << "" << QStringList{"6014", "1000"};
        QTest::newRow("zip by province") << "frmZipSearch"
                                         << "metro"
                                         << "" << QStringList{"1000"};
        // The quote would end a text literal if the typed text were pasted into the statement. The
        // search must treat it as plain text and list nothing; the count of members at the end of
        // the test shows that no delete ran.
        QTest::newRow("a quote that matches nothing") << "frmMemberSearch"
                                                      << "'; DELETE FROM Medicare.tbMedMember; --"
                                                      << "" << QStringList{};
    }
    void typedTextLists() {
        QFETCH(QString, window);
        QFETCH(QString, text);
        QFETCH(QString, filter);
        QFETCH(QStringList, codes);
        QStringList seen;
        // This script only reads the list, so the codes come from the start text and the filter
        // given at the opening, not from typed keys.
        ui::screens().script(window, [&](QWidget* w) {
            auto* win = static_cast<comp::SearchWindow*>(w);
            for (int r = 1; r < searchwin::list(win)->Rows(); ++r) seen << searchwin::list(win)->TextMatrix(r, 0);
        });
        ui::screens().open(window, {{"SearchText", text}, {"Filter", filter}});
        QCOMPARE(seen, codes);
        // The three members of init() must still stand after each data row, whatever text was
        // searched.
        QCOMPARE(db::lookupInt("SELECT COUNT(*) AS n FROM Medicare.tbMedMember", {}, "n"), 3);
    }

    void libraryCallsAnswerThePickedCode() {
        QString picked;
        // The call asks for members of type 1, yet SANTOS is listed and picked: a member without a
        // type passes the type filter here too.
        QCOMPARE(listed(
                     "frmMemberSearch", "SAN", [] { return MemberListLibrary().SearchMember("", "1"); }, &picked),
                 QStringList{"03-000000003-3"});
        QCOMPARE(picked, QString("03-000000003-3"));
        listed(
            "frmEmployerList", "SAN", [] { return EmployerList().ShowList(); }, &picked);
        QCOMPARE(picked, QString("EMP-002"));
        // The start text "DR" would match both doctors. The script replaces it by "DR. B", which
        // leaves D002 as the row to pick.
        listed(
            "frmDoctorSearch", "DR. B", [] { return DoctorListLibrary().SearchDoctor("DR"); }, &picked);
        QCOMPARE(picked, QString("D002"));
        listed(
            "frmZipSearch", "MANI", [] { return ZipSearchLibrary().SearchZipCode(""); }, &picked);
        QCOMPARE(picked, QString("1000"));
    }

    void theStartTextIsShownAndListed() {
        QString boxText;
        int rows = 0;
        ui::screens().script("frmDoctorSearch", [&](QWidget* w) {
            auto* win = static_cast<comp::SearchWindow*>(w);
            boxText = searchwin::box(win)->text();
            // The heading row is taken off, so "DR. B" must leave one doctor, D002, of the two.
            rows = searchwin::list(win)->Rows() - 1;
        });
        QVERIFY(DoctorListLibrary().SearchDoctor("DR. B").isEmpty());  // closed without a pick
        QCOMPARE(boxText, QString("DR. B"));
        QCOMPARE(rows, 1);
    }

    void cancelAndEmptyListAnswerNothing() {
        ui::screens().script("frmEmployerList", [](QWidget* w) {
            auto* win = static_cast<comp::SearchWindow*>(w);
            // A row is chosen before Cancel is pressed, so the empty answer shows that Cancel
            // drops a selection, not merely that nothing was selected.
            searchwin::list(win)->setRow(1);
            QTest::mouseClick(searchwin::cancel(win), Qt::LeftButton);
        });
        QVERIFY(EmployerList().ShowList().isEmpty());
        // "&Select" on an empty list picks nothing; a pick of an earlier showing is not answered again
        QString picked;
        // This first showing ends with a real pick, 6000. The second one lists nothing, so an
        // answer of 6000 there would be left over from this one.
        listed(
            "frmZipSearch", "6000", [] { return ZipSearchLibrary().SearchZipCode(""); }, &picked);
        QCOMPARE(picked, QString("6000"));
        listed(
            "frmZipSearch", "NOWHERE", [] { return ZipSearchLibrary().SearchZipCode(""); }, &picked);
        QVERIFY(picked.isEmpty());
    }

    void keysMoveBetweenBoxAndList() {
        QString picked;
        ui::screens().script("frmZipSearch", [](QWidget* w) {
            auto* win = static_cast<comp::SearchWindow*>(w);
            QTest::keyClicks(searchwin::box(win), "CEBU");
            QTest::keyClick(searchwin::box(win), Qt::Key_Return);  // Enter in the box lists, it does not pick
            QVERIFY(win->isVisible());
            // Down in the box moves to the list's first row, 6000 for CEBU CITY, and Return in the
            // list then picks it. The call below answers that code.
            QTest::keyClick(searchwin::box(win), Qt::Key_Down);
            QCOMPARE(searchwin::list(win)->Row(), 1);
            QTest::keyClick(searchwin::list(win), Qt::Key_Return);
        });
        QCOMPARE(ZipSearchLibrary().SearchZipCode(""), QString("6000"));
    }
};

// The test class has Q_OBJECT and is declared in this source file, so the code that moc generates
// for it has to be included here, after the class.
PHIC_TEST(tst_SearchWindows)
#include "tst_SearchWindows.moc"
