// The component libraries' look-ups: patient, doctor, member types and rates, zip codes, ICD-10,
// company accounts, relative value scale and the charge-item classification.
#include "ComponentData.h"
#include "Components.h"
#include "DbError.h"
#include "Fixture.h"
#include "ListGrid.h"
#include "Lookup.h"
#include "Schema.h"
#include "ScreenHost.h"
#include "SearchControls.h"
#include "SearchWindow.h"
#include "Setup.h"
#include "TestMain.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

// Runs the look-up libraries against rows stored by the fixture and checks what their objects hold
// after a hit and after a miss. The library functions hand out objects that keep the last record
// loaded, so many tests look up a good key, then a bad one, and require the fields to be empty
// again. Searches that open a window are driven by a script registered under the screen's name
// before the call, because the call returns with the clerk's choice already made. The last two
// tests leave the look-ups for the database itself: an upgrade that must keep its rows, and the
// demo script.
class tst_ComponentLibraries : public QObject {
    Q_OBJECT
private slots:
    void init() {
        fixture::resetProgram();
        comp::registerScreens();
        // The two zip codes differ in that 6014 has no province, so a place name is tested with
        // and without its second part. The admission test also needs 6000 for the patient's
        // address.
        fixture::zipCode("6000", "CEBU CITY", "CEBU");
        fixture::zipCode("6014", "MANDAUE CITY", "");
    }

    void admissionLoadsPatientDatesDoctorAndAccount() {
        // The age given here is "0" and the SSS/GSIS number differs from the one on the admission
        // below, so the checks can tell which source each value came from.
        fixture::patient("H1", "DELA CRUZ", "MARIA", "SANTOS", "F", QDate(1980, 5, 20), "0", "01-0000001-1");
        fixture::doctor("D001", "DR. JOSE RIZAL");
        fixture::companyAccount("ACC1", "CEBU PORTLAND CORP");
        fixture::admission("1001", "H1", QDateTime(QDate(2024, 3, 1), QTime(8, 30)), {}, "4", "D001", "ACC1",
                           "02-0000002-2");
        fixture::insert("Patient_Data.tbPatientHistory", {{"IDNum", "1001"}, {"AdmDiagnosis", "PNEUMONIA"}});

        comp::Admission& a = PatientLibrary().clsAdmission();
        // The key is typed with blanks around it; the admission is found and IDNumber holds it
        // without them.
        QVERIFY(a.OpenAdmission(" 1001 "));
        QVERIFY(a.Found);
        QCOMPARE(a.IDNumber, QString("1001"));
        QCOMPARE(a.HospitalNumber, QString("H1"));
        QCOMPARE(a.AdmissionDate, QDateTime(QDate(2024, 3, 1), QTime(8, 30)));
        QVERIFY(!a.DischargeDate.isValid());  // not discharged
        QCOMPARE(a.Condition, QString("4"));
        QCOMPARE(a.History.AdmittingDiagnosis, QString("PNEUMONIA"));
        QCOMPARE(a.AttendingDoctor1.code, QString("D001"));
        QCOMPARE(a.AttendingDoctor1.CompleteName, QString("DR. JOSE RIZAL"));
        QCOMPARE(a.Account.Number, QString("ACC1"));
        QCOMPARE(a.Account.Company, QString("CEBU PORTLAND CORP"));
        QCOMPARE(a.Patient.LastName, QString("DELA CRUZ"));
        QCOMPARE(a.Patient.MiddleName, QString("SANTOS"));
        QCOMPARE(a.Patient.Sex, QString("F"));
        // Born 20 May 1980 and admitted 1 March 2024: the birthday had not come yet that year, so
        // the age is 43, not 44.
        QCOMPARE(a.Patient.Age, QString("43"));                // not set in the master: years at admission
        QCOMPARE(a.Patient.SSSGSIS, QString("02-0000002-2"));  // the number used for this confinement
        QCOMPARE(a.Patient.Address.HouseStreet, QString("12 OSMENA BLVD"));
        QCOMPARE(a.Patient.Address.ZipCode, QString("6000"));
        QCOMPARE(a.Patient.Address.Province, QString("CEBU CITY, CEBU"));

        // an admission that does not exist leaves nothing of the one before
        QVERIFY(!a.OpenAdmission("9999"));
        // The fields are checked as well as the flag, since a caller may read them without testing
        // the answer. Patient and doctor are filled from other tables and have to be cleared along
        // with the admission.
        QVERIFY(!a.Found);
        QVERIFY(a.IDNumber.isEmpty() && a.Patient.LastName.isEmpty() && a.AttendingDoctor1.code.isEmpty());
        QVERIFY(!a.AdmissionDate.isValid());
        QVERIFY(!a.OpenAdmission(""));
    }

