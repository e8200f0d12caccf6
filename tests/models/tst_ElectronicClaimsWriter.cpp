// The electronic claims file's writer: rows in, the file's text out.
#include "DbError.h"
#include "ElectronicClaimsData.h"
#include "ElectronicClaimsWriter.h"
#include "TestMain.h"

#include <QTest>
#include <QXmlStreamReader>
#include <algorithm>

namespace {

// The writer's own list of columns is used, so a column added there reaches these rows by itself,
// as a missing value.
const QStringList& kColumns = database::eclaims::claimColumns();

/// One claim row: every column missing but those given.
db::Recordset claims(const QList<QVariantMap>& rows) {
    db::Recordset rs(kColumns);
    for (const QVariantMap& values : rows) {
        QVariantList row;
        // A column not named in the map gets an invalid QVariant. A name in the map that is no
        // column is silently ignored, so a misspelled one shows up only as an empty attribute in
        // the text.
        for (const QString& c : kColumns) row << values.value(c);
        rs.appendRow(row);
    }
    return rs;
}

/// The lists of every claim: by kind, the columns and rows given (none when absent).
struct Lists {
    // The kinds used in these tests are 1 for diagnosis codes, 2 for procedures, 3 for doctors, 4
    // for case rates and 6 for drugs.
    QMap<int, db::Recordset> byKind;
    QList<int> asked;
    eclaims::ListSource source() {
        // The function captures this object by pointer, so the Lists must outlive the write that
        // uses it. The claim's key is ignored: every claim would get the same lists.
        return [this](const QString&, int kind) {
            asked << kind;
            // A kind that was not filled gives a default recordset, without rows and without
            // columns. The writer must therefore not look up a column before it knows there is a
            // row.
            return byKind.value(kind);
        };
    }
};

db::Recordset rows(const QString& columns, const QList<QVariantList>& values) {
    // The names are split at the commas and not trimmed, so a space after a comma would become
    // part of the column's name.
    db::Recordset rs(columns.split(','));
    for (const QVariantList& v : values) rs.appendRow(v);
    return rs;
}

// Writes a single claim. The three settings are, in order, the mailing address, the address of the
// document and the password, as the attributes in the smallest claim show.
QString written(const QVariantMap& claim, Lists& lists, eclaims::Variant v = eclaims::Variant::Selection) {
    return eclaims::write(claims({claim}), lists.source(), {"ADDR", "URL", "PW"}, v);
}

}  // namespace

class tst_ElectronicClaimsWriter : public QObject {
    Q_OBJECT

private slots:
    // A claim with nothing but its key: every element the file always carries, in order, CR LF after each.
    void theSmallestClaim() {
        Lists lists;
        const QString text =
            written({{"PxID", "1"}, {"ClaimNumber", "1"}, {"XMLNum", "9"}, {"TotalClaims", "5"}}, lists);
        // The comparison is exact to the character. The uneven spacing, such as the blanks around
        // the equals sign in three member attributes and the one in the SPECIAL tag, is part of
        // the expected text, and tidying it here would break the test.
        const QString expected = QStringLiteral(
            "<eCLAIMS pUserName='' pUserPassword='PW' pHospitalCode='' pHospitalEmail=''>\r\n"
            "<eTRANSMITTAL pHospitalTransmittalNo='9' pTotalClaims='5'>\r\n"
            "<CLAIM pClaimNumber='1' pTrackingNumber='' pPhilhealthClaimType='' pPatientType='' pIsEmergency=''>\r\n"
            "<CF1 pMemberPIN='' pMemberLastName='' pMemberFirstName = '' pMemberSuffix = '' pMemberMiddleName = '' "
            "pMemberBirthDate='' "
            "pMemberShipType='' pMailingAddress='ADDR' pZipCode='' pMemberSex='' pLandlineNo='' pMobileNo='' "
            "pEmailAddress='' "
            "pPatientIs='' pPatientPIN='' pPatientLastName='' pPatientFirstName='' pPatientSuffix='' "
            "pPatientMiddleName='' "
            "pPatientBirthDate='' pPatientSex='' pPEN='' pEmployerName='' />\r\n"
            "<CF2 pPatientReferred='' pReferredIHCPAccreCode='' pAdmissionDate='' pAdmissionTime='' pDischargeDate='' "
            "pDischargeTime='' "
            "pDisposition='' pExpiredDate='' pExpiredTime='' pReferralIHCPAccreCode='' pReferralReasons='' "
            "pAccommodationType=''>\r\n"
            "<DIAGNOSIS pAdmissionDiagnosis=''>\r\n"
            "<DISCHARGE pDischargeDiagnosis=''>\r\n"
            "</DISCHARGE>\r\n"
            "</DIAGNOSIS>\r\n"
            "<SPECIAL >\r\n<PROCEDURES>\r\n</PROCEDURES>\r\n</SPECIAL>\r\n"
            "<CONSUMPTION pEnoughBenefits='N'>\r\n"
            "<HCIFEES pTotalActualCharges='' pDiscount='' pPhilhealthBenefit='' pTotalAmount='' pMemberPatient='' "
            "pHMO='' pOthers=''/>\r\n"
            "<PROFFEES pTotalActualCharges='' pDiscount='' pPhilhealthBenefit='' pTotalAmount='' pMemberPatient='' "
            "pHMO='' pOthers=''/>\r\n"
            "<PURCHASES pDrugsMedicinesSupplies='' pDMSTotalAmount='' pExaminations='' pExamTotalAmount=''/>\r\n"
            "</CONSUMPTION>\r\n"
            "</CF2>\r\n"
            "<ALLCASERATE>\r\n</ALLCASERATE>\r\n<CF3 />\r\n<PARTICULARS>\r\n</PARTICULARS>\r\n"
            "<DOCUMENTS>\r\n<DOCUMENT pDocumentType='SOA' pDocumentURL='URL'/>\r\n</DOCUMENTS>\r\n"
            "</CLAIM>\r\n"
            "</eTRANSMITTAL>\r\n"
            "</eCLAIMS>\r\n");
        QCOMPARE(text, expected);
        // The lists are asked for once each and in this order, even when the claim has nothing to
        // show for them. Kind 5 is not asked for.
        QCOMPARE(lists.asked, QList<int>({1, 2, 3, 4, 6}));
    }

