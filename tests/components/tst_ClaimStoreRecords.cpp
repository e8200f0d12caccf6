// The claim store's records that do not depend on the current claim, the print register and the letter staging.
#include "Claims.h"
#include "ComponentData.h"
#include "Components.h"
#include "Connection.h"
#include "Fixture.h"
#include "Lookup.h"
#include "TestMain.h"

#include <QTest>

// Reads the claim store from ClaimLibrary() against rows the fixture has just stored, and checks
// either the records it gives back or what is left in the tables. The hospital, signatory and
// province tests store their rows first and then ask the store, since the answers are built from
// those rows. The print and staging tests go the other way: they call the store and then query the
// table through the shared connection. QTest runs init() before each test and again before each
// address row, so nothing stored or set by one reaches the next.
class tst_ClaimStoreRecords : public QObject {
    Q_OBJECT
private slots:
    void init() { fixture::resetProgram(); }

    void hospitalRecordComesFromTheSettingsRow_data() {
        QTest::addColumn<QString>("address");
        QTest::addColumn<QStringList>("parts");  // street, line 2, municipality, province, zip code
        QTest::newRow("full") << "12 OSMENA BLVD, BRGY CAPITOL, CEBU CITY, CEBU 6000"
                              << QStringList{"12 OSMENA BLVD", "BRGY CAPITOL", "CEBU CITY", "CEBU", "6000"};
        QTest::newRow("no line 2") << "1 MAIN ST, TAGBILARAN, BOHOL"
                                   << QStringList{"1 MAIN ST", "", "TAGBILARAN", "BOHOL", ""};
        QTest::newRow("street and town") << "1 MAIN ST, CEBU CITY" << QStringList{"1 MAIN ST", "", "CEBU CITY", "", ""};
        QTest::newRow("zip code alone at the end")
            << "1 MAIN ST, DANAO, CEBU, 6004" << QStringList{"1 MAIN ST", "", "DANAO", "CEBU", "6004"};
        QTest::newRow("empty") << "" << QStringList{"", "", "", "", ""};
    }
    void hospitalRecordComesFromTheSettingsRow() {
        QFETCH(QString, address);
        QFETCH(QStringList, parts);
        fixture::hospital(
            QStringLiteral("TEST"),
            {{"Address", address}, {"AccreditationNum", "H07012345"}, {"Beds", "100"}, {"Category", "2"}});
        const comp::ClaimHospitalRecord& h = ClaimLibrary().ClaimHospitalInfo();
        QCOMPARE(h.HospitalInfoName(), QStringLiteral("TEST GENERAL HOSPITAL"));
        QCOMPARE(h.HospitalInfoAccreditationNo(), QStringLiteral("H07012345"));
        QCOMPARE(h.HospitalInfoBeds(), QStringLiteral("100"));
        QCOMPARE(h.HospitalInfoCategory(), QStringLiteral("2"));
        // Comparing the five parts as one list shows a part that slipped into its neighbour's
        // field. The outer parentheses are needed because the macro would otherwise split its
        // arguments at the commas inside the braces.
        QCOMPARE((QStringList{h.HospitalInfoStreet(), h.HospitalInfoAddressLine2(), h.HospitalInfoMunicipality(),
                              h.HospitalInfoProvince(), h.HospitalInfoZipCode()}),
                 parts);
    }

    void hospitalScreenAndSignatoryListSetTheRecords() {
        fixture::hospital();
        fixture::insert("Medicare.tbMedSignatory",
                        {{"Code", 1}, {"Name", "DR. OLD"}, {"Capacity", "DIRECTOR"}, {"isCurrent", 0}});
        fixture::insert("Medicare.tbMedSignatory",
                        {{"Code", 2}, {"Name", "DR. CURRENT"}, {"Capacity", "CHIEF"}, {"isCurrent", 1}});
        comp::ClaimStore& store = ClaimLibrary();
        // The row marked isCurrent is taken, although DR. OLD has the lower code and was stored
        // first.
        QCOMPARE(store.ClaimSignatory().SignatoryName(), QStringLiteral("DR. CURRENT"));
        QCOMPARE(store.ClaimSignatory().SignatoryCapacity(), QStringLiteral("CHIEF"));
        // Only the name is set, so the capacity read from the current row must still be CHIEF
        // below.
        store.ClaimSignatory().setSignatoryName("DR. CHOSEN");
        store.ClaimHospitalInfo().setHospitalInfoName("NEW NAME HOSPITAL");
        // they hold whatever claim is opened afterwards
        QVERIFY(!store.OpenClaim("123"));
        QCOMPARE(store.ClaimSignatory().SignatoryName(), QStringLiteral("DR. CHOSEN"));
        QCOMPARE(store.ClaimSignatory().SignatoryCapacity(), QStringLiteral("CHIEF"));
        QCOMPARE(store.ClaimHospitalInfo().HospitalInfoName(), QStringLiteral("NEW NAME HOSPITAL"));
    }