    void visitLoadsAndKeepsApartFromAdmission() {
        fixture::patient("H2", "SY", "PEDRO", "T", "M", QDate(2000, 1, 1), "24", "03-0000003-3");
        fixture::companyAccount("ACC2", "ST. MARY'S SCHOOL");
        fixture::visit("2001B", "H2", QDateTime(QDate(2024, 4, 2), QTime(14, 0)), "ACC2");
        // The admission belongs to the same patient as the visit, so the look-ups below can be
        // told apart by the key alone.
        fixture::admission("1001", "H2", QDateTime(QDate(2024, 1, 1), QTime(0, 0)));

        comp::OutPatientVisit& v = PatientLibrary().clsOutPatient();
        QVERIFY(v.OpenOutPatient("2001B"));
        QCOMPARE(v.IDNumber, QString("2001B"));
        QCOMPARE(v.HospitalNumber, QString("H2"));
        QCOMPARE(v.AdmissionDate, QDateTime(QDate(2024, 4, 2), QTime(14, 0)));
        QCOMPARE(v.Account.Company, QString("ST. MARY'S SCHOOL"));
        QCOMPARE(v.Patient.Age, QString("24"));                // as the master holds it
        QCOMPARE(v.Patient.SSSGSIS, QString("03-0000003-3"));  // the patient's own number
        // an in-patient key is not a visit, and the admission object stays as it was
        QVERIFY(!v.OpenOutPatient("1001"));
        // No admission has been opened in this test so far, and the visit look-up for 1001 must
        // not have opened one on the side.
        QVERIFY(!PatientLibrary().clsAdmission().Found);
        QVERIFY(PatientLibrary().clsAdmission().OpenAdmission("1001"));
        // Opening the admission leaves the visit object as its own failed look-up left it.
        QVERIFY(!PatientLibrary().clsOutPatient().Found);
    }

    void doctorLoadsByCodeAndForgetsTheOneBefore() {
        fixture::doctor("D001", "DR. JOSE RIZAL", "123-456-789", "1100-0000001-1");
        comp::DoctorStore& d = DoctorLibrary();
        // Blanks and small letters in the typed code do not matter for finding the doctor.
        QVERIFY(d.LoadDoctor(" d001 "));
        QCOMPARE(d.LoadedDoctorCode(), QString("D001"));  // as the master spells it
        QCOMPARE(d.LoadedDoctorName(), QString("DR. JOSE RIZAL"));
        QCOMPARE(d.LoadedDoctorTinNumber(), QString("123-456-789"));
        QCOMPARE(d.LoadedDoctorPHICNumber(), QString("1100-0000001-1"));
        // callers that do not test the answer must not get the doctor loaded before
        QVERIFY(!d.LoadDoctor("D999"));
        QVERIFY(d.LoadedDoctorCode().isEmpty() && d.LoadedDoctorName().isEmpty() &&
                d.LoadedDoctorTinNumber().isEmpty());
        // A code of blanks alone counts as no code and finds nobody.
        QVERIFY(!d.LoadDoctor("   "));
    }