    // A result with all the columns but no row is refused with an exception of its own, so a
    // caller never gets an envelope without a claim in it.
    void noClaimRowWritesNothing() {
        Lists lists;
        QVERIFY_THROWS_EXCEPTION(eclaims::NoClaimsError, eclaims::write(claims({}), lists.source(), {}));
    }

    // One cell reader serves results of other columns (each claim's lists may come in their own
    // order): a name is found again where the columns differ, also when a result of the same address
    // follows a freed one, and an unknown column or row is refused as the recordset refuses it.
    void aCellReaderFollowsTheColumns() {
        // One reader is used for all the reads below, because what it remembers from one result is
        // just what could go wrong with the next.
        database::eclaims::CellReader cells;
        const db::Recordset ab = rows("A,B", {{"a1", "b1"}}), ba = rows("b,a", {{"b2", "a2"}});
        // B is the second column of the first result and the first of the other. Going back and
        // forth between them would return a2 if the remembered position were used without a check.
        // The other result's names are in small letters, so names are also found regardless of
        // case.
        QCOMPARE(cells.at(ab, 0, "B").toString(), QString("b1"));
        QCOMPARE(cells.at(ba, 0, "B").toString(), QString("b2"));
        QCOMPARE(cells.at(ab, 0, "B").toString(), QString("b1"));
        // The temporary copy is destroyed at the end of this statement, so a later result may be
        // created at the address it had.
        QCOMPARE(cells.at(db::Recordset(ab), 0, "A").toString(), QString("a1"));
        // Both turns of the loop may place their list at the same address, with the columns
        // swapped. Y is at position 1 in the first turn and 0 in the second; a reader that trusted
        // the address alone would return "second" twice.
        for (const char* order : {"X,Y", "Y,X"}) {
            const db::Recordset list = rows(order, {{"first", "second"}});
            QCOMPARE(cells.at(list, 0, "Y").toString(), QString(order[0] == 'Y' ? "first" : "second"));
        }
        // Neither an unknown column nor a row past the end gives an empty value; both throw. The
        // result has one row, so row 1 is already outside.
        QVERIFY_THROWS_EXCEPTION(db::DbError, cells.at(ab, 0, "C"));
        QVERIFY_THROWS_EXCEPTION(db::DbError, cells.at(ab, 1, "A"));
    }

