// The generated hospital: master data, patients, members, and ten years of confinements with claims.
#include "Hospital.h"

#include "BulkInsert.h"
#include "Connection.h"
#include "EncryptDecrypt.h"
#include "Transaction.h"

#include <QElapsedTimer>
#include <QHash>
#include <QSet>
#include <array>
#include <cmath>
#include <memory>
#include <vector>

namespace bench {

namespace {

// ---- a deterministic random source (splitmix64): the same seed gives the same hospital anywhere

class Random {
public:
    explicit Random(quint64 seed) : s_(seed) {}
    quint64 next() {
        quint64 z = (s_ += 0x9E3779B97F4A7C15ULL);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
        return z ^ (z >> 31);
    }
    /// 0 .. n-1
    int below(int n) { return n <= 1 ? 0 : int(next() % quint64(n)); }
    /// lo .. hi
    int between(int lo, int hi) { return lo + below(hi - lo + 1); }
    /// true with probability p
    bool chance(double p) { return double(next() >> 11) * (1.0 / 9007199254740992.0) < p; }
    template <class T, size_t N>
    const T& pick(const std::array<T, N>& a) {
        return a[size_t(below(int(N)))];
    }

private:
    quint64 s_;
};

// ---- wall-clock times as whole seconds of the local calendar (no time-zone work per row)

constexpr qint64 kDay = 86400;

// In each run of this many confinements, the first discharged admission has a bill of kLongBillLines
// charge lines.
constexpr int kLongBillEvery = 1000;
constexpr int kLongBillLines = 300;
// In each run of kLongBillEvery confinements, the first discharged admission after its middle has the
// slashing bill: its medicines issued line by line, kSlashingBillLines lines in all.
constexpr int kSlashingBillLines = 2000;

qint64 wallOf(const QDateTime& t) { return t.date().toJulianDay() * kDay + t.time().msecsSinceStartOfDay() / 1000; }

QString ts(qint64 wall) {
    const QDate d = QDate::fromJulianDay(wall / kDay);
    const int s = int(wall % kDay);
    return QString::asprintf("%04d-%02d-%02d %02d:%02d:%02d.000", d.year(), d.month(), d.day(), s / 3600, s / 60 % 60,
                             s % 60);
}
QVariant tsOrNull(qint64 wall) { return wall > 0 ? QVariant(ts(wall)) : QVariant(); }
QString dateText(qint64 wall) {  // the discharge text as the entry screens hand it over
    const QDate d = QDate::fromJulianDay(wall / kDay);
    const int s = int(wall % kDay);
    return QString::asprintf("%02d/%02d/%04d %02d:%02d:%02d", d.month(), d.day(), d.year(), s / 3600, s / 60 % 60,
                             s % 60);
}
QString timeText(qint64 wall) {
    const int s = int(wall % kDay);
    return QString::asprintf("%02d:%02d:%02d", s / 3600, s / 60 % 60, s % 60);
}

// amounts in centavos, bound as exact decimal text
QString money(qint64 centavos) { return QString::asprintf("%lld.%02lld", centavos / 100, centavos % 100); }

// ---- names and catalogues

const std::array<const char*, 96> kSurnames = {
    "DELA CRUZ",    "DELA PAZ",  "DELA ROSA",  "DELA TORRE", "SANTOS",    "REYES",        "CRUZ",      "BAUTISTA",
    "OCAMPO",       "GARCIA",    "MENDOZA",    "TORRES",     "TOMAS",     "ANDRADA",      "CASTILLO",  "FLORES",
    "VILLANUEVA",   "RAMOS",     "CASTRO",     "RIVERA",     "AQUINO",    "NAVARRO",      "SALAZAR",   "MERCADO",
    "AGUILAR",      "DOMINGO",   "GONZALES",   "LOPEZ",      "HERNANDEZ", "DIAZ",         "MORALES",   "SORIANO",
    "LIM",          "TAN",       "GO",         "UY",         "ABELLA",    "BACALSO",      "CABAHUG",   "DAYRIT",
    "ESPINOSA",     "FERNANDEZ", "GUTIERREZ",  "IGNACIO",    "JIMENEZ",   "LACSON",       "MAGBANUA",  "NEPOMUCENO",
    "ORTEGA",       "PASCUAL",   "QUIMPO",     "ROSALES",    "SAMSON",    "TABADA",       "UMALI",     "VALDEZ",
    "YAP",          "ZAMORA",    "ALCANTARA",  "BELLO",      "CORTES",    "DE GUZMAN",    "DE LEON",   "DELOS SANTOS",
    "DIMACULANGAN", "ESTRADA",   "FRANCISCO",  "GALANG",     "HIZON",     "ILAGAN",       "JAVIER",    "LAGMAN",
    "MACARAEG",     "NATIVIDAD", "OLIVEROS",   "PANGILINAN", "QUIJANO",   "ROXAS",        "SALVADOR",  "TOLENTINO",
    "URBANO",       "VELASCO",   "YLAGAN",     "ZULUETA",    "ARCEO",     "BUENAVENTURA", "CATACUTAN", "DIZON",
    "ENRIQUEZ",     "FUENTES",   "GATCHALIAN", "HONRADO",    "LOZADA",    "MANALO",       "O'CONNOR",  "PEREZ"};
const std::array<const char*, 40> kMaleNames = {
    "JUAN",    "JOSE",  "PEDRO",     "ANTONIO", "MANUEL",  "RAMON",  "CARLOS",  "EDUARDO", "ROBERTO",   "DANILO",
    "JOEL",    "MARK",  "JOHN",      "MICHAEL", "RICARDO", "ROMEO",  "ERNESTO", "ALFREDO", "NESTOR",    "ROLANDO",
    "JAYSON",  "KEVIN", "CHRISTIAN", "JERICHO", "PAOLO",   "MIGUEL", "ANGELO",  "RENATO",  "FELIPE",    "ARNEL",
    "VICENTE", "JOVEN", "RODEL",     "RYAN",    "JOMAR",   "ARVIN",  "NOEL",    "LEO",     "FERDINAND", "BENJAMIN"};
const std::array<const char*, 40> kFemaleNames = {
    "MARIA",      "ANA",     "ROSA",    "LUZ",      "GRACE",    "CARMELITA", "TERESITA", "LOURDES",
    "ELENA",      "CORAZON", "JOCELYN", "MARICEL",  "JENNIFER", "ANGELICA",  "KRISTINE", "MARY ANN",
    "RUBY",       "CHERRY",  "LIEZEL",  "JOY",      "NORMA",    "LETICIA",   "REMEDIOS", "ESTRELLA",
    "FLORDELIZA", "AILEEN",  "JOANNA",  "RICA",     "MAY",      "APRIL",     "GLORIA",   "VILMA",
    "NIDA",       "EDNA",    "DOLORES", "PATRICIA", "SHIELA",   "HAZEL",     "IRENE",    "CATHERINE"};
const std::array<const char*, 12> kBarangays = {"LAHUG",    "MABOLO",    "CAPITOL SITE", "GUADALUPE",
                                                "BANILAD",  "TALAMBAN",  "POBLACION",    "SAN ROQUE",
                                                "SAMBAG I", "KAMPUTHAW", "CENTRO",       "BASAK"};
const std::array<const char*, 12> kStreets = {"RIZAL ST.",   "MABINI ST.",        "LUNA ST.",        "BONIFACIO ST.",
                                              "OSMENA BLVD", "GORORDO AVE",       "MANGO AVE",       "COLON ST.",
                                              "JONES AVE",   "P. DEL ROSARIO ST", "A.C. CORTES AVE", "N. BACALSO AVE"};
struct Zip {
    const char* code;
    const char* town;
    const char* province;
};
const std::array<Zip, 10> kZips = {{{"6000", "CEBU CITY", "CEBU"},
                                    {"6014", "MANDAUE CITY", "CEBU"},
                                    {"6015", "LAPU-LAPU CITY", "CEBU"},
                                    {"6045", "TALISAY CITY", "CEBU"},
                                    {"6046", "MINGLANILLA", "CEBU"},
                                    {"6300", "TAGBILARAN CITY", "BOHOL"},
                                    {"6200", "DUMAGUETE CITY", "NEGROS ORIENTAL"},
                                    {"1000", "MANILA", "METRO MANILA"},
                                    {"1100", "QUEZON CITY", "METRO MANILA"},
                                    {"8000", "DAVAO CITY", "DAVAO DEL SUR"}}};
struct Icd {
    const char* code;
    const char* text;
};
const std::array<Icd, 30> kIcd = {{{"A09", "DIARRHOEA AND GASTROENTERITIS OF PRESUMED INFECTIOUS ORIGIN"},
                                   {"A90", "DENGUE FEVER [CLASSICAL DENGUE]"},
                                   {"A91", "DENGUE HAEMORRHAGIC FEVER"},
                                   {"A01.0", "TYPHOID FEVER"},
                                   {"E11.9", "TYPE 2 DIABETES MELLITUS WITHOUT COMPLICATIONS"},
                                   {"E86", "VOLUME DEPLETION"},
                                   {"I10", "ESSENTIAL (PRIMARY) HYPERTENSION"},
                                   {"I21.9", "ACUTE MYOCARDIAL INFARCTION, UNSPECIFIED"},
                                   {"I50.0", "CONGESTIVE HEART FAILURE"},
                                   {"I63.9", "CEREBRAL INFARCTION, UNSPECIFIED"},
                                   {"J18.9", "PNEUMONIA, UNSPECIFIED"},
                                   {"J45.9", "ASTHMA, UNSPECIFIED"},
                                   {"J44.1", "CHRONIC OBSTRUCTIVE PULMONARY DISEASE WITH ACUTE EXACERBATION"},
                                   {"J06.9", "ACUTE UPPER RESPIRATORY INFECTION, UNSPECIFIED"},
                                   {"K35.8", "ACUTE APPENDICITIS, OTHER AND UNSPECIFIED"},
                                   {"K80.2", "CALCULUS OF GALLBLADDER WITHOUT CHOLECYSTITIS"},
                                   {"K29.7", "GASTRITIS, UNSPECIFIED"},
                                   {"K40.9", "INGUINAL HERNIA WITHOUT OBSTRUCTION OR GANGRENE"},
                                   {"N39.0", "URINARY TRACT INFECTION, SITE NOT SPECIFIED"},
                                   {"N18.5", "CHRONIC KIDNEY DISEASE, STAGE 5"},
                                   {"N20.0", "CALCULUS OF KIDNEY"},
                                   {"O80", "SINGLE SPONTANEOUS DELIVERY"},
                                   {"O82", "SINGLE DELIVERY BY CAESAREAN SECTION"},
                                   {"P59.9", "NEONATAL JAUNDICE, UNSPECIFIED"},
                                   {"A15.0", "TUBERCULOSIS OF LUNG"},
                                   {"B50.9", "PLASMODIUM FALCIPARUM MALARIA, UNSPECIFIED"},
                                   {"S72.0", "FRACTURE OF NECK OF FEMUR"},
                                   {"S06.0", "CONCUSSION"},
                                   {"C50.9", "MALIGNANT NEOPLASM OF BREAST, UNSPECIFIED"},
                                   {"D64.9", "ANAEMIA, UNSPECIFIED"}}};
const std::array<const char*, 8> kSpecialties = {
    "INTERNAL MEDICINE",     "GENERAL SURGERY", "ANESTHESIOLOGY", "PEDIATRICS",
    "OBSTETRICS-GYNECOLOGY", "CARDIOLOGY",      "NEPHROLOGY",     "ORTHOPEDICS"};
const std::array<const char*, 6> kSurgeries = {"APPENDECTOMY",      "CHOLECYSTECTOMY", "HERNIORRHAPHY",
                                               "CAESAREAN SECTION", "ORIF, FEMUR",     "MASTECTOMY"};
const std::array<const char*, 5> kMemberTypeCodes = {"1", "2", "3", "4", "5"};
const std::array<const char*, 5> kAdmissionTypes = {"SSS", "GSIS", "IPP", "IND", "SSS"};  // by member type 1..5

// ---- the hospital's people

struct Patient {
    QString hospNum, last, first, middle, sex, street, barangay;
    int zip = 0;
    qint64 birth = 0;
    int member = 0;  // index of the patient who is the member (self when equal)
    QString memberNumber;
    int memberType = 1;    // 1..5
    QString relationship;  // "" self, "S", "C", "P"
};

struct Doctor {
    QString id, name, phicNumber, tin;
    int specialty = 0;
};

// The tables the generator writes, each with its bulk writer.
struct Writers {
    explicit Writers(db::Connection& c) : c_(c) {}
    BulkInsert& operator()(const QString& table, const QStringList& columns) {
        for (auto& w : all)
            if (w->table() == table) return *w;
        all.push_back(std::make_unique<BulkInsert>(c_, table, columns));
        return *all.back();
    }
    void flush() {
        for (auto& w : all) w->flush();
    }
    db::Connection& c_;
    std::vector<std::unique_ptr<BulkInsert>> all;
};

QStringList cols(const char* list) { return QString::fromLatin1(list).split(QLatin1Char(','), Qt::SkipEmptyParts); }

// The dated rate schedule the hospital received from 04/05/2009 up to the all-case-rates date: two
// revisions of the limits of every member type and case type (room and board a day, drugs and
// others a confinement), and the O.R. rates of each revision by case number and relative value band
// (the bands the program reads: 0-30, 31-80, 81-200, 201-500). The O.R. rates stayed the same across
// the revisions. Fixed amounts: nothing is drawn from the hospital's random sequence.
void writeDatedSchedule(Writers& w) {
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
    const double orRate[4][4] = {
        {1200, 2400, 4800, 8000}, {1500, 3000, 6000, 10000}, {2000, 4000, 8000, 14000}, {2500, 5000, 10000, 18000}};
    for (const Revision& r : revisions) {
        for (int type = 1; type <= 5; ++type)
            for (int c = 0; c < 4; ++c)
                rates.add({QString::number(type), QLatin1String(letters[c]), QLatin1String(r.applied),
                           r.roomAndBoard[c], r.drugs[c], r.others[c]});
        for (int caseNumber = 1; caseNumber <= 4; ++caseNumber)
            for (int b = 0; b < 4; ++b)
                orRates.add({QString::number(caseNumber), QLatin1String(r.applied), bands[b][0], bands[b][1],
                             orRate[caseNumber - 1][b]});
    }
}

}  // namespace

GenerationReport generateHospital(db::Connection& c, const HospitalOptions& options,
                                  const std::function<void(const QString&)>& progress) {
    QElapsedTimer clock;
    clock.start();
    auto say = [&](const QString& s) {
        if (progress) progress(s);
    };
    Random rnd(options.seed);
    const int claims = std::max(1, options.claims);
    const int patientCount = options.patients > 0 ? options.patients : std::max(10, int(std::llround(claims * 0.45)));
    const QDateTime nowTime = options.now.isValid() ? options.now : QDateTime::currentDateTime();
    const qint64 now = wallOf(nowTime);
    const qint64 today = now - now % kDay;
    const qint64 span = qint64(options.years) * 36525 * kDay / 100;
    const qint64 start = now - span;
    auto ageDays = [&](qint64 wall) { return (now - wall) / kDay; };
    auto capNow = [&](qint64 wall) { return std::min(wall, now - 60); };

    Writers w(c);
    db::Transaction master(c, QStringLiteral("bench.generateHospital master data"));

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
        t.add({QStringLiteral("NON"), QStringLiteral("NON-MEMBER"), 1, 0});
        t.add({QStringLiteral("SSS"), QStringLiteral("PHIC - PRIVATE"), 2, 1});
        t.add({QStringLiteral("GSIS"), QStringLiteral("PHIC - GOVERNMENT"), 3, 1});
        t.add({QStringLiteral("IPP"), QStringLiteral("PHIC - INDIVIDUAL"), 4, 1});
        t.add({QStringLiteral("IND"), QStringLiteral("PHIC - SPONSORED"), 5, 1});
        BulkInsert& m = w("Medicare.tbMedType", cols("Code,Name,ReportWord,Address1,Address2"));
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
        const double day[] = {300, 300, 300}, drugs[] = {2700, 5400, 14000}, others[] = {1800, 3600, 14000};
        for (int type = 1; type <= 5; ++type)
            for (int c = 0; c < 3; ++c)
                limits.add({QString::number(type), QLatin1String(categories[c]), day[c], drugs[c], others[c]});
        limits.add({QStringLiteral("1"), QStringLiteral("D"), 300, 28000, 21000});
        BulkInsert& orFixed = w("Medicare.tbMedORFixedRates", cols("Type,CaseType,Item,Amount"));
        const char* letters[] = {"O", "I", "C", "D"};
        const double orAmounts[] = {1200, 1500, 3500, 5000};
        for (int type = 1; type <= 5; ++type)
            for (int c = 0; c < 4; ++c)
                orFixed.add({QString::number(type), QLatin1String(letters[c]), c + 1, orAmounts[c]});
        BulkInsert& bands = w("Medicare.tbMedORRates", cols("Type,FromRUV,ToRUV,RUVRate"));
        for (int caseNumber = 1; caseNumber <= 4; ++caseNumber) {
            bands.add({QString::number(caseNumber), 0, 30, 1200});
            bands.add({QString::number(caseNumber), 31, 80, 1500});
            bands.add({QString::number(caseNumber), 81, 500, 3500});
        }
        writeDatedSchedule(w);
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
        BulkInsert& icd = w("Build_File.tbIcdDiagMain", cols("Code,Description"));
        for (const Icd& d : kIcd) icd.add({QLatin1String(d.code), QLatin1String(d.text)});
        w("Medicare.tbMedSignatory", cols("Code,Name,Capacity,isActive,isTransmittal,isCurrent"))
            .add({1, QStringLiteral("MA. LOURDES T. GO"), QStringLiteral("PhilHealth Coordinator"), 1, 1, 1});
        // the case rates the computation prices: the common medical and surgical ones
        BulkInsert& cr = w("Medicare.tbmedpackage_New", cols("Code,PackageID,Package,Amount,PF,isACR,HCIPercentage,"
                                                             "PFPercentage,Status,isallowSecondCR,canMultiple"));
        cr.add({QStringLiteral("J18.9"), QStringLiteral("1"), QStringLiteral("PNEUMONIA, UNSPECIFIED ORGANISM"), 15000,
                4500, 1, 70, 30, 1, 1, 0});
        cr.add({QStringLiteral("A09.9"), QStringLiteral("2"), QStringLiteral("GASTROENTERITIS AND COLITIS"), 6000, 1800,
                1, 70, 30, 1, 1, 0});
        cr.add({QStringLiteral("O80"), QStringLiteral("3"), QStringLiteral("NORMAL SPONTANEOUS DELIVERY"), 8000, 2400,
                1, 70, 30, 1, 0, 0});
        cr.add({QStringLiteral("47562"), QStringLiteral("4"), QStringLiteral("LAPAROSCOPIC CHOLECYSTECTOMY"), 31000,
                9300, 1, 70, 30, 1, 1, 0});
        cr.add({QStringLiteral("I10"), QStringLiteral("5"), QStringLiteral("HYPERTENSION"), 9000, 2700, 1, 70, 30, 1, 1,
                0});
        // the rest of the insurer's list: about 9,000 medical (ICD-10) and procedure (RVS) case rates
        for (int i = 0; i < 9000; ++i) {
            const bool procedure = i % 3 == 0;
            const QString code = procedure ? QString::asprintf("%05d", 10000 + i)
                                           : QString::asprintf("%c%02d.%d", 'A' + i % 26, (i / 26) % 100, i % 10);
            const Icd& like = kIcd[size_t(i) % kIcd.size()];
            const int amount = 2000 + (i % 40) * 500;
            cr.add({code, QString::number(100 + i), QStringLiteral("%1 (%2)").arg(QLatin1String(like.text)).arg(i),
                    amount, amount * 3 / 10, 1, 70, 30, i % 50 == 0 ? 0 : 1, i % 4 == 0 ? 0 : 1, i % 25 == 0 ? 1 : 0});
        }
        // the relative value scale: 20 systems of 10 sections each, 6,000 codes under the sections, every
        // tenth code also under a second section
        BulkInsert& scale = w("Medicare.tbMedRVS", cols("Node_Key,Parent_Key,Description,NewUnit,Unit"));
        BulkInsert& also = w("Medicare.tbMedRVSClass", cols("Node_Key,Parent_Key"));
        const auto section = [](int n) { return QString::asprintf("_%02d%02d", n / 10 + 1, n % 10 + 1); };
        for (int sys = 1; sys <= 20; ++sys)
            scale.add({QString::asprintf("_%02d", sys), QStringLiteral("_0"), QStringLiteral("SYSTEM %1").arg(sys),
                       QVariant(), QVariant()});
        for (int n = 0; n < 200; ++n)
            scale.add({section(n), QString::asprintf("_%02d", n / 10 + 1), QStringLiteral("SECTION %1").arg(n + 1),
                       QVariant(), QVariant()});
        for (int i = 0; i < 6000; ++i) {
            const QString code = QString::asprintf("%05d", 10000 + i);
            const Icd& like = kIcd[size_t(i) % kIcd.size()];
            scale.add({code, section(i % 200), QStringLiteral("%1, procedure %2").arg(QLatin1String(like.text)).arg(i),
                       i % 7 == 0 ? QVariant() : QVariant(5 + (i % 80) * 2.5), 4 + i % 60});
            if (i % 10 == 0) also.add({code, section((i + 37) % 200)});
        }
        // the codes of the operations the claims record (the saved computation's 44950 among them)
        static const struct {
            const char* code;
            const char* name;
            int section;
            double units;
        } operations[] = {{"44950", "APPENDECTOMY", 131, 30},  {"47600", "CHOLECYSTECTOMY", 134, 60},
                          {"49505", "HERNIORRHAPHY", 137, 35}, {"59514", "CAESAREAN SECTION", 162, 45},
                          {"27506", "ORIF, FEMUR", 77, 90},    {"19180", "MASTECTOMY", 11, 70}};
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
            const QString word = QString::fromLatin1(like.text).section(QLatin1Char(' '), 0, 0);
            items.add({QStringLiteral("DrugsSupplies"), QString::asprintf("INV%06d", i + 1),
                       QStringLiteral("%1 %2 %3").arg(word, QLatin1String(kForms[i % 8])).arg(i),
                       i % 5 == 0 ? QVariant() : QVariant(QString::fromLatin1(i % 4 ? "M" : "N")),
                       i % 5 == 0 ? QVariant() : QVariant(QString::number(1 + i % 4)),
                       i % 3 ? QVariant(QString(QChar('A' + i % 4))) : QVariant(), QVariant(i % 3 == 0 ? 1 : 0)});
        }
        static const char* const kCentres[] = {"CTScan",          "HeartStation",  "Laboratory", "NuclearMed",
                                               "PhysicalTherapy", "Respiratory",   "Xray",       "Ultrasound",
                                               "Others",          "RevenueCenters"};
        for (int c = 0; c < 10; ++c)
            for (int i = 0; i < 300; ++i)
                items.add({QString::fromLatin1(kCentres[c]), QString::asprintf("%.2s%05d", kCentres[c], i + 1),
                           QStringLiteral("%1 EXAMINATION %2").arg(QString::fromLatin1(kCentres[c]).toUpper()).arg(i),
                           QVariant(QStringLiteral("M")), QVariant(QStringLiteral("3")), QVariant(), QVariant(0)});
    }

    // ---- doctors: two whose accreditation ends exactly 60 days from today (the expiring-licences check)
    std::vector<Doctor> doctors;
    {
        const int count = std::clamp(claims / 1500, 40, 150);
        BulkInsert& t = w("Build_File.tbcoDoctor",
                          cols("DoctorID,DoctorName,Specialization,PMCC,PhilHealthNum,TinNumber,PHICClaimGroup,"
                               "PHICValidFrom,PHICExpireDate,vat,taxwithheld"));
        for (int i = 0; i < count; ++i) {
            Doctor d;
            d.id = QString::asprintf("DR%04d", i + 1);
            const bool male = rnd.chance(0.55);
            d.name = QStringLiteral("DR. %1 %2")
                         .arg(QLatin1String(male ? rnd.pick(kMaleNames) : rnd.pick(kFemaleNames)),
                              QLatin1String(rnd.pick(kSurnames)));
            d.specialty = i % int(kSpecialties.size());
            d.phicNumber = QString::asprintf("1100-%07d-%d", 100 + i, i % 10);
            d.tin = QString::asprintf("%03d-%03d-%03d", 100 + i % 900, i % 1000, (i * 7) % 1000);
            const qint64 expires = i < 2 ? today + 60 * kDay : today + qint64(rnd.between(-400, 900)) * kDay;
            t.add({d.id, d.name, QLatin1String(kSpecialties[size_t(d.specialty)]),
                   QLatin1String(kSpecialties[size_t(d.specialty)]).left(2), d.phicNumber, d.tin,
                   rnd.chance(0.5) ? QStringLiteral("A") : QStringLiteral("B"), ts(expires - 3 * 365 * kDay),
                   ts(expires), rnd.chance(0.2) ? 1 : 0,
                   rnd.chance(0.3) ? QStringLiteral("15.00") : QStringLiteral("10.00")});
            doctors.push_back(d);
        }
    }

    // ---- employees: the benchmarks' administrator, the claims clerks (departments 8 and 00), others
    QStringList clerks;
    {
        BulkInsert& main =
            w("Password.tbPasswordMain", cols("EmployeeID,Password,DepartmentID,Right_Code1,Right_Code2,LastName"));
        BulkInsert& names = w("Password.tbPasswordMaster", cols("EmployeeID,LastName,FirstName,Initial"));
        main.add({QLatin1String(kBenchUser), passwords::scramble(QLatin1String(kBenchPassword)), QStringLiteral("8"),
                  QStringLiteral("A"), QStringLiteral("S"), QStringLiteral("ZAMORA")});
        names.add({QLatin1String(kBenchUser), QStringLiteral("ZAMORA"), QStringLiteral("ANA"), QStringLiteral("AZ")});
        for (int i = 1; i <= 40; ++i) {
            const QString id = QString::asprintf("E%03d", i);
            const QString last = QLatin1String(rnd.pick(kSurnames));
            const QString first = QLatin1String(rnd.chance(0.6) ? rnd.pick(kFemaleNames) : rnd.pick(kMaleNames));
            const QString dept =
                i <= 14 ? (i % 3 == 0 ? QStringLiteral("00") : QStringLiteral("8")) : QString::number(10 + i % 7);
            main.add({id, passwords::scramble(QStringLiteral("pw") + id), dept,
                      i % 4 == 0 ? QStringLiteral("A") : QString(), i == 1 ? QStringLiteral("S") : QString(), last});
            names.add({id, last, first, first.left(1) + last.left(1)});
            if (i <= 14) clerks << id;
        }
    }
    // rights of every claims employee over every numbered menu item
    {
        const db::Recordset menu = c.query(QStringLiteral("SELECT MenuID FROM Medicare.tbMedMenu ORDER BY MenuID"), {},
                                           QStringLiteral("bench.generateHospital"));
        BulkInsert& t = w("Medicare.tbMedUserSetting", cols("EmployeeID,MenuID,Status"));
        for (int r = 0; r < menu.rowCount(); ++r) {
            const QString id = menu.at(r, 0).toString();
            t.add({QLatin1String(kBenchUser), id, 1});
            for (const QString& clerk : clerks) t.add({clerk, id, rnd.chance(0.7) ? 1 : 0});
        }
    }

    // ---- employers, patients and their PhilHealth members
    const int employerCount = std::max(20, patientCount / 25);
    {
        BulkInsert& t = w("Medicare.tbMedEmployer", cols("EmployerNum,Name,Address,ContactNum"));
        const std::array<const char*, 8> kinds = {
            "TRADING", "CONSTRUCTION CORP",  "SHIPPING LINES", "COLLEGE", "MANUFACTURING INC",
            "BANK",    "CITY GOVERNMENT OF", "ENTERPRISES"};
        for (int i = 0; i < employerCount; ++i) {
            const Zip& z = kZips[size_t(i % int(kZips.size()))];
            t.add({QString::asprintf("20-%09d-%d", 1000 + i, i % 10),
                   QStringLiteral("%1 %2").arg(QLatin1String(rnd.pick(kSurnames)), QLatin1String(rnd.pick(kinds))),
                   QStringLiteral("%1 %2, %3")
                       .arg(rnd.between(1, 999))
                       .arg(QLatin1String(rnd.pick(kStreets)), QLatin1String(z.town)),
                   QString::asprintf("032%07d", rnd.between(0, 9999999))});
        }
    }
    // company accounts: one in-patient admission in ten is charged to one of them (chosen by its number,
    // so the random draws of everything else stay as they were)
    constexpr int kCompanies = 120;
    {
        BulkInsert& t = w("Patient_Data.tbCompanyAccount", cols("AccountNum,Company"));
        for (int i = 1; i <= kCompanies; ++i)
            t.add({QString::asprintf("C-%04d", i), QStringLiteral("COMPANY %1 INC").arg(i, 3, 10, QLatin1Char('0'))});
    }
    std::vector<Patient> patients(static_cast<size_t>(patientCount));
    {
        BulkInsert& master =
            w("Patient_Data.tbMaster", cols("HospNum,LastName,FirstName,MiddleName,BirthDate,Age,Sex,"
                                            "Own_PHICMemberNumber,HouseStreet,Barangay,ZipCode,Address"));
        BulkInsert& members =
            w("Medicare.tbMedMember", cols("MemberNumber,Sex,MemberType,LastName,FirstName,MiddleName,HouseStreet,"
                                           "Barangay,Province,ZipCode,BirthDate,EmployerNum,HospNum"));
        const qint64 oldest = today - qint64(90) * 365 * kDay;
        for (int i = 0; i < patientCount; ++i) {
            Patient& p = patients[size_t(i)];
            p.hospNum = QString::asprintf("%07d", 100001 + i);
            p.sex = rnd.chance(0.5) ? QStringLiteral("M") : QStringLiteral("F");
            p.last = QLatin1String(rnd.pick(kSurnames));
            p.first = QLatin1String(p.sex == QLatin1String("M") ? rnd.pick(kMaleNames) : rnd.pick(kFemaleNames));
            p.middle = QLatin1String(rnd.pick(kSurnames));
            p.street = QStringLiteral("%1 %2").arg(rnd.between(1, 400)).arg(QLatin1String(rnd.pick(kStreets)));
            p.barangay = QLatin1String(rnd.pick(kBarangays));
            p.zip = rnd.below(int(kZips.size()));
            p.birth = oldest + qint64(rnd.below(int((today - oldest) / kDay - 30))) * kDay;
            // seven in ten are members themselves; the others are the spouse, child or parent of an earlier member
            if (i == 0 || rnd.chance(0.7)) {
                p.member = i;
                p.memberType = rnd.chance(0.4)    ? 1
                               : rnd.chance(0.25) ? 2
                               : rnd.chance(0.15) ? 3
                               : rnd.chance(0.6)  ? 4
                                                  : 5;
                p.memberNumber = QString::asprintf("%02d-%09d-%d", p.memberType, 500001 + i, i % 10);
                p.relationship = QString();
            } else {
                int m = std::max(0, i - 1 - rnd.below(50));
                while (patients[size_t(m)].member != m) --m;
                p.member = m;
                p.memberType = patients[size_t(m)].memberType;
                p.memberNumber = patients[size_t(m)].memberNumber;
                p.relationship = rnd.chance(0.4)   ? QStringLiteral("S")
                                 : rnd.chance(0.8) ? QStringLiteral("C")
                                                   : QStringLiteral("P");
            }
            const Zip& z = kZips[size_t(p.zip)];
            const int age = int((today - p.birth) / kDay / 365);
            master.add({p.hospNum, p.last, p.first, p.middle, ts(p.birth), QString::number(age), p.sex,
                        p.member == i ? QVariant(p.memberNumber) : QVariant(QString()), p.street, p.barangay,
                        QLatin1String(z.code),
                        QStringLiteral("%1, %2, %3").arg(p.street, p.barangay, QLatin1String(z.town))});
            if (p.member == i)
                members.add({p.memberNumber, p.sex, QString::number(p.memberType), p.last, p.first, p.middle, p.street,
                             p.barangay, QLatin1String(z.province), QLatin1String(z.code), ts(p.birth),
                             p.memberType <= 2 ? QVariant(QString::asprintf("20-%09d-%d", 1000 + i % employerCount,
                                                                            (i % employerCount) % 10))
                                               : QVariant(),
                             p.hospNum});
        }
    }
    w.flush();
    master.commit();
    say(QStringLiteral("master data, %1 patients: %2 s").arg(patientCount).arg(clock.elapsed() / 1000.0, 0, 'f', 1));

    // ---- the confinements, oldest first, each with its claim
    BulkInsert& admissions =
        w("Patient_Data.tbPatient", cols("IDNum,HospNum,AdmDate,DcrDate,AccountNum,MedicareType,RoomID,"
                                         "Used_PHICMemberNumber,AttendingDoctorID"));
    BulkInsert& histories = w("Patient_Data.tbPatientHistory", cols("IDNum,AdmDiagnosis,FinalDiagnosis"));
    BulkInsert& visits =
        w("Patient_Data.tbOutPatient", cols("IDNum,HospNum,AdmDate,DcrDate,MedicareType,HemoNum,ERNum,isHemodialysis,"
                                            "Used_PHICMemberNumber"));
    BulkInsert& bills = w("Billing.tbBillDailyBill", cols("IDNum,RevenueID,ItemID,RefNum,Amount,Quantity"));
    BulkInsert& opBills =
        w("Billing.tbBillOPDailyOut", cols("IDNum,RevenueID,ItemID,RefNum,Amount,Quantity,TransDate"));
    BulkInsert& claimRows =
        w("Medicare.tbMedPatient",
          cols("IDNum,HospNum,MemberNumber,MemberType,AdmDate,DcrDate,Age,PatientDays,LastName,FirstName,MiddleName,"
               "Street,Barangay,"
               "ZipCode,Sex,Condition,CaseCode,DischargeText,DischargeTime,PTBFlag,ClaimDate,EncoderUserID,"
               "AdmDiagnosis,isFiled,"
               "TagTransmittal,TransmittalNum,TransDate,TransUserID,TransBatch,PHICReceived,PaymentDenied,DateDenied,"
               "ReasonDenied,"
               "isTagRTH,RTHDate,RTHReason,TagRefiled,RefiledNum,RefiledDate,LateSubmission,directFreason,"
               "isRefunded,RefundDate,TotalRefunded,VoucherNum,ForPurging,DirectIdnum"));
    BulkInsert& relationships = w("Medicare.tbMedRelationship", cols("IDNum,Relationship,MemberNumber"));
    BulkInsert& form1 = w("Medicare.tbMedForm1", cols("IDNum,MemberNumber,MemberType,employernum,Form1User,Form1date"));
    BulkInsert& otherHospitals =
        w("Medicare.tbPHICOtherHospital",
          cols("MemberNumber,OrderNum,IDNum,HospNum,ConfinementPeriod,HospitalName,FirstICDRVS,"
               "RoomAndBoard,Drugs,Others,ORFee,PhysicianFee,EncodedBy"));
    QHash<QString, int> otherHospitalCount;         // the member's confinements elsewhere recorded so far
    Random elsewhere(options.seed ^ 0x0DD5EEDULL);  // their own draws: the rest of the hospital stays as it was
    BulkInsert& diagnoses = w("Medicare.tbMedDiagnosis", cols("IDNum,DiagID,Diagnosis,ICDCode"));
    BulkInsert& claimDoctors =
        w("Medicare.tbMedDoctors", cols("IDNum,DocCode,DocType,ActualPF,MedicarePF,PatientPF,ServicePerformed,"
                                        "DatePerformed,OrderNum,DoctorName,PHICNumber,TinNumber,SurgeonOperationDate,"
                                        "OrNumber,Payment,DatePaid,WTax,Net"));
    BulkInsert& breakdowns =
        w("Medicare.tbMedClaim", cols("IDNum,ActualRoomBoard,ActualDrug,ActualOthers,ActualOR,ActualOutside,MedOR,"
                                      "MedRoomBoard,MedDrug,MedOthers,MedOutside,PatRoomBoard,PatDrug,PatOthers,PatOR,"
                                      "PatOutside"));
    BulkInsert& computations =
        w("Medicare.tbMedActual", cols("IDNum,UserID,HospNum,ActualRoomBoard,ActualDrug,ActualOthers,ActualOR,"
                                       "MedRoomBoard,MedDrug,MedOthers,MedOR,PatRoomBoard,PatDrug,PatOthers,PatOR,"
                                       "RUV,RVS,PatientType,CaseType"));
    BulkInsert& computedLog = w("Medicare.tbMedComputedLog", cols("IDNum,UserID,Remarks,LogDate"));
    BulkInsert& creditMemos = w("Medicare.tbMedCM", cols("IDNum,CMRoomBoard,CMDrug,CMOthers,CMOR,CMNumber,UserID"));
    BulkInsert& transmittals = w("Medicare.tbMedTransmittal",
                                 cols("IDNum,TransmittalNum,TransDate,UserID,isRefiled,BatchKind,TransmittalKind"));
    BulkInsert& payments =
        w("Medicare.tbMedPayment", cols("IDNum,PaymentOrder,ORNumber,Amount,Tax,RoomBoardAmt,DrugAmt,OthersAmt,ORAmt,"
                                        "DatePaid,UserID,APVNum,RefundAmount,OverPayment"));
    // the over payments allocated for refund (the over-payment entry's petty cash)
    BulkInsert& allocations =
        w("Medicare.tbmedpettycash", cols("IDNum,AllocationNo,ORNumber,DatePaid,paymentfor,Entry,RefundAmount,Payment,"
                                          "PatientName,UserID"));
    // the insurer's cheques as the cashier receipts them: one receipt (a 'CP' line) pays two to six
    // claims and their doctors
    BulkInsert& receipts = w("Billing.tbCashORMaster", cols("RefNum,RevenueID,IDNum,Amount"));
    // and its line in the cashier's daily lines under the payer code, dated the day it was received
    struct Receipt {
        QString number, voucher;
        qint64 total = 0, received = 0;
        int claims = 0, size = 0;
    } receipt;
    // Vouchers, refunds and purge marks draw from their own sequence, so the rest of the hospital stays
    // as it was: the insurer's accounts-payable voucher covers one to three receipts in a row; one
    // receipt in 200 pays 50 claims (a batch payment); 3% of the paid claims were over-paid, half of
    // those refunded, a third of those with an allocation, and 8% of the others under-paid; 4% of the
    // paid and of the denied claims are tagged for purging.
    Random payRnd(options.seed ^ 0xA9B0CE5ULL);
    int voucherNumber = 0, vouchersLeft = 0, receiptCount = 0;
    auto closeReceipt = [&] {
        if (receipt.claims > 0) {
            receipts.add({receipt.number, QStringLiteral("CP"), QStringLiteral("PHIC"), money(receipt.total)});
            opBills.add({QStringLiteral("PHIC"), QStringLiteral("CP"), QStringLiteral("PHIC-CHECK"), receipt.number,
                         money(receipt.total), 1, ts(receipt.received)});
        }
        receipt = {};
    };

    // three in ten admissions come from the tenth of patients with chronic illness
    auto choosePatient = [&] {
        return rnd.chance(0.3) ? rnd.below(std::max(1, patientCount / 10)) : rnd.below(patientCount);
    };
    const int chunk = 25000;
    int refNum = 0, orNumber = 0, directs = 0;
    bool longBillDue = false;      // the next discharged admission has the long bill
    bool slashingBillDue = false;  // the next discharged admission has the slashing bill
    // The backlog day: the claims that would have gone in the weeks before it are transmitted together
    // on it, about 1,000 at 200,000 claims (the electronic claims file of a large day). The days
    // before it are the ones whose claims (about 94% of a day's confinements) reach that count, at
    // most 60.
    const qint64 backlogDay = today - std::min<qint64>(800, span / kDay / 2) * kDay;
    const qint64 perDay = std::max<qint64>(1, qint64(double(claims) * 0.94 / (double(span) / double(kDay))));
    const qint64 backlogFrom = backlogDay - std::min<qint64>(60, (1000 + perDay - 1) / perDay) * kDay;
    // Last month, as the report dialogs take it: at least one claimed hemodialysis visit falls in it,
    // so the hemodialysis ledger has a patient to open on a hospital of any size and on any day.
    const QDate thisMonth(nowTime.date().year(), nowTime.date().month(), 1);
    const qint64 lastMonthFrom = thisMonth.addMonths(-1).toJulianDay() * kDay,
                 lastMonthTo = thisMonth.toJulianDay() * kDay;
    bool hemoLastMonthDue = true;
    std::unique_ptr<db::Transaction> t;
    for (int i = 0; i < claims; ++i) {
        if (i % chunk == 0) {
            if (t) {
                w.flush();
                t->commit();
                say(QStringLiteral("%1 of %2 confinements: %3 s")
                        .arg(i)
                        .arg(claims)
                        .arg(clock.elapsed() / 1000.0, 0, 'f', 1));
            }
            t = std::make_unique<db::Transaction>(c, QStringLiteral("bench.generateHospital confinements"));
        }
        const double kindDraw = double(rnd.below(1000)) / 1000.0;
        const bool inPatient = kindDraw < 0.60, direct = kindDraw >= 0.97;
        const Patient& p = patients[size_t(choosePatient())];
        const Patient& member = patients[size_t(p.member)];
        const Zip& zip = kZips[size_t(p.zip)];
        // admission: spread evenly over the years, at any hour
        qint64 adm = start + qint64((double(i) + double(rnd.below(1000)) / 1000.0) * double(span) / double(claims));
        adm = std::min(adm, now - 600);
        const QDate admDate = QDate::fromJulianDay(adm / kDay);
        const int seq = i + 1;
        // the runs' bills fall due whatever this confinement is, and go to the next discharged admission
        if (seq % kLongBillEvery == 1) longBillDue = true;
        if (seq % kLongBillEvery == kLongBillEvery / 2 + 1) slashingBillDue = true;
        QString key;
        qint64 dcr = 0;
        int stayDays = 0;
        if (direct) {
            key = QString::asprintf("DF%06dD", ++directs);
            stayDays = rnd.between(1, 6);
            dcr = adm + stayDays * kDay + rnd.below(6 * 3600);
            if (dcr > now) dcr = now - 3600;
        } else if (inPatient) {
            key = QString::asprintf("%02d%02d%06d", admDate.year() % 100, admDate.month(), seq);
            stayDays = 1 + rnd.below(3) + (rnd.chance(0.25) ? rnd.below(9) : 0);
            dcr = adm + stayDays * kDay + rnd.below(8 * 3600);
            if (dcr > now) dcr = 0;  // still confined
        } else {
            key = QString::asprintf("%02d%02d%06dB", admDate.year() % 100, admDate.month(), seq);
            dcr = adm + 7200 + rnd.below(4 * 3600);
            if (dcr > now) dcr = 0;  // still in the emergency room
        }
        const Icd& mainDx = kIcd[size_t(rnd.below(int(kIcd.size())))];
        const bool surgical = !direct && inPatient && rnd.chance(0.25);
        const QString clerk = clerks[rnd.below(int(clerks.size()))];
        const QString admissionType = QLatin1String(kAdmissionTypes[size_t(p.memberType - 1)]);

        // the hospital's own rows: admission or visit, diagnoses of the ward, charges
        qint64 roomBoard = 0, drugs = 0, others = 0, operating = 0;
        if (!direct) {
            if (inPatient) {
                admissions.add({key, p.hospNum, ts(adm), tsOrNull(dcr),
                                seq % 10 == 0 ? QString::asprintf("C-%04d", seq / 10 % kCompanies + 1)
                                              : QStringLiteral("A-") + key,
                                admissionType,
                                QStringLiteral("%1-%2")
                                    .arg(rnd.chance(0.7) ? QStringLiteral("W") : QStringLiteral("P"))
                                    .arg(rnd.between(101, 420)),
                                p.memberNumber, doctors[size_t(rnd.below(int(doctors.size())))].id});
                histories.add({key, QLatin1String(mainDx.text),
                               dcr ? QVariant(QLatin1String(mainDx.text)) : QVariant(QString())});
                const int days = std::max(1, stayDays);
                roomBoard = qint64(days) * (rnd.chance(0.7) ? 100000 : 250000);
                drugs = rnd.between(1500, 40000) * 100 + rnd.below(100);
                others = rnd.between(800, 15000) * 100;
                operating = surgical ? rnd.between(8000, 45000) * 100 : 0;
                bills.add({key, QStringLiteral("RB"), days > 1 ? QStringLiteral("WARD") : QStringLiteral("PRIVATE"),
                           QString::asprintf("R%08d", ++refNum), money(roomBoard), days});
                const int drugQuantity = rnd.between(3, 30);
                const bool longBill = longBillDue && dcr, slashingBill = !longBill && slashingBillDue && dcr;
                if (longBill || slashingBill) {
                    // a long stay's bill: its medicines issued line by line, 300 (or 2,000) lines in all
                    // with the room, laboratory, X-ray and operating room lines (the same total)
                    (longBill ? longBillDue : slashingBillDue) = false;
                    const int lines = (longBill ? kLongBillLines : kSlashingBillLines) - 3 - (surgical ? 1 : 0);
                    for (int n = 0; n < lines; ++n)
                        bills.add({key, QStringLiteral("PH"), QString::asprintf("MED%04d", n % 120),
                                   QString::asprintf("P%08d", ++refNum),
                                   money(drugs / lines + (n == lines - 1 ? drugs % lines : 0)), 1 + n % 4});
                } else {
                    bills.add({key, QStringLiteral("PH"), QStringLiteral("MEDICINES"),
                               QString::asprintf("P%08d", ++refNum), money(drugs), drugQuantity});
                }
                bills.add({key, QStringLiteral("LB"), QStringLiteral("LABORATORY"),
                           QString::asprintf("L%08d", ++refNum), money(others * 6 / 10), rnd.between(1, 6)});
                bills.add({key, QStringLiteral("XR"), QStringLiteral("CHEST PA"), QString::asprintf("X%08d", ++refNum),
                           money(others - others * 6 / 10), 1});
                if (surgical)
                    bills.add({key, QStringLiteral("OR"), QLatin1String(rnd.pick(kSurgeries)),
                               QString::asprintf("O%08d", ++refNum), money(operating), 1});
            } else {
                const bool hemoDue =
                    hemoLastMonthDue && adm >= lastMonthFrom && adm < lastMonthTo && dcr > 0 && ageDays(dcr) > 3;
                const bool hemo = rnd.chance(0.08) || hemoDue;
                if (hemo && hemoDue) hemoLastMonthDue = false;
                visits.add({key, p.hospNum, ts(adm), tsOrNull(dcr), admissionType,
                            hemo ? QVariant(QString::asprintf("H-%05d", rnd.below(99999))) : QVariant(QString()),
                            hemo ? QVariant(QString()) : QVariant(QString::asprintf("ER-%06d", seq)), hemo ? 1 : 0,
                            p.memberNumber});
                drugs = rnd.between(200, 5000) * 100;
                others = rnd.between(150, 4000) * 100;
                operating = hemo ? 260000 : 0;
                opBills.add({key, QStringLiteral("PH"), QStringLiteral("MEDICINES"),
                             QString::asprintf("P%08d", ++refNum), money(drugs), rnd.between(1, 5), ts(adm + 1800)});
                opBills.add({key, QStringLiteral("LB"), QStringLiteral("LABORATORY"),
                             QString::asprintf("L%08d", ++refNum), money(others), 1, ts(adm + 2400)});
                if (hemo)
                    opBills.add({key, QStringLiteral("OR"), QStringLiteral("HEMODIALYSIS SESSION"),
                                 QString::asprintf("O%08d", ++refNum), money(operating), 1, ts(adm + 600)});
            }
        } else {
            roomBoard = qint64(stayDays) * 100000;
            drugs = rnd.between(1500, 20000) * 100;
            others = rnd.between(800, 8000) * 100;
        }

        // Claim Form 1 even before discharge for half of the confined
        const bool discharged = dcr > 0;
        const bool claimed = discharged && (direct || ageDays(dcr) > 3 || rnd.chance(0.4));
        if (!discharged && inPatient && rnd.chance(0.5))
            form1.add({key, p.memberNumber, QString::number(p.memberType), QString(), clerk, ts(capNow(adm + 3600))});
        if (!claimed) continue;

        // the claim's status by its age: transmitted, received, paid, denied, returned and refiled
        const qint64 age = ageDays(dcr);
        const double transmitChance = age > 60 ? 0.97 : age > 45 ? 0.8 : age > 15 ? 0.6 : 0.15;
        const bool transmitted = rnd.chance(transmitChance);
        qint64 transDate = 0, received = 0, rth = 0, refiled = 0, denied = 0, paid = 0;
        QString transNum, refiledNum;
        if (transmitted) {
            transDate = capNow(dcr + qint64(rnd.between(5, 19)) * kDay);
            transDate = transDate - transDate % kDay + 9 * 3600 + rnd.below(8 * 3600);
            transDate = capNow(transDate);
            if (transDate >= backlogFrom && transDate < backlogDay + kDay)
                transDate = backlogDay + 9 * 3600 + seq % (8 * 3600);
            const QDate d = QDate::fromJulianDay(transDate / kDay);
            transNum = QString::asprintf("%04d-%04d", d.year(), d.dayOfYear());
            if (ageDays(transDate) > 20 && rnd.chance(0.9))
                received = capNow(transDate + qint64(rnd.between(3, 10)) * kDay);
            if (ageDays(transDate) > 60 && rnd.chance(0.55)) {
                paid = capNow(transDate + qint64(rnd.between(30, 120)) * kDay);
            } else if (ageDays(transDate) > 60 && rnd.chance(0.06)) {
                denied = capNow(transDate + qint64(rnd.between(30, 90)) * kDay);
            } else if (rnd.chance(0.05)) {
                rth = capNow(transDate + qint64(rnd.between(15, 60)) * kDay);
                if (ageDays(rth) > 20 && rnd.chance(0.93)) {
                    refiled = capNow(rth + qint64(rnd.between(5, 15)) * kDay);
                    refiledNum = QStringLiteral("R") + transNum;
                }
            }
        }
        if (paid) {
            if (receipt.claims == receipt.size) {
                closeReceipt();
                receipt.number = QString::asprintf("OR%08d", ++orNumber);
                receipt.size = rnd.between(2, 6);
                if (++receiptCount % 200 == 0) receipt.size = 50;
                if (vouchersLeft == 0) {
                    ++voucherNumber;
                    vouchersLeft = payRnd.between(1, 3);
                }
                --vouchersLeft;
                receipt.voucher = QString::asprintf("APV%07d", voucherNumber);
            }
            ++receipt.claims;
            receipt.received = std::max(receipt.received, paid);
        }
        const bool overPaid = paid && payRnd.chance(0.03);
        const qint64 overPayment = overPaid ? qint64(payRnd.between(100, 5000)) * 100 : 0;
        const qint64 refunded = overPaid && payRnd.chance(0.5) ? capNow(paid + 30 * kDay) : 0;
        const bool allocated = refunded && payRnd.chance(0.34);
        const bool underPaid = paid && !overPaid && payRnd.chance(0.08);
        const bool purgeMark = (paid || denied) && payRnd.chance(0.04);
        const qint64 encoded = capNow(dcr + rnd.below(2 * int(kDay)));
        const int patientAge = int((adm - p.birth) / kDay / 365);
        const bool late = !transmitted && age > 60;
        claimRows.add({key,
                       direct ? QString() : p.hospNum,
                       p.memberNumber,
                       QString::number(p.memberType),
                       ts(adm),
                       ts(dcr),
                       QString::number(patientAge),
                       std::max(1, stayDays),
                       p.last,
                       p.first,
                       p.middle,
                       p.street,
                       p.barangay,
                       QLatin1String(zip.code),
                       p.sex,
                       rnd.chance(0.97) ? QStringLiteral("D") : QStringLiteral("E"),
                       surgical ? QStringLiteral("C") : QStringLiteral("O"),
                       dateText(dcr),
                       timeText(dcr),
                       mainDx.code[0] == 'A' && mainDx.code[1] == '1' ? QStringLiteral("1") : QStringLiteral("0"),
                       ts(encoded),
                       clerk,
                       QLatin1String(mainDx.text),
                       received ? 1 : 0,
                       transmitted ? 1 : 0,
                       transmitted ? QVariant(transNum) : QVariant(),
                       tsOrNull(transDate),
                       transmitted ? QVariant(clerk) : QVariant(),
                       transmitted ? QVariant(1) : QVariant(),
                       tsOrNull(received),
                       denied ? 1 : 0,
                       tsOrNull(denied),
                       denied ? QVariant(QStringLiteral("NOT COMPENSABLE")) : QVariant(),
                       rth ? 1 : 0,
                       tsOrNull(rth),
                       rth ? QVariant(QStringLiteral("INCOMPLETE ATTACHMENTS")) : QVariant(),
                       refiled ? 1 : 0,
                       refiled ? QVariant(refiledNum) : QVariant(),
                       tsOrNull(refiled),
                       late ? 1 : 0,
                       direct ? QVariant(QStringLiteral("CONFINED IN ANOTHER HOSPITAL")) : QVariant(),
                       refunded ? 1 : 0,
                       tsOrNull(refunded),
                       refunded ? QVariant(money(overPayment)) : QVariant(),
                       refunded ? QVariant(QString::asprintf("RV%07d", seq)) : QVariant(),
                       purgeMark ? QStringLiteral("1") : QStringLiteral("0"),
                       direct ? QVariant(key) : QVariant()});
        relationships.add({key, p.relationship, p.memberNumber});
        if (rnd.chance(0.98))
            form1.add({key, p.memberNumber, QString::number(p.memberType),
                       member.memberType <= 2
                           ? QVariant(QString::asprintf("20-%09d-%d", 1000 + p.member % employerCount,
                                                        (p.member % employerCount) % 10))
                           : QVariant(),
                       clerk, ts(encoded)});
        // one claim in twenty records a confinement of the member in another hospital, a month or more before
        if (elsewhere.chance(0.05)) {
            const int order = ++otherHospitalCount[p.memberNumber];
            const qint64 before = adm - qint64(elsewhere.between(30, 700)) * kDay;
            const qint64 days = elsewhere.between(1, 7);
            otherHospitals.add({p.memberNumber, order, key, direct ? QString() : p.hospNum,
                                dateText(before).left(10) + QLatin1Char('-') + dateText(before + days * kDay).left(10),
                                QStringLiteral("OTHER HOSPITAL %1").arg(elsewhere.between(1, 40)),
                                QLatin1String(mainDx.code), money(days * 100000),
                                money(elsewhere.between(1000, 9000) * 100), money(elsewhere.between(500, 5000) * 100),
                                money(0), money(elsewhere.between(0, 3) * 50000), clerk});
        }
        if (transmitted) transmittals.add({key, transNum, ts(transDate), clerk, 0, 1, QStringLiteral("N")});
        if (refiled) transmittals.add({key, refiledNum, ts(refiled), clerk, 1, 1, QStringLiteral("R")});

        // diagnoses: the main one and one to four more
        const int dxCount = rnd.between(2, 5);
        diagnoses.add({key, 1, QLatin1String(mainDx.text), QLatin1String(mainDx.code)});
        for (int n = 2; n <= dxCount; ++n) {
            const Icd& dx = kIcd[size_t(rnd.below(int(kIcd.size())))];
            diagnoses.add({key, n, QLatin1String(dx.text), QLatin1String(dx.code)});
        }

        // doctors: attending physician, then surgeon and anesthesiologist or more physicians (2 to 4)
        const int docCount = rnd.between(2, 4);
        QSet<int> chosen;
        for (int n = 0; n < docCount; ++n) {
            int d = rnd.below(int(doctors.size()));
            while (chosen.contains(d)) d = (d + 1) % int(doctors.size());
            chosen.insert(d);
            QString type;
            int order = 1;
            QString service = QStringLiteral("DAILY VISIT");
            if (n == 0) {
                type = QStringLiteral("P");
            } else if (surgical && n == 1) {
                type = QStringLiteral("S"), order = 2, service = QLatin1String(rnd.pick(kSurgeries));
            } else if (surgical && n == 2) {
                type = QStringLiteral("A"), order = 3, service = QStringLiteral("GENERAL ANESTHESIA");
            } else {
                const int rank = surgical ? 2 : n + 1;
                type = QStringLiteral("P%1").arg(rank), order = 1 + 3 * (rank - 1),
                service = QStringLiteral("CO-MANAGEMENT");
            }
            const qint64 actual = qint64(rnd.between(20, 300)) * 10000;
            const qint64 covered = actual * rnd.between(40, 100) / 100;
            const qint64 performed = adm + qint64(rnd.below(std::max(1, stayDays))) * kDay;
            if (paid) receipt.total += covered;  // the doctor's fee paid under the claim's receipt
            claimDoctors.add({key, doctors[size_t(d)].id, type, money(actual), money(covered), money(actual - covered),
                              service, ts(performed - performed % kDay), order, doctors[size_t(d)].name,
                              doctors[size_t(d)].phicNumber, doctors[size_t(d)].tin,
                              type == QLatin1String("S") ? tsOrNull(performed - performed % kDay) : QVariant(),
                              paid ? QVariant(receipt.number) : QVariant(),
                              paid ? QVariant(money(covered)) : QVariant(), tsOrNull(paid),
                              paid ? QVariant(money(covered / 10)) : QVariant(),
                              paid ? QVariant(money(covered - covered / 10)) : QVariant()});
        }

        // charges: actual, what the insurer covers, what the patient pays
        auto covered = [&](qint64 actual, int pct) { return actual * pct / 100; };
        const qint64 mRB = covered(roomBoard, rnd.between(50, 100)), mDrug = covered(drugs, rnd.between(40, 100)),
                     mOthers = covered(others, rnd.between(40, 100)), mOR = covered(operating, rnd.between(60, 100));
        breakdowns.add({key, money(roomBoard), money(drugs), money(others), money(operating), money(0), money(mOR),
                        money(mRB), money(mDrug), money(mOthers), money(0), money(roomBoard - mRB),
                        money(drugs - mDrug), money(others - mOthers), money(operating - mOR), money(0)});

        // the saved computation, logged once or twice; the newest claims were computed today
        if (rnd.chance(0.97)) {
            const QString computer = clerks[rnd.below(int(clerks.size()))];
            computations.add({key, computer, direct ? QString() : p.hospNum, money(roomBoard), money(drugs),
                              money(others), money(operating), money(mRB), money(mDrug), money(mOthers), money(mOR),
                              money(roomBoard - mRB), money(drugs - mDrug), money(others - mOthers),
                              money(operating - mOR), surgical ? QVariant(QStringLiteral("30.00")) : QVariant(),
                              surgical ? QVariant(QStringLiteral("44950")) : QVariant(),
                              inPatient ? QStringLiteral("I") : QStringLiteral("O"),
                              surgical ? QStringLiteral("B") : QStringLiteral("A")});
            const qint64 computed = age <= 3 || i >= claims - 8
                                        ? today + rnd.below(int(std::max<qint64>(1, now - today)))
                                        : capNow(dcr + rnd.below(3 * int(kDay)));
            if (rnd.chance(0.3))
                computedLog.add({key, computer, QStringLiteral("Computation saved"), ts(capNow(computed - 3 * 3600))});
            computedLog.add({key, computer, QStringLiteral("Computation saved"), ts(computed)});
            if (rnd.chance(0.05))
                creditMemos.add({key, money(roomBoard / 10), money(drugs / 20), money(0), money(0),
                                 QString::asprintf("CM-%07d", seq), computer});
        }

        // the hospital's claim to the insurer: its 'SS' billing line (what the payment list compares the
        // payments with)
        const qint64 hospitalShare = mRB + mDrug + mOthers + mOR;
        if (!direct && inPatient)
            bills.add({key, QStringLiteral("SS"), QStringLiteral("PHIC"), QString::asprintf("S%08d", ++refNum),
                       money(hospitalShare), 1});
        else if (!direct)
            opBills.add({key, QStringLiteral("SS"), QStringLiteral("PHIC"), QString::asprintf("S%08d", ++refNum),
                         money(hospitalShare), 1, ts(capNow(encoded))});

        // the payment of the hospital's share under the claim's receipt (the doctors' fees are paid on their
        // rows above)
        if (paid) {
            // an over payment is the batch entry's: in the payment's amount and recorded on its row
            // an under-paid claim lacks a tenth of its room and board
            // the insurer withholds 2% of the claim: the amount received and the tax together are what was
            // paid, the claim's share exactly for a claim paid in full
            const qint64 shortfall = underPaid ? std::max<qint64>(100, mRB / 10) : 0;
            const qint64 tax = hospitalShare / 50, received = hospitalShare + overPayment - shortfall - tax;
            payments.add({key, 1, receipt.number, money(received), money(tax), money(mRB - shortfall), money(mDrug),
                          money(mOthers), money(mOR), ts(paid), clerk, receipt.voucher,
                          overPaid ? QVariant(money(overPayment)) : QVariant(),
                          overPaid ? QVariant(money(overPayment)) : QVariant()});
            receipt.total += received;
            if (allocated)
                allocations.add({key, 1, receipt.number, ts(refunded), QStringLiteral("REFUND OF OVER PAYMENT"),
                                 QStringLiteral("PETTY CASH"), money(overPayment), money(hospitalShare + overPayment),
                                 p.last + QStringLiteral(", ") + p.first, clerk});
        }
    }
    closeReceipt();
    w.flush();
    t->commit();
    t.reset();
    say(QStringLiteral("%1 confinements: %2 s").arg(claims).arg(clock.elapsed() / 1000.0, 0, 'f', 1));

    // a server keeps its planner's statistics up to date by itself (autovacuum); SQLite has none
    // until someone runs ANALYZE, which the program never does
    if (!c.dialect().isSQLite()) c.execute(QStringLiteral("ANALYZE"), {}, QStringLiteral("bench.generateHospital"));

    GenerationReport report;
    for (const auto& writer : w.all) {
        report.rows[writer->table()] = writer->rows();
        report.totalRows += writer->rows();
    }
    report.seconds = clock.elapsed() / 1000.0;
    return report;
}

}  // namespace bench