    void memberTypesComeInOrdinalOrderWithTheirAddresses() {
        // stored out of order and with a gap: the code, not the row's position, is the type
        fixture::memberType(3, "OWWA", "OFW", "PhilHealth OFW Desk", "Pasig City");
        fixture::memberType(1, "EMPLOYED - PRIVATE", "", "PhilHealth Regional Office VII", "Cebu City");
        fixture::memberType(5, "VOLUNTARY");
        fixture::memberType(2, "EMPLOYED - GOVERNMENT");
        const comp::MemberTypeList types = MedicareTypeLibrary().MemberTypes();
        QCOMPARE(types.Count(), 4);
        QList<int> codes;
        // Item() counts from 1, as positionOf() does, so the loop runs up to and including
        // Count().
        for (int n = 1; n <= types.Count(); ++n) codes << types.Item(n).MemberTypeCode;
        QCOMPARE(codes, QList<int>({1, 2, 3, 5}));
        QCOMPARE(types.Item(1).TypeName, QString("EMPLOYED - PRIVATE"));
        // Code 4 is missing, so type 5 stands at position 4. A caller that used the code as a
        // position would get the wrong type or none.
        QCOMPARE(types.positionOf(5), 4);
        // Position 0 means not in the list. Item(0) and a position past the end both answer with
        // an empty type of code 0, so passing the result on unchecked gives an empty type.
        QCOMPARE(types.positionOf(4), 0);
        QCOMPARE(types.Item(0).MemberTypeCode, 0);
        QCOMPARE(types.Item(9).MemberTypeCode, 0);

        comp::MemberTypeStore& lib = MedicareTypeLibrary();
        QVERIFY(lib.SelectMemberType(" 3 "));
        QCOMPARE(lib.MemberTypeAddress1(), QString("PhilHealth OFW Desk"));
        QCOMPARE(lib.MemberTypeAddress2(), QString("Pasig City"));
        QCOMPARE(lib.MemberTypeName(), QString("OFW"));  // the report word
        QVERIFY(lib.SelectMemberType("1"));
        QCOMPARE(lib.MemberTypeName(), QString("EMPLOYED - PRIVATE"));  // no report word: the name
        // an unknown type leaves no address of the type before on the letter
        QVERIFY(!lib.SelectMemberType("4"));
        QVERIFY(lib.MemberTypeAddress1().isEmpty() && lib.MemberTypeName().isEmpty());
        // A text that is not a number is refused like an unknown type, without an exception.
        QVERIFY(!lib.SelectMemberType("X"));
    }

    void memberTypeRatesOfTheFirstSchedule() {
        for (const auto& [cat, rb, drugs, others] : QList<std::tuple<QString, double, double, double>>{
                 {"O", 300, 2700, 1800}, {"I", 400, 4000, 3200}, {"C", 500, 14000, 14000}, {"D", 700, 22000, 22000}})
            fixture::insert(
                "Medicare.tbMedRates",
                {{"Type", "1"}, {"Category", cat}, {"RoomAndBoard", rb}, {"Drugs", drugs}, {"Others", others}});
        fixture::insert("Medicare.tbMedORFixedRates",
                        {{"Type", "1"}, {"CaseType", "O"}, {"Item", 1}, {"Amount", 1000}});
        fixture::insert("Medicare.tbMedORFixedRates",
                        {{"Type", "1"}, {"CaseType", "C"}, {"Item", 3}, {"Amount", 3000}});
        // This is a second row for item 3 with another case type. Its 9999 must neither replace
        // the 3000 nor add an item to the list.
        fixture::insert("Medicare.tbMedORFixedRates",
                        {{"Type", "1"}, {"CaseType", "X"}, {"Item", 3}, {"Amount", 9999}});

        comp::MemberTypeStore& lib = MedicareTypeLibrary();
        QVERIFY(lib.LoadMemberTypeRates(" 1"));
        // The tables hold whole amounts and Money counts centavos: 300 becomes 30000.
        QCOMPARE(lib.OrdinaryCaseRates().RoomAndBoardRate, Money::fromCentavos(30000));
        QCOMPARE(lib.IntensiveCaseRates().DrugsRate, Money::fromCentavos(400000));
        QCOMPARE(lib.CatastrophicCaseRates().OthersRate, Money::fromCentavos(1400000));
        // The highest item number is 3, so the count is 3 although two items have rates. Keeping
        // the gap lets a case number be used directly as the position.
        QCOMPARE(lib.ORFixedRates().Count(), 3);  // items by case number; the missing case 2 reads 0
        QCOMPARE(lib.ORFixedRates().Item(1), Money::fromCentavos(100000));
        QCOMPARE(lib.ORFixedRates().Item(2), Money());
        QCOMPARE(lib.ORFixedRates().Item(3), Money::fromCentavos(300000));  // one amount per item
        // A type without rates must also clear the ones loaded for type 1, or a claim could be
        // computed with another type's amounts.
        QVERIFY(!lib.LoadMemberTypeRates("7"));
        QCOMPARE(lib.OrdinaryCaseRates().RoomAndBoardRate, Money());
        QCOMPARE(lib.ORFixedRates().Count(), 0);
    }

    void zipCodesGiveTheirPlaceNames() {
        comp::ZipCodeStore& z = ZipCodeLibrary();
        QVERIFY(z.LoadZipCode(" 6000 "));
        QCOMPARE(z.ZipPlaceName(), QString("CEBU CITY, CEBU"));
        QVERIFY(z.LoadZipCode("6014"));
        // With no province stored, the name must end after the town, without a trailing comma.
        QCOMPARE(z.ZipPlaceName(), QString("MANDAUE CITY"));
        QVERIFY(!z.LoadZipCode("9999"));
        QVERIFY(z.ZipPlaceName().isEmpty());
        QVERIFY(!z.LoadZipCode(""));
    }