    // Values are escaped as XML needs, so that the file reads back to the same text: every character
    // beyond ASCII is a character reference, so the bytes are ASCII and a standard reader, which takes
    // a file without a declaration for UTF-8, reads them as they are; characters XML does not allow
    // are left out.
    void valuesAreEscaped_data() {
        QTest::addColumn<QString>("value");
        QTest::addColumn<QString>("escaped");
        QTest::addColumn<QString>("readBack");
        // The apostrophe must be escaped because the writer puts attribute values between
        // apostrophes. Tab, carriage return and line feed are written as references because an XML
        // reader turns the plain characters in an attribute into blanks.
        QTest::newRow("markup and a line end") << "O'BRIEN & <SONS> \"X\"\tA\r\nB"
                                               << "O&apos;BRIEN &amp; &lt;SONS&gt; &quot;X&quot;&#9;A&#13;&#10;B"
                                               << "O'BRIEN & <SONS> \"X\"\tA\r\nB";
        // The number in a reference is the character's code point: Ñ is U+00D1, which is 209, and
        // Ó is U+00D3, which is 211.
        QTest::newRow("Latin-1 letters") << QString::fromUtf8("NIÑA MUÑOZ-GÓMEZ") << "NI&#209;A MU&#209;OZ-G&#211;MEZ"
                                         << QString::fromUtf8("NIÑA MUÑOZ-GÓMEZ");
        // The emoji takes two UTF-16 units in a QString but must become a single reference, 128512
        // for U+1F600. Writing each unit on its own would give two numbers XML does not allow.
        QTest::newRow("beyond Latin-1") << QString::fromUtf8("Ő 😀") << "&#336; &#128512;" << QString::fromUtf8("Ő 😀");
        // The literal is cut after each hexadecimal escape, since the following B or C would
        // otherwise be read as a further digit of it. U+007F is allowed in XML and is therefore
        // kept as a reference, while the other four are dropped.
        QTest::newRow("controls and non-characters left out") << QString::fromUtf8(
                                                                     "A\x01"
                                                                     "B\x1F"
                                                                     "C") +
                                                                     QChar(0xFFFE) + "D" + QChar(0xFFFF) + QChar(0x7F)
                                                              << "ABCD&#127;" << QStringLiteral("ABCD") + QChar(0x7F);
        // The first half is followed by Y and the second half stands alone at the end, so neither
        // has its partner. Both are dropped, and the text around them stays.
        QTest::newRow("half of a surrogate pair left out")
            << QStringLiteral("X") + QChar(0xD83D) + "Y" + QChar(0xDE00) << "XY"
            << "XY";
        QTest::newRow("nothing to escape") << "SANTOS"
                                           << "SANTOS"
                                           << "SANTOS";
    }
    void valuesAreEscaped() {
        QFETCH(QString, value);
        QFETCH(QString, escaped);
        QFETCH(QString, readBack);
        // The escaping is checked alone first; the rest of the test then checks that the writer
        // applies it wherever the value ends up.
        QCOMPARE(eclaims::escape(value), escaped);
        Lists lists;
        lists.byKind[3] =
            rows("DoctorAccreCode,Doctorlastname,DoctorFirstName,DoctorMiddleName,WithCoPay,DoctorCoPay,DoctorSignDate",
                 {{"A1", value, "JOSE", "", "N", "0", ""}});
        // The value goes into five attributes: the patient's last name, the employer, the mailing
        // address, the password and, through the list above, the doctor's last name.
        const QString text =
            eclaims::write(claims({{{"PxID", "1"}, {"PatientLastName", value}, {"EmployerName", value}}}),
                           lists.source(), {value, "URL", value});
        const QByteArray bytes = eclaims::encode(text);
        // The cast is needed because char may be signed: a byte such as 0xD1 would then be
        // negative and pass the comparison.
        QVERIFY(std::all_of(bytes.cbegin(), bytes.cend(), [](char b) { return uchar(b) < 0x80; }));
        // the raw bytes, as any XML reader is given a file
        QXmlStreamReader xml(bytes);
        QStringList values;
        // The loop also ends at the first XML error, so the check of hasError() afterwards is what
        // tells a complete read from a broken one.
        while (!xml.atEnd()) {
            if (xml.readNext() != QXmlStreamReader::StartElement) continue;
            const auto a = xml.attributes();
            if (xml.name() == QLatin1String("eCLAIMS")) values << a.value("pUserPassword").toString();
            if (xml.name() == QLatin1String("CF1"))
                values << a.value("pPatientLastName").toString() << a.value("pEmployerName").toString()
                       << a.value("pMailingAddress").toString();
            if (xml.name() == QLatin1String("PROFESSIONALS")) values << a.value("pDoctorLastName").toString();
        }
        QVERIFY2(!xml.hasError(), qPrintable(xml.errorString()));
        // Five equal strings are expected, so the order in which the elements come does not
        // matter, but an element left out makes the list too short.
        QCOMPARE(values, QStringList(5, readBack));
    }

