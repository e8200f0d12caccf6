// The settings of the generated hospital and its catalogues (Generation.h).
#include "Generation.h"

namespace bench {

namespace {

// The dated rate schedule the hospital received from 04/05/2009 up to the all-case-rates date: two
// revisions of the limits of every member type and case type (room and board a day, drugs and
// others a confinement), and the O.R. rates of each revision by case number and relative value band
// (the bands the program reads: 0-30, 31-80, 81-200, 201-500). The O.R. rates stayed the same across
// the revisions. Fixed amounts: nothing is drawn from the hospital's random sequence.
void writeDatedSchedule(Writers& w) {
    // The three arrays are read with the same index as letters below, so a reordered case letter
    // means reordering every amount as well.
    struct Revision {
        const char* applied;
        double roomAndBoard[4], drugs[4], others[4];  // by case letter O, I, C, D
    };
    static const Revision revisions[] = {
        {"2009-04-05 00:00:00.000", {400, 500, 600, 600}, {3200, 7400, 18000, 32000}, {2400, 5000, 16000, 26000}},
        {"2010-07-01 00:00:00.000", {500, 600, 700, 700}, {3500, 8000, 20000, 35000}, {2600, 5600, 18000, 28000}},
    };
    const char* letters[] = {"O", "I", "C", "D"};
    BulkInsert& rates =
        w(QStringLiteral("Medicare.tbMedNewRates"), cols("Type,Category,AppliedDate,RoomAndBoard,Drugs,Others"));
    BulkInsert& orRates = w(QStringLiteral("Medicare.tbMedNewORRates"), cols("Type,AppliedDate,FromRUV,ToRUV,RUVRate"));
    const double bands[4][2] = {{0, 30}, {31, 80}, {81, 200}, {201, 500}};
    // Rows are case numbers less one and columns are the bands above: case 3 with a value of 100
    // falls in 81-200 and takes orRate[2][2], 8000.
    const double orRate[4][4] = {
        {1200, 2400, 4800, 8000}, {1500, 3000, 6000, 10000}, {2000, 4000, 8000, 14000}, {2500, 5000, 10000, 18000}};
    for (const Revision& r : revisions) {
        // All five member types get the same amounts, which makes 20 rows a revision, 40 in all.
        for (int type = 1; type <= 5; ++type)
            for (int c = 0; c < 4; ++c)
                rates.add({QString::number(type), QLatin1String(letters[c]), QLatin1String(r.applied),
                           r.roomAndBoard[c], r.drugs[c], r.others[c]});
        // These rows are keyed by case number as text, not by the letter used above, and carry the
        // same AppliedDate as the limits, so both halves of a revision start together. Sixteen
        // rows a revision.
        for (int caseNumber = 1; caseNumber <= 4; ++caseNumber)
            for (int b = 0; b < 4; ++b)
                orRates.add({QString::number(caseNumber), QLatin1String(r.applied), bands[b][0], bands[b][1],
                             orRate[caseNumber - 1][b]});
    }
}

}  // namespace

// Takes no Random: every value is a constant or worked out from a loop index, so the catalogues
// don't depend on the hospital's draws. Values are matched to the cols list by position, so a
// column added in the middle needs its value at the same place. The forms date, 2009-04-05, is
// also the day the first revision in writeDatedSchedule applies.
void writeSettings(Writers& w) {
    // ---- settings of the hospital, as the settings screen stores them
    w("Medicare.tbMedHospital",
      cols("HospitalName,Address,AccreditationNum,Beds,Category,PCF,HospitalCode,AccountNum,Administrator,AdminTitle,"
           "region,"
           "isAllowShowElapsedClaims,isAllowShowRTHClaims,AllowedPrintOutDiagnosis,FormsImplementationDate,"
           "ACRFormsImplementationDate,BenefitsImplementationDate,isPBEFImplementationDate,"
           "AllowCaseRateTermsImplementationDate,"
           "isAllowLateSubmission,isAllowUpdateDoctorPF"))
        .add({QStringLiteral("GENERAL HOSPITAL OF THE BENCHMARKS"),
              QStringLiteral("OSMENA BLVD., CEBU CITY 6000"),
              QStringLiteral("H-700123"),
              QStringLiteral("250"),
              QStringLiteral("2"),
              QStringLiteral("40.00"),
              QStringLiteral("700123"),
              QStringLiteral("ACC-0700"),
              QStringLiteral("DR. ELENA M. ROSALES"),
              QStringLiteral("Medical Director"),
              QStringLiteral("VII"),
              1,
              1,
              5,
              QStringLiteral("2009-04-05 00:00:00.000"),
              QStringLiteral("2011-09-01 00:00:00.000"),
              QStringLiteral("2013-01-01 00:00:00.000"),
              QStringLiteral("2014-01-01 00:00:00.000"),
              QStringLiteral("2015-01-01 00:00:00.000"),
              1,
              1});
    w("Patient_Data.tbHospitalInfo", cols("Company,Address1,ClientName"))
        .add({QStringLiteral("GENERAL HOSPITAL OF THE BENCHMARKS"), QStringLiteral("OSMENA BLVD., CEBU CITY"),
              QLatin1String(kBenchClient)});
    w("Build_File.tbcoBuildFileSetting", cols("isAllowUserVerification")).add({0});
    {
        BulkInsert& t = w("Medicare.tbAdmPHICTable", cols("PHICCode,PHICDescription,Sequence,Member"));
        // NON is the one row with Member 0; the four PHIC rows carry 1.
        t.add({QStringLiteral("NON"), QStringLiteral("NON-MEMBER"), 1, 0});
        t.add({QStringLiteral("SSS"), QStringLiteral("PHIC - PRIVATE"), 2, 1});
        t.add({QStringLiteral("GSIS"), QStringLiteral("PHIC - GOVERNMENT"), 3, 1});
        t.add({QStringLiteral("IPP"), QStringLiteral("PHIC - INDIVIDUAL"), 4, 1});
        t.add({QStringLiteral("IND"), QStringLiteral("PHIC - SPONSORED"), 5, 1});
        BulkInsert& m = w("Medicare.tbMedType", cols("Code,Name,ReportWord,Address1,Address2"));
        // names and words run in parallel and the code is the index plus one, so 3 is OVERSEAS
        // WORKER with OWWA. These are the same 1 to 5 that writePatients stores as member type and
        // that the rate tables use as Type, so a sixth type means extending those loops too.
        const char* names[] = {"EMPLOYED - PRIVATE", "EMPLOYED - GOVERNMENT", "OVERSEAS WORKER", "INDIGENT",
                               "VOLUNTARY"};
        const char* words[] = {"SSS", "GSIS", "OWWA", "INDIGENT", "VOLUNTARY"};
        for (int i = 0; i < 5; ++i)
            m.add({i + 1, QLatin1String(names[i]), QLatin1String(words[i]),
                   QStringLiteral("PhilHealth Regional Office VII"), QStringLiteral("Cebu City")});
        // the first schedule's limits of each member type (case D one row for all), its O.R. amounts
        // by case and its O.R. bands by case number
        BulkInsert& limits = w("Medicare.tbMedRates", cols("Type,Category,RoomAndBoard,Drugs,Others"));
        const char* categories[] = {"O", "I", "C"};
        // Indexed by categories, so case C reads 300, 14000 and 14000. D is absent here because it
        // isn't repeated for each type.
        const double day[] = {300, 300, 300}, drugs[] = {2700, 5400, 14000}, others[] = {1800, 3600, 14000};
        for (int type = 1; type <= 5; ++type)
            for (int c = 0; c < 3; ++c)
                limits.add({QString::number(type), QLatin1String(categories[c]), day[c], drugs[c], others[c]});
        // Stored under type 1 alone: a lookup of case D by any other member type finds no row in
        // this table.
        limits.add({QStringLiteral("1"), QStringLiteral("D"), 300, 28000, 21000});
        BulkInsert& orFixed = w("Medicare.tbMedORFixedRates", cols("Type,CaseType,Item,Amount"));
        const char* letters[] = {"O", "I", "C", "D"};
        // One amount for each case letter, the same for all five types, with Item counting from 1:
        // case C is item 3 at 3500.
        const double orAmounts[] = {1200, 1500, 3500, 5000};
        for (int type = 1; type <= 5; ++type)
            for (int c = 0; c < 4; ++c)
                orFixed.add({QString::number(type), QLatin1String(letters[c]), c + 1, orAmounts[c]});
        // Three bands here against four in the dated schedule, with rates that don't vary by case
        // number. The bounds are inclusive, so 30 pays 1200 and 31 pays 1500.
        BulkInsert& bands = w("Medicare.tbMedORRates", cols("Type,FromRUV,ToRUV,RUVRate"));
        for (int caseNumber = 1; caseNumber <= 4; ++caseNumber) {
            bands.add({QString::number(caseNumber), 0, 30, 1200});
            bands.add({QString::number(caseNumber), 31, 80, 1500});
            bands.add({QString::number(caseNumber), 81, 500, 3500});
        }
        // Goes to two tables of its own, so the undated amounts above and the dated ones don't
        // mix.
        writeDatedSchedule(w);
        // Patients and employers take their towns from this same kZips, so every patient's zip
        // code has a row here.
        BulkInsert& z = w("Build_File.tbcoZipCode", cols("ZipCode,Town,Province"));
        for (const Zip& zip : kZips)
            z.add({QLatin1String(zip.code), QLatin1String(zip.town), QLatin1String(zip.province)});
        BulkInsert& r = w("Build_File.tbcoRevenueCode", cols("RevenueID,ItemName,LGRP,LocationID"));
        r.add({QStringLiteral("RB"), QStringLiteral("ROOM AND BOARD"), QStringLiteral("R"), QStringLiteral("10")});
        r.add({QStringLiteral("PH"), QStringLiteral("DRUGS AND MEDICINES"), QStringLiteral("D"), QStringLiteral("20")});
        r.add({QStringLiteral("XR"), QStringLiteral("X-RAY"), QStringLiteral("X"), QStringLiteral("30")});
        r.add({QStringLiteral("LB"), QStringLiteral("LABORATORY"), QStringLiteral("L"), QStringLiteral("40")});
        r.add({QStringLiteral("OR"), QStringLiteral("OPERATING ROOM"), QStringLiteral("O"), QStringLiteral("50")});
        r.add({QStringLiteral("MD"), QStringLiteral("DOCTORS FEE"), QStringLiteral("P"), QStringLiteral("60")});
        // Holds the codes of kIcd alone; the codes made up for the case rates further down are not
        // added to it.
        BulkInsert& icd = w("Build_File.tbIcdDiagMain", cols("Code,Description"));
        for (const Icd& d : kIcd) icd.add({QLatin1String(d.code), QLatin1String(d.text)});
        w("Medicare.tbMedSignatory", cols("Code,Name,Capacity,isActive,isTransmittal,isCurrent"))
            .add({1, QStringLiteral("MA. LOURDES T. GO"), QStringLiteral("PhilHealth Coordinator"), 1, 1, 1});
        // the case rates the computation prices: the common medical and surgical ones
        BulkInsert& cr = w("Medicare.tbmedpackage_New", cols("Code,PackageID,Package,Amount,PF,isACR,HCIPercentage,"
                                                             "PFPercentage,Status,isallowSecondCR,canMultiple"));
        // In each of these five rows PF is 30% of Amount, in step with the 70 and 30 percentages:
        // 15000 gives 4500. Keep them in step when changing an amount.
        cr.add({QStringLiteral("J18.9"), QStringLiteral("1"), QStringLiteral("PNEUMONIA, UNSPECIFIED ORGANISM"), 15000,
                4500, 1, 70, 30, 1, 1, 0});
        cr.add({QStringLiteral("A09.9"), QStringLiteral("2"), QStringLiteral("GASTROENTERITIS AND COLITIS"), 6000, 1800,
                1, 70, 30, 1, 1, 0});
        // The only one of the five with isallowSecondCR 0.
        cr.add({QStringLiteral("O80"), QStringLiteral("3"), QStringLiteral("NORMAL SPONTANEOUS DELIVERY"), 8000, 2400,
                1, 70, 30, 1, 0, 0});
        cr.add({QStringLiteral("47562"), QStringLiteral("4"), QStringLiteral("LAPAROSCOPIC CHOLECYSTECTOMY"), 31000,
                9300, 1, 70, 30, 1, 1, 0});
        cr.add({QStringLiteral("I10"), QStringLiteral("5"), QStringLiteral("HYPERTENSION"), 9000, 2700, 1, 70, 30, 1, 1,
                0});
        // the rest of the insurer's list: about 9,000 medical (ICD-10) and procedure (RVS) case rates
        for (int i = 0; i < 9000; ++i) {
            // Every third row is a procedure, which makes 3,000 procedures and 6,000 medical
            // codes.
            const bool procedure = i % 3 == 0;
            // i = 6 gives procedure 10006 and i = 28 gives C01.8. Letter, number and last digit
            // come round again after 2,600 steps, so i = 1 and i = 5201 both give B00.1;
            // PackageID, which starts above the five fixed rows, is what tells rows apart.
            const QString code = procedure ? QString::asprintf("%05d", 10000 + i)
                                           : QString::asprintf("%c%02d.%d", 'A' + i % 26, (i / 26) % 100, i % 10);
            const Icd& like = kIcd[size_t(i) % kIcd.size()];
            // Runs from 2000 to 21500 in steps of 500, so the 30% taken below in whole numbers is
            // exact: 2500 gives 750.
            const int amount = 2000 + (i % 40) * 500;
            // The flags follow different cycles so that combinations occur: Status is 0 on every
            // 50th row, isallowSecondCR is 0 on every 4th and canMultiple is 1 on every 25th. Row
            // 25 is thus active, allowed as second and multiple, while row 50 has Status 0.
            cr.add({code, QString::number(100 + i), QStringLiteral("%1 (%2)").arg(QLatin1String(like.text)).arg(i),
                    amount, amount * 3 / 10, 1, 70, 30, i % 50 == 0 ? 0 : 1, i % 4 == 0 ? 0 : 1, i % 25 == 0 ? 1 : 0});
        }
        // the relative value scale: 20 systems of 10 sections each, 6,000 codes under the sections, every
        // tenth code also under a second section
        BulkInsert& scale = w("Medicare.tbMedRVS", cols("Node_Key,Parent_Key,Description,NewUnit,Unit"));
        // A row of tbMedRVS has room for one parent, so the second section of a code goes here.
        BulkInsert& also = w("Medicare.tbMedRVSClass", cols("Node_Key,Parent_Key"));
        // Turns a section index from 0 to 199 into its key, system first and place within it
        // second, both from 1: 137 becomes _1408. A larger index would name a system that isn't
        // written.
        const auto section = [](int n) { return QString::asprintf("_%02d%02d", n / 10 + 1, n % 10 + 1); };
        for (int sys = 1; sys <= 20; ++sys)
            scale.add({QString::asprintf("_%02d", sys), QStringLiteral("_0"), QStringLiteral("SYSTEM %1").arg(sys),
                       QVariant(), QVariant()});
        // The parent has to equal the first half of the section's own key: index 137 hangs under
        // _14. Systems and sections have null units, unlike most codes.
        for (int n = 0; n < 200; ++n)
            scale.add({section(n), QString::asprintf("_%02d", n / 10 + 1), QStringLiteral("SECTION %1").arg(n + 1),
                       QVariant(), QVariant()});
        // Codes run from 10000 to 15999, 30 to a section. They overlap the procedure case rates
        // above on purpose of numbering: 10006 has both a rate and a place in the scale, while
        // rates from 16000 up have no code here.
        for (int i = 0; i < 6000; ++i) {
            const QString code = QString::asprintf("%05d", 10000 + i);
            const Icd& like = kIcd[size_t(i) % kIcd.size()];
            // NewUnit is null for every seventh code, leaving just Unit, so readers must cope with
            // the gap. Otherwise it runs from 5 to 202.5: i = 8 gives 25, with Unit 12.
            scale.add({code, section(i % 200), QStringLiteral("%1, procedure %2").arg(QLatin1String(like.text)).arg(i),
                       i % 7 == 0 ? QVariant() : QVariant(5 + (i % 80) * 2.5), 4 + i % 60});
            // The shift of 37 can't lead back to the first section: i = 170 sits under _1801 and
            // again under _0108.
            if (i % 10 == 0) also.add({code, section((i + 37) % 200)});
        }
        // the codes of the operations the claims record (the saved computation's 44950 among them)
        static const struct {
            const char* code;
            const char* name;
            // An index for the section lambda, not a key: 131 becomes _1402.
            int section;
            double units;
        } operations[] = {{"44950", "APPENDECTOMY", 131, 30},  {"47600", "CHOLECYSTECTOMY", 134, 60},
                          {"49505", "HERNIORRHAPHY", 137, 35}, {"59514", "CAESAREAN SECTION", 162, 45},
                          {"27506", "ORIF, FEMUR", 77, 90},    {"19180", "MASTECTOMY", 11, 70}};
        // These codes all lie above 15999, so they don't clash with the generated ones. Both unit
        // columns get the same value, and the values reach three bands: 30 the first, 35 to 70 the
        // second, 90 the third.
        for (const auto& op : operations)
            scale.add({QLatin1String(op.code), section(op.section), QLatin1String(op.name), op.units, op.units});
        // the charge items: the drugs-and-supplies centre is the largest (30,000 items, every third a
        // supply), the other centres a few hundred each
        BulkInsert& items =
            w("Build_File.tbcoMedicareItem", cols("Centre,ItemID,Description,Coverage,MedicareType,Category,IsSupply"));
        static const char* const kForms[] = {"TABLET", "CAPSULE", "SYRUP",  "AMPULE",
                                             "VIAL",   "SACHET",  "BOTTLE", "PACK"};
        for (int i = 0; i < 30000; ++i) {
            const Icd& like = kIcd[size_t(i) % kIcd.size()];
            // Takes the text up to the first space, or all of it when there is none.
            const QString word = QString::fromLatin1(like.text).section(QLatin1Char(' '), 0, 0);
            // Every fifth item has neither Coverage nor MedicareType, and supplies have no
            // Category. Traced: i = 4 gives N, 1, A; i = 5 gives null, null, B; i = 6 is a supply
            // with M, 3 and no category. The trailing i keeps descriptions distinct.
            items.add({QStringLiteral("DrugsSupplies"), QString::asprintf("INV%06d", i + 1),
                       QStringLiteral("%1 %2 %3").arg(word, QLatin1String(kForms[i % 8])).arg(i),
                       i % 5 == 0 ? QVariant() : QVariant(QString::fromLatin1(i % 4 ? "M" : "N")),
                       i % 5 == 0 ? QVariant() : QVariant(QString::number(1 + i % 4)),
                       i % 3 ? QVariant(QString(QChar('A' + i % 4))) : QVariant(), QVariant(i % 3 == 0 ? 1 : 0)});
        }
        static const char* const kCentres[] = {"CTScan",          "HeartStation",  "Laboratory", "NuclearMed",
                                               "PhysicalTherapy", "Respiratory",   "Xray",       "Ultrasound",
                                               "Others",          "RevenueCenters"};
        // The 10 must match the length of kCentres. The id starts with the centre's first two
        // letters, as in CT00001, and Respiratory and RevenueCenters both yield Re00001, so an
        // item is identified by Centre and ItemID together.
        for (int c = 0; c < 10; ++c)
            for (int i = 0; i < 300; ++i)
                items.add({QString::fromLatin1(kCentres[c]), QString::asprintf("%.2s%05d", kCentres[c], i + 1),
                           QStringLiteral("%1 EXAMINATION %2").arg(QString::fromLatin1(kCentres[c]).toUpper()).arg(i),
                           QVariant(QStringLiteral("M")), QVariant(QStringLiteral("3")), QVariant(), QVariant(0)});
    }
}

}  // namespace bench