    void icdCodeLookUpAndSearch() {
        fixture::insert("Build_File.tbIcdDiagMain", {{"Code", "A01.0"}, {"Description", "TYPHOID FEVER"}});
        fixture::insert("Build_File.tbIcdDiagMain",
                        {{"Code", "K50.9"}, {"Description", "CROHN'S DISEASE, UNSPECIFIED"}});
        comp::IcdSearch& icd = ICDSearch();
        db::Connection& c = db::shared();
        QVERIFY(icd.ValidateICDCode("a01.0 ", "Diagnosis", c));  // as typed: capitals, blanks kept
        QCOMPARE(icd.clsICD().ICDCode, QString("A01.0"));
        QCOMPARE(icd.clsICD().Description, QString("TYPHOID FEVER"));
        // The miss empties the record, so the A01.0 found before cannot be taken for Z99.9.
        QVERIFY(!icd.ValidateICDCode("Z99.9", "Diagnosis", c));
        QVERIFY(icd.clsICD().ICDCode.isEmpty());
        // A01.0 exists, but as a diagnosis; asked for as a procedure it is not valid.
        QVERIFY(!icd.ValidateICDCode("A01.0", "Procedure", c));

        // the empty code is the search: the clerk picks a row
        ui::screens().script("frmICDSearch", [](QWidget* w) {
            auto* win = static_cast<comp::SearchWindow*>(w);
            // The text is in small letters and has an apostrophe: the search must ignore case and
            // must not let the quote break its query.
            QTest::keyClicks(searchwin::box(win), "crohn's");
            // Rows() counts the heading row too, so 2 means one match, and row 1 is the first that
            // can be picked.
            QCOMPARE(searchwin::list(win)->Rows(), 2);
            searchwin::list(win)->setRow(1);
            QTest::mouseClick(searchwin::select(win), Qt::LeftButton);
        });
        QVERIFY(icd.ValidateICDCode("", "Diagnosis", c));
        QCOMPARE(icd.clsICD().ICDCode, QString("K50.9"));
        QCOMPARE(icd.clsICD().Description, QString("CROHN'S DISEASE, UNSPECIFIED"));
        ui::screens().script("frmICDSearch",
                             [](QWidget* w) { QTest::mouseClick(searchwin::cancel(w), Qt::LeftButton); });
        // Cancelling the window answers false, the same as a code that was not found.
        QVERIFY(!icd.ValidateICDCode("", "Diagnosis", c));
    }

    void companyAccountListing() {
        fixture::companyAccount("ACC-001", "CEBU PORTLAND CORP");
        comp::CodeSearch& cs = CodeSearch();
        // The first argument picks the listing, and 3 is the company accounts. As with the other
        // look-ups, blanks and small letters in the key are accepted.
        QVERIFY(cs.SearchListing(3, " acc-001 "));
        QCOMPARE(cs.CompanyRecord().AccountNumber, QString("ACC-001"));
        QCOMPARE(cs.CompanyRecord().CompanyName, QString("CEBU PORTLAND CORP"));
        QVERIFY(!cs.SearchListing(3, "ACC-999"));
        QVERIFY(cs.CompanyRecord().AccountNumber.isEmpty());
        QVERIFY(!cs.SearchListing(2, "ACC-001"));  // no such listing
        ui::screens().script("frmCodeSearch", [](QWidget* w) {
            auto* win = static_cast<comp::SearchWindow*>(w);
            QTest::keyClicks(searchwin::box(win), "CEBU");
            // This takes the keyboard way through the window: Down goes from the search box to the
            // list, and Return there picks the row without the select button.
            QTest::keyClick(searchwin::box(win), Qt::Key_Down);
            QTest::keyClick(searchwin::list(win), Qt::Key_Return);
        });
        QVERIFY(cs.SearchListing(3, ""));
        QCOMPARE(cs.CompanyRecord().CompanyName, QString("CEBU PORTLAND CORP"));
    }