    void nameSuffixes_data() {
        QTest::addColumn<QString>("first");
        QTest::addColumn<QString>("last");
        QTest::addColumn<QString>("suffix");
        // "III" also contains "II", so the longer suffix has to be tried first or this name would
        // get the wrong one.
        QTest::newRow("III before II") << "JUAN III"
                                       << ""
                                       << "III";
        // The first name has no suffix here, so the one in the last name is used.
        QTest::newRow("from the last name") << "JUAN"
                                            << "SANTOS JR"
                                            << "JR";
        // The search respects letter case, so "jr" is left alone.
        QTest::newRow("small letters are no suffix") << "juan jr"
                                                     << ""
                                                     << "";
        // The search is not bound to whole words: SR is found inside SRI.
        QTest::newRow("anywhere in the name") << "MARIA SRI"
                                              << ""
                                              << "SR";
        QTest::newRow("none") << "ANA"
                              << "CRUZ"
                              << "";
    }
    void nameSuffixes() {
        QFETCH(QString, first);
        QFETCH(QString, last);
        QFETCH(QString, suffix);
        Lists lists;
        lists.byKind[3] =
            rows("DoctorAccreCode,Doctorlastname,DoctorFirstName,DoctorMiddleName,WithCoPay,DoctorCoPay,DoctorSignDate",
                 {{"A1", last, first, "", "N", "0", ""}});
        // The patient's name is the same in every row and has its own suffix, which shows that the
        // patient's suffix is worked out apart from the member's.
        const QString text = written(
            {{"PxID", "1"}, {"MemberFirstName", first}, {"MemberLastName", last}, {"PatientFirstName", "PEDRO JR"}},
            lists);
        // The suffix is copied and not moved: the first name is still written in full, as in 'JUAN
        // III' followed by the suffix 'III'.
        QVERIFY(text.contains("pMemberFirstName = '" + first + "' pMemberSuffix = '" + suffix + "' pMemberMiddleName"));
        QVERIFY(text.contains("pPatientSuffix='JR'"));
        // The doctor from list 3 has the same names as the member, so the same rule is checked for
        // both.
        QVERIFY(text.contains("pDoctorLastName='" + last + "' pDoctorFirstName='" + first +
                              "' pDoctorMiddleName='' pDoctorSuffix='" + suffix + "'"));
    }

    void caseRates_data() {
        QTest::addColumn<QList<QVariantList>>("rates");
        QTest::addColumn<QStringList>("lines");
        const QString one = "<CASERATE pCaseRateCode='C1' pICDCode='J18.9' pRVSCode='' pCaseRateAmount='15000.00' />";
        const QString two = "<CASERATE pCaseRateCode='C2' pICDCode='' pRVSCode='47562' pCaseRateAmount='31000.00' />";
        // Both rates of a claim come from one row, in columns ending in 1 and 2. Each becomes a
        // line of its own, one here with a diagnosis code and the other with a procedure code.
        QTest::newRow("two coded") << QList<QVariantList>{{"C1", "J18.9", "", "15000.00", "C2", "", "47562",
                                                           "31000.00"}}
                                   << QStringList{one, two};
        // The second rate needs a diagnosis or procedure code to be written; its case rate code
        // and amount are not enough. An empty string and a null both count as no code.
        QTest::newRow("second without a code")
            << QList<QVariantList>{{"C1", "J18.9", "", "15000.00", "C2", "", QVariant(), "31000.00"}}
            << QStringList{one};
        // The first rate is written even with both codes empty, and the second is then left out
        // although it has the procedure code 47562.
        QTest::newRow("first without a code")
            << QList<QVariantList>{{"C1", "", QVariant(), "15000.00", "C2", "", "47562", "31000.00"}}
            << QStringList{"<CASERATE pCaseRateCode='C1' pICDCode='' pRVSCode='' pCaseRateAmount='15000.00' />"};
        // The first row has no second rate, and the second row does not fill the gap: neither its
        // C2 nor its C3 appears.
        QTest::newRow("only the first row counts")
            << QList<QVariantList>{{"C1", "J18.9", "", "15000.00", "", "", "", ""},
                                   {"C2", "", "47562", "31000.00", "C3", "A00", "", "1"}}
            << QStringList{one};
        QTest::newRow("none") << QList<QVariantList>{} << QStringList{};
    }
    void caseRates() {
        QFETCH(QList<QVariantList>, rates);
        QFETCH(QStringList, lines);
        Lists lists;
        lists.byKind[4] = rows(
            "ACRCaseRateCode1,ACRICDCode1,ACRRVSCode1,ACRCaseRateAmount1,ACRCaseRateCode2,ACRICDCode2,ACRRVSCode2,"
            "ACRCaseRateAmount2",
            rates);
        const QString text = written({{"PxID", "1"}}, lists);
        // Cuts out what stands between the opening line and the closing tag, so that a line too
        // many fails the comparison as well as one too few.
        const QString block = text.section("<ALLCASERATE>\r\n", 1).section("</ALLCASERATE>", 0, 0);
        // Joining puts line ends only between the lines, so the last one is added by hand. Without
        // rates nothing at all may stand in the block, not even a line end.
        QCOMPARE(block, lines.isEmpty() ? QString() : lines.join("\r\n") + "\r\n");
    }

