// What the parts of the hospital's generation share (Hospital.cpp, HospitalSettings.cpp, HospitalPeople.cpp,
// HospitalConfinements.cpp): the random source, the wall-clock times, the names and catalogues, the
// hospital's people, the tables' writers, and the parts themselves.
#pragma once

#include "BulkInsert.h"
#include "Hospital.h"

#include <QDate>
#include <QDateTime>
#include <QElapsedTimer>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <array>
#include <functional>
#include <memory>
#include <vector>

namespace bench {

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

inline constexpr qint64 kDay = 86400;

// In each run of this many confinements, the first discharged admission has a bill of kLongBillLines
// charge lines.
inline constexpr int kLongBillEvery = 1000;
inline constexpr int kLongBillLines = 300;
// In each run of kLongBillEvery confinements, the first discharged admission after its middle has the
// slashing bill: its medicines issued line by line, kSlashingBillLines lines in all.
inline constexpr int kSlashingBillLines = 2000;

inline qint64 wallOf(const QDateTime& t) {
    return t.date().toJulianDay() * kDay + t.time().msecsSinceStartOfDay() / 1000;
}

inline QString ts(qint64 wall) {
    const QDate d = QDate::fromJulianDay(wall / kDay);
    const int s = int(wall % kDay);
    return QString::asprintf("%04d-%02d-%02d %02d:%02d:%02d.000", d.year(), d.month(), d.day(), s / 3600, s / 60 % 60,
                             s % 60);
}
inline QVariant tsOrNull(qint64 wall) { return wall > 0 ? QVariant(ts(wall)) : QVariant(); }
inline QString dateText(qint64 wall) {  // the discharge text as the entry screens hand it over
    const QDate d = QDate::fromJulianDay(wall / kDay);
    const int s = int(wall % kDay);
    return QString::asprintf("%02d/%02d/%04d %02d:%02d:%02d", d.month(), d.day(), d.year(), s / 3600, s / 60 % 60,
                             s % 60);
}
inline QString timeText(qint64 wall) {
    const int s = int(wall % kDay);
    return QString::asprintf("%02d:%02d:%02d", s / 3600, s / 60 % 60, s % 60);
}

// amounts in centavos, bound as exact decimal text
inline QString money(qint64 centavos) { return QString::asprintf("%lld.%02lld", centavos / 100, centavos % 100); }

// ---- names and catalogues

inline constexpr std::array<const char*, 96> kSurnames = {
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
inline constexpr std::array<const char*, 40> kMaleNames = {
    "JUAN",    "JOSE",  "PEDRO",     "ANTONIO", "MANUEL",  "RAMON",  "CARLOS",  "EDUARDO", "ROBERTO",   "DANILO",
    "JOEL",    "MARK",  "JOHN",      "MICHAEL", "RICARDO", "ROMEO",  "ERNESTO", "ALFREDO", "NESTOR",    "ROLANDO",
    "JAYSON",  "KEVIN", "CHRISTIAN", "JERICHO", "PAOLO",   "MIGUEL", "ANGELO",  "RENATO",  "FELIPE",    "ARNEL",
    "VICENTE", "JOVEN", "RODEL",     "RYAN",    "JOMAR",   "ARVIN",  "NOEL",    "LEO",     "FERDINAND", "BENJAMIN"};
inline constexpr std::array<const char*, 40> kFemaleNames = {
    "MARIA",      "ANA",     "ROSA",    "LUZ",      "GRACE",    "CARMELITA", "TERESITA", "LOURDES",
    "ELENA",      "CORAZON", "JOCELYN", "MARICEL",  "JENNIFER", "ANGELICA",  "KRISTINE", "MARY ANN",
    "RUBY",       "CHERRY",  "LIEZEL",  "JOY",      "NORMA",    "LETICIA",   "REMEDIOS", "ESTRELLA",
    "FLORDELIZA", "AILEEN",  "JOANNA",  "RICA",     "MAY",      "APRIL",     "GLORIA",   "VILMA",
    "NIDA",       "EDNA",    "DOLORES", "PATRICIA", "SHIELA",   "HAZEL",     "IRENE",    "CATHERINE"};
inline constexpr std::array<const char*, 12> kBarangays = {"LAHUG",    "MABOLO",    "CAPITOL SITE", "GUADALUPE",
                                                           "BANILAD",  "TALAMBAN",  "POBLACION",    "SAN ROQUE",
                                                           "SAMBAG I", "KAMPUTHAW", "CENTRO",       "BASAK"};
inline constexpr std::array<const char*, 12> kStreets = {
    "RIZAL ST.", "MABINI ST.", "LUNA ST.",  "BONIFACIO ST.",     "OSMENA BLVD",     "GORORDO AVE",
    "MANGO AVE", "COLON ST.",  "JONES AVE", "P. DEL ROSARIO ST", "A.C. CORTES AVE", "N. BACALSO AVE"};
struct Zip {
    const char* code;
    const char* town;
    const char* province;
};
inline constexpr std::array<Zip, 10> kZips = {{{"6000", "CEBU CITY", "CEBU"},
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
inline constexpr std::array<Icd, 30> kIcd = {
    {{"A09", "DIARRHOEA AND GASTROENTERITIS OF PRESUMED INFECTIOUS ORIGIN"},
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
inline constexpr std::array<const char*, 8> kSpecialties = {
    "INTERNAL MEDICINE",     "GENERAL SURGERY", "ANESTHESIOLOGY", "PEDIATRICS",
    "OBSTETRICS-GYNECOLOGY", "CARDIOLOGY",      "NEPHROLOGY",     "ORTHOPEDICS"};
inline constexpr std::array<const char*, 6> kSurgeries = {"APPENDECTOMY",      "CHOLECYSTECTOMY", "HERNIORRHAPHY",
                                                          "CAESAREAN SECTION", "ORIF, FEMUR",     "MASTECTOMY"};
inline constexpr std::array<const char*, 5> kMemberTypeCodes = {"1", "2", "3", "4", "5"};
inline constexpr std::array<const char*, 5> kAdmissionTypes = {"SSS", "GSIS", "IPP", "IND",
                                                               "SSS"};  // by member type 1..5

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

inline QStringList cols(const char* list) {
    return QString::fromLatin1(list).split(QLatin1Char(','), Qt::SkipEmptyParts);
}

/// The company accounts: one in-patient admission in ten is charged to one of them.
inline constexpr int kCompanies = 120;

/// The hospital's size and clock: the claims, the patients, "now" and its day, the years' span and start.
struct Scale {
    int claims = 0;
    int patientCount = 0;
    QDateTime nowTime;
    qint64 now = 0, today = 0, span = 0, start = 0;
};

/// The hospital's people the confinements are drawn from.
struct People {
    std::vector<Doctor> doctors;
    QStringList clerks;
    int employerCount = 0;
    std::vector<Patient> patients;
};

/// The settings of the hospital, its member types, the rate schedules and the catalogues (case rates, the
/// relative value scale, the charge items): fixed rows, nothing drawn from the random sequence.
void writeSettings(Writers& w);
/// The doctors (two whose accreditation ends exactly 60 days from today).
std::vector<Doctor> writeDoctors(Writers& w, Random& rnd, int claims, qint64 today);
/// The employees and the claims employees' rights; answers the claims clerks.
QStringList writeEmployees(db::Connection& c, Writers& w, Random& rnd);
/// The employers, the company accounts, the patients and their PhilHealth members.
std::vector<Patient> writePatients(Writers& w, Random& rnd, int patientCount, int employerCount, qint64 today);
/// Every confinement, oldest first, each with its claim, in transactions of 25,000.
void writeConfinements(db::Connection& c, Writers& w, Random& rnd, const HospitalOptions& options, const Scale& scale,
                       const People& people, const std::function<void(const QString&)>& say,
                       const QElapsedTimer& clock);

}  // namespace bench