    void rvsSearchGivesCodeAndOlderUnits() {
        // Keys that begin with an underscore are headings of the tree; the two procedures hang
        // under "_10". The heading is stored so that the count below can show it is left out of
        // the list.
        fixture::insert("Medicare.tbMedRVS",
                        {{"Node_Key", "_10"}, {"Parent_Key", "_0"}, {"Description", "INTEGUMENTARY"}});
        fixture::insert("Medicare.tbMedRVS", {{"Node_Key", "10060"},
                                              {"Parent_Key", "_10"},
                                              {"Description", "INCISION AND DRAINAGE"},
                                              {"Unit", 15},
                                              {"NewUnit", 20}});
        fixture::insert(
            "Medicare.tbMedRVS",
            {{"Node_Key", "10080"}, {"Parent_Key", "_10"}, {"Description", "PILONIDAL CYST"}, {"NewUnit", 30}});
        // Starting at -1 makes the count check fail if the window was never shown.
        int listed = -1;
        ui::screens().script("frmRVSLookup", [&listed](QWidget* w) {
            auto* win = static_cast<comp::SearchWindow*>(w);
            // The rows are counted before typing, because the typed text narrows the list. The
            // heading row is taken off: 3 rows give 2 codes.
            listed = searchwin::list(win)->Rows() - 1;  // codes only, no classification
            QTest::keyClicks(searchwin::box(win), "10060");
            searchwin::list(win)->setRow(1);
            win->selectCurrent();
        });
        RVSLibrary().SearchRVS();
        QCOMPARE(listed, 2);
        QCOMPARE(RVSLibrary().SelectedRVSCode(), QString("10060"));
        // Code 10060 has both Unit 15 and NewUnit 20, and the older 15 is the one given.
        QCOMPARE(RVSLibrary().SelectedRVSPoints(), 15.0);
        ui::screens().script("frmRVSLookup", [](QWidget* w) {
            auto* win = static_cast<comp::SearchWindow*>(w);
            QTest::keyClicks(searchwin::box(win), "10080");
            // No row is set here, so choosing right after typing must take the match by itself.
            win->selectCurrent();
        });
        RVSLibrary().SearchRVS();
        QCOMPARE(RVSLibrary().SelectedRVSPoints(), 30.0);  // no older units: the new ones
        ui::screens().script("frmRVSLookup", [](QWidget* w) { w->close(); });
        RVSLibrary().SearchRVS();
        // Closing the window without a choice clears the code and points of the search before, so
        // a caller cannot use 10080 by mistake.
        QVERIFY(RVSLibrary().SelectedRVSCode().isEmpty());
        QCOMPARE(RVSLibrary().SelectedRVSPoints(), 0.0);
    }

    void chargeItemClassification() {
        // Stores one charge item; extra adds or replaces columns, and an item given none has no
        // coverage or type set, as XR01 below.
        auto item = [](const QString& centre, const QString& id, const QString& desc, const QVariantMap& extra = {}) {
            QVariantMap row{{"Centre", centre}, {"ItemID", id}, {"Description", desc}};
            for (auto it = extra.begin(); it != extra.end(); ++it) row[it.key()] = it.value();
            fixture::insert("Build_File.tbcoMedicareItem", row);
        };
        item("Laboratory", "LB01", "CBC", {{"Coverage", "M"}, {"MedicareType", "3"}, {"Category", "A"}});
        item("Laboratory", "LB02", "URINALYSIS", {{"Coverage", "N"}});
        item("Xray", "XR01", "CHEST PA");
        // An empty text lists all items of the centre: LB01 and LB02, but not XR01, which belongs
        // to another centre.
        const db::Recordset rs = BuildFilesLibrary().Laboratory().SearchItems("");
        QCOMPARE(rs.columns(),
                 QStringList({"Code", "Description", "M", "NM", "RB", "PH", "OT", "OR", "A", "B", "C", "D"}));
        QCOMPARE(rs.rowCount(), 2);
        QStringList cbc;
        for (int col = 0; col < 12; ++col) cbc << db::Recordset::toText(rs.at(0, col));
        // LB01 has coverage M, type 3 and category A. That puts an X under M, under OT as the
        // third of the four type columns RB, PH, OT and OR, and under A; the other columns stay
        // empty.
        QCOMPARE(cbc, QStringList({"LB01", "CBC", "X", "", "", "", "X", "", "X", "", "", ""}));
        QCOMPARE(db::Recordset::toText(rs.at(1, "NM")), QString("X"));
        QCOMPARE(BuildFilesLibrary().Laboratory().SearchItems("uri").rowCount(), 1);

        comp::RevenueCentre& lab = BuildFilesLibrary().Laboratory();
        lab.SaveMedicareType("LB02", "1");
        // One method takes both kinds of code: a digit goes to MedicareType, a letter to Category
        // in capitals. The second call must leave the type 1 of the first, and either call turns
        // the item's coverage from N to M.
        lab.SaveMedicareType("LB02", "c");
        const QString sql = "SELECT Coverage, MedicareType, Category FROM Build_File.tbcoMedicareItem WHERE ItemID = ?";
        QCOMPARE(db::lookupText(sql, {"LB02"}, "Coverage"), QString("M"));
        QCOMPARE(db::lookupText(sql, {"LB02"}, "MedicareType"), QString("1"));
        QCOMPARE(db::lookupText(sql, {"LB02"}, "Category"), QString("C"));
        // another centre's item is not touched; an empty code only marks the item
        lab.SaveMedicareType("XR01", "2");
        QVERIFY(db::lookupText(sql, {"XR01"}, "Coverage").isEmpty());
        BuildFilesLibrary().Xray().SaveMedicareType("XR01", "");
        QCOMPARE(db::lookupText(sql, {"XR01"}, "Coverage"), QString("M"));
        QVERIFY(db::lookupText(sql, {"XR01"}, "MedicareType").isEmpty());
        // Z is neither a type nor a category, and it is refused with an exception instead of being
        // stored.
        QVERIFY_THROWS_EXCEPTION(db::DbError, lab.SaveMedicareType("LB01", "Z"));
    }