    void consumption_data() {
        QTest::addColumn<QVariant>("hci");
        QTest::addColumn<QVariant>("pf");
        QTest::addColumn<QVariant>("discount");
        QTest::addColumn<QString>("expected");
        // With Y in both columns the attribute becomes N and the fees are written out. The total
        // is what remains of the charges: 900 - 100 - 550 = 250.
        QTest::newRow("Y is not enough")
            << QVariant("Y") << QVariant("Y") << QVariant("100")
            << "<CONSUMPTION pEnoughBenefits='N'>\r\n<HCIFEES pTotalActualCharges='900' pDiscount='100' "
               "pPhilhealthBenefit='550' pTotalAmount='250' ";
        // In this case the three totals of the claim are written in a BENEFITS element, and the
        // block closes without the fee elements.
        QTest::newRow("ABC of the fees")
            << QVariant("N") << QVariant("ABC") << QVariant("100")
            << "<CONSUMPTION pEnoughBenefits='Y'>\r\n<BENEFITS pTotalHCIFees='1' pTotalProfFees='2' "
               "pGrandTotal='3' />\r\n</CONSUMPTION>";
        // A missing discount is not taken as zero: the total stays empty and is not given as 900 -
        // 550 = 350.
        QTest::newRow("a missing discount")
            << QVariant() << QVariant() << QVariant() << "pDiscount='' pPhilhealthBenefit='550' pTotalAmount='' ";
        // Text that is no number has the same effect on the total as a missing discount.
        QTest::newRow("a discount that is not a number")
            << QVariant() << QVariant() << QVariant("n/a") << "pTotalAmount='' ";
        // 900 - 37.50 - 550 = 312.5, and the total is written without a trailing zero.
        QTest::newRow("decimals") << QVariant() << QVariant() << QVariant("37.50") << "pTotalAmount='312.5' ";
    }
    void consumption() {
        QFETCH(QVariant, hci);
        QFETCH(QVariant, pf);
        QFETCH(QVariant, discount);
        QFETCH(QString, expected);
        Lists lists;
        const QString text = written({{"PxID", "1"},
                                      {"EnoughBenefitsHCI", hci},
                                      {"EnoughBenefitsPF", pf},
                                      {"TotalHCIFees", "1"},
                                      {"TotalProfFees", "2"},
                                      {"GrandTotal", "3"},
                                      {"HCITotalActualCharges", "900"},
                                      {"HCIDiscount", discount},
                                      {"HCIPhilhealthBenefit", "550"}},
                                     lists);
        QVERIFY2(text.contains(expected), qPrintable(text));
    }