    void provinceComesFromTheZipCode() {
        fixture::zipCode("6000", "CEBU CITY", "CEBU");
        comp::ClaimStore& store = ClaimLibrary();
        store.setClaimZipCode("6000");
        const QString place = store.ClaimProvince();
        QVERIFY2(place.contains("CEBU"), qPrintable(place));
        // An unknown zip code must give an empty province, not the CEBU found for the code before
        // it.
        store.setClaimZipCode("9999");
        QCOMPARE(store.ClaimProvince(), QString());
        store.setClaimZipCode("");
        QCOMPARE(store.ClaimProvince(), QString());
    }

    void printsAreRegistered() {
        // The key is stored without its outer blanks, and the form ID is not passed: the register
        // row has to say CF2 by itself.
        ClaimLibrary().RegisterClaimPrint(" 1003 ", "E01");
        ClaimLibrary().RegisterClaimPrint("03/01/2024 12:00:00 PM (posted list)",
                                          "E02");  // what the main window passes
        const db::Recordset rs = db::shared().query(
            "SELECT IDNum, FormID, PrintedBy, PrintedAt FROM Medicare.tbMedPrintRegister ORDER BY LogID");
        QCOMPARE(rs.rowCount(), 2);
        QCOMPARE(rs.at(0, "IDNum").toString(), QStringLiteral("1003"));
        QCOMPARE(rs.at(0, "FormID").toString(), QStringLiteral("CF2"));
        QCOMPARE(rs.at(0, "PrintedBy").toString(), QStringLiteral("E01"));
        QVERIFY(!rs.isNull("PrintedAt"));
        // The key passed was 36 characters long and is cut to 20, rather than the print going
        // unregistered.
        QCOMPARE(rs.at(1, "IDNum").toString().size(), 20);
    }

    void transmittalLetterClearsTheEmployeesReprintStaging() {
        auto stage = [](const char* id, const char* user, QDate day, int reprint) {
            fixture::insert(
                "Medicare.tbMedTransmittal",
                {{"IDNum", id}, {"UserID", user}, {"TransDate", QDateTime(day, QTime(0, 0))}, {"isReprint", reprint}});
        };
        // Rows 2, 3 and 4 differ from this one in one thing each: date, reprint flag or employee.
        // If the clearing dropped one of these conditions, the matching row would be missing from
        // the list at the end.
        stage("1", "E01", QDate(2024, 5, 31), 1);
        stage("2", "E01", QDate(2024, 6, 1), 1);   // another date
        stage("3", "E01", QDate(2024, 5, 31), 0);  // a transmittal of record
        stage("4", "E02", QDate(2024, 5, 31), 1);  // another employee's letter
        ClaimLibrary().RefreshTransmittalLetter("E01", "05/31/2024");
        // A text that is no date must clear nothing. Row 2 would go if the call fell back to
        // clearing E01's reprints of whatever date.
        ClaimLibrary().RefreshTransmittalLetter("E01", "not a date");
        const db::Recordset rs = db::shared().query("SELECT IDNum FROM Medicare.tbMedTransmittal ORDER BY IDNum");
        QStringList left;
        for (int r = 0; r < rs.rowCount(); ++r) left << rs.at(r, 0).toString();
        QCOMPARE(left, (QStringList{"2", "3", "4"}));
    }
};

// The class with Q_OBJECT is declared in this .cpp, so its moc output has to be included here,
// after the class.
PHIC_TEST(tst_ClaimStoreRecords)
#include "tst_ClaimStoreRecords.moc"