    void olderDatabaseUpgradesWithItsRows() {
        // A connection of its own is used, since the shared database already has the full schema
        // and could not show an upgrade.
        auto c = db::Connection::open({db::Engine::SQLite, {}, {}});
        const QList<db::UpgradeStep> steps = database::upgradeSteps();
        // Running the first step alone makes the database as it was before the later steps; the
        // two rows are then stored in that older form.
        db::schema::upgrade(*c, {steps.first()});
        c->execute("INSERT INTO Medicare.tbMedType (Code, Name) VALUES (1, 'EMPLOYED')");
        c->execute("INSERT INTO Patient_Data.tbPatient (IDNum, HospNum) VALUES ('1001', 'H1')");
        // The full list is passed again, first step included, and the result above 0 shows that
        // steps were still applied. The rows must come through that.
        QVERIFY(db::schema::upgrade(*c, steps) > 0);
        // The two tables are read without a join condition. With one row in each the result is
        // exactly one row, so a lost or doubled row on either side changes the count.
        const db::Recordset rs = c->query(
            "SELECT t.Name, t.Address1, p.HospNum, p.ConditionCode FROM Medicare.tbMedType t, "
            "Patient_Data.tbPatient p");
        QCOMPARE(rs.rowCount(), 1);
        QCOMPARE(rs.text("Name"), QString("EMPLOYED"));
        QVERIFY(rs.isNull("Address1") && rs.isNull("ConditionCode"));
        QCOMPARE(rs.text("HospNum"), QString("H1"));
    }

    void demoRowsLoad() {
        db::Connection& c = db::shared();
        // init() has already stored 6000; it is removed so that the 6000 found below can come only
        // from the script.
        c.execute("DELETE FROM Build_File.tbcoZipCode");
        db::schema::runScript(c, db::schema::resourceText(":/seed/components.sql"), "demo rows");
        const comp::MemberTypeList types = MedicareTypeLibrary().MemberTypes();
        QCOMPARE(types.Count(), 5);
        // The list is in code order, so code 5 at position 5 of 5 shows that the demo types have
        // no gap.
        QCOMPARE(types.Item(5).MemberTypeCode, 5);
        QVERIFY(MedicareTypeLibrary().SelectMemberType("3"));
        QVERIFY(!MedicareTypeLibrary().MemberTypeAddress1().isEmpty());
        QVERIFY(ZipCodeLibrary().LoadZipCode("6000"));
        QVERIFY(DoctorLibrary().LoadDoctor("DR003"));
        // The apostrophe in the name shows that quoted text in the script is stored whole.
        QCOMPARE(DoctorLibrary().LoadedDoctorName(), QString("DR. RAMON O'CAMPO"));
        QVERIFY(ICDSearch().ValidateICDCode("K50.9", "Diagnosis", c));
        QVERIFY(CodeSearch().SearchListing(3, "ACC-002"));
        QCOMPARE(BuildFilesLibrary().DrugsSupplies().SearchItems("").rowCount(), 3);
    }
};

PHIC_TEST(tst_ComponentLibraries)
#include "tst_ComponentLibraries.moc"