    // Codes, sessions and packages: rows without a code are skipped, the second discharge has no codes,
    // a package is written when its date or type is there; the second writer writes newborn care twice.
    void diagnosesAndPackages() {
        Lists lists;
        // The empty string and the null are both skipped, so only A01 and B02 are written, in the
        // order of the rows.
        lists.byKind[1] = rows("ICDCode", {{"A01"}, {""}, {QVariant()}, {"B02"}});
        // The first row names a related procedure but has no RVSCode, and that alone keeps it out
        // of the file.
        lists.byKind[2] = rows("RVSCode,RelatedProcedure,ProcedureDate,Laterality",
                               {{"", "X", "", ""}, {"47562", "CHOLE", "02-22-2014", "N"}});
        lists.byKind[6] = rows("PurchaseDate,DrugCode,PNDFCode,GenericName,BrandName,Preparation,DRGQuantity",
                               {{"03-01-2014", "PARA", QVariant(), "", "", "", "10"}});
        // The date 1/1/1900 plays two parts. In Day0ARV it counts as no date and brings no
        // package, whereas MCPCheckUpDate2 is written as it stands, because the first check-up
        // date already calls for that element.
        const QVariantMap claim{{"PxID", "1"},
                                {"FirstDischargeDiagnosis", "PNEUMONIA"},
                                {"SecondDischargeDiagnosis", "ANEMIA"},
                                {"CHEMOSessionDate", "03/01/2014"},
                                {"MCPCheckUpDate1", "01-02-2014"},
                                {"MCPCheckUpDate2", "1/1/1900"},
                                {"Day0ARV", "1/1/1900"},
                                {"TBType", "I"},
                                {"CataractPreAuth", "PA-1"}};
        const QString text = written(claim, lists);
        // The codes belong to the first discharge only. The second is written with its diagnosis
        // and nothing inside, within the same DIAGNOSIS element.
        QVERIFY(text.contains(
            "<DISCHARGE pDischargeDiagnosis='PNEUMONIA'>\r\n<ICDCODE pICDCode='A01'/>\r\n<ICDCODE pICDCode='B02'/>\r\n"
            "<RVSCODES pRelatedProcedure='CHOLE' pRVSCode='47562' pProcedureDate='02-22-2014' pLaterality='N' />\r\n"
            "</DISCHARGE>\r\n<DISCHARGE pDischargeDiagnosis='ANEMIA'>\r\n</DISCHARGE>\r\n</DIAGNOSIS>\r\n"));
        // The match runs from the procedures to the end of SPECIAL without a gap, so it also
        // proves that no other package was written in between. The type alone is enough for the
        // TBDots element, whose card number stays empty.
        QVERIFY(text.contains(
            "<PROCEDURES>\r\n<CHEMOTHERAPY>\r\n<SESSIONS "
            "pSessionDate='03/01/2014'/>\r\n</CHEMOTHERAPY>\r\n</PROCEDURES>\r\n"
            "<MCP pCheckUpDate1='01-02-2014' pCheckUpDate2='1/1/1900' pCheckUpDate3='' pCheckUpDate4=''/>\r\n"
            "<TBDots pTBType='I' pNTPCardNo=''/>\r\n</SPECIAL>\r\n"));
        // The cataract approval is written inside ALLCASERATE, after the place of the case rates,
        // and does not need a rate to be there.
        QVERIFY(text.contains("<CATARACT pCataractPreAuth='PA-1' />\r\n</ALLCASERATE>"));
        QVERIFY(
            text.contains("<PARTICULARS>\r\n<DRGMED pPurchaseDate='03-01-2014' pDrugCode='PARA' pPNDFCode='' "
                          "pGenericName='' pBrandName='' "
                          "pPreparation='' pQuantity='10'/>\r\n</PARTICULARS>"));

        // The same claim and lists are written again, so the differences checked below come from
        // the variant alone.
        const QString all = written(claim, lists, eclaims::Variant::AllOfDate);
        const QString essential =
            "<ESSENTIAL pDrying='' pSkinToSkin='' pCordClamping='' pProphylaxis='' pWeighing='' pVitaminK='' pBCG='' "
            "pNonSeparation='' pHepatitisB=''/>\r\n</NCP>\r\n";
        // This variant writes the newborn care elements although the claim has no newborn values.
        // The two opening tags are spelled out separately because the first attribute of the
        // second one has no leading p; the ESSENTIAL part is the same in both.
        QVERIFY(
            all.contains("<TBDots pTBType='I' pNTPCardNo=''/>\r\n"
                         "<NCP pEssentialNewbornCare='' pNewbornHearingScreeningTest='' pNewbornScreeningTest='' "
                         "pFilterCardNo=''>\r\n" +
                         essential +
                         "<NCP EssentialNewbornCare='' pNewbornHearingScreeningTest='' pNewbornScreeningTest='' "
                         "pFilterCardNo=''>\r\n" +
                         essential + "</SPECIAL>"));
        // The first text, written as a Selection, must not contain newborn care for the same
        // claim.
        QVERIFY(!text.contains("<NCP"));
    }
};

PHIC_TEST(tst_ElectronicClaimsWriter)
#include "tst_ElectronicClaimsWriter.moc"
