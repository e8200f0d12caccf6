// The generated hospital's people: doctors, employees and their rights, employers, company accounts, patients
// and their PhilHealth members (Generation.h).
#include "Generation.h"

#include "Connection.h"
#include "EncryptDecrypt.h"

namespace bench {

// Fills the people tables through the BulkInsert that w hands out for each table, and returns
// doctors, clerk ids and patients in memory with the same keys as the rows. The three functions
// draw from one shared rnd, so adding, dropping or moving a draw, or calling them in another
// order, changes every value drawn afterwards. writeEmployees also reads the menu table through
// its connection, so the menu must be filled before it runs. writePatients ties dependents to
// members by position in the returned vector, and members to employers by building the same
// employer number twice.
std::vector<Doctor> writeDoctors(Writers& w, Random& rnd, int claims, qint64 today) {
    // ---- doctors: two whose accreditation ends exactly 60 days from today (the expiring-licences check)
    std::vector<Doctor> doctors;
    {
        // One doctor for every 1,500 claims, held between 40 and 150: 90,000 claims give 60,
        // anything under 61,500 gives 40, and 225,000 or more gives 150.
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
            // Both numbers come from the loop index and use no draw. For i = 12 they are
            // 1100-0000112-2 and 112-012-084; with at most 150 doctors the first TIN group alone
            // keeps them distinct.
            d.phicNumber = QString::asprintf("1100-%07d-%d", 100 + i, i % 10);
            d.tin = QString::asprintf("%03d-%03d-%03d", 100 + i % 900, i % 1000, (i * 7) % 1000);
            // The first two doctors skip the draw altogether. For the others a negative number of
            // days gives an accreditation that has already lapsed.
            const qint64 expires = i < 2 ? today + 60 * kDay : today + qint64(rnd.between(-400, 900)) * kDay;
            // A braced list is evaluated from left to right, so the claim group, vat and tax draws
            // follow the column order; moving a column moves its draw too. Validity starts 3 * 365
            // = 1,095 days before expiry.
            t.add({d.id, d.name, QLatin1String(kSpecialties[size_t(d.specialty)]),
                   QLatin1String(kSpecialties[size_t(d.specialty)]).left(2), d.phicNumber, d.tin,
                   rnd.chance(0.5) ? QStringLiteral("A") : QStringLiteral("B"), ts(expires - 3 * 365 * kDay),
                   ts(expires), rnd.chance(0.2) ? 1 : 0,
                   rnd.chance(0.3) ? QStringLiteral("15.00") : QStringLiteral("10.00")});
            doctors.push_back(d);
        }
    }
    return doctors;
}

QStringList writeEmployees(db::Connection& c, Writers& w, Random& rnd) {
    // ---- employees: the benchmarks' administrator, the claims clerks (departments 8 and 00), others
    QStringList clerks;
    {
        // main and names are both held and filled in turn, so the reference from the first w call
        // has to stay valid after the second.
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
            // Among E001 to E014 every third goes to department 00 (E003, E006, E009, E012) and
            // the other ten to 8. From E015 on, 10 + i % 7 gives 10 to 16, which can't meet a
            // claims department: E015 lands in 11.
            const QString dept =
                i <= 14 ? (i % 3 == 0 ? QStringLiteral("00") : QStringLiteral("8")) : QString::number(10 + i % 7);
            // Every fourth employee gets right code A, and of these forty E001 alone gets S. The
            // password is derived from the id, so it costs no draw.
            main.add({id, passwords::scramble(QStringLiteral("pw") + id), dept,
                      i % 4 == 0 ? QStringLiteral("A") : QString(), i == 1 ? QStringLiteral("S") : QString(), last});
            names.add({id, last, first, first.left(1) + last.left(1)});
            if (i <= 14) clerks << id;
        }
    }
    // rights of every claims employee over every numbered menu item
    {
        // The order matters: the clerks' rights are drawn while walking the menu, so a different
        // row order would give the same draws to different items. An empty menu leaves the rights
        // table without rows, while the employees are still written.
        const db::Recordset menu = c.query(QStringLiteral("SELECT MenuID FROM Medicare.tbMedMenu ORDER BY MenuID"), {},
                                           QStringLiteral("bench.generateHospital"));
        BulkInsert& t = w("Medicare.tbMedUserSetting", cols("EmployeeID,MenuID,Status"));
        for (int r = 0; r < menu.rowCount(); ++r) {
            const QString id = menu.at(r, 0).toString();
            t.add({QLatin1String(kBenchUser), id, 1});
            // A refused right is written as a row with Status 0 rather than left out, so each menu
            // item gets 15 rows: the administrator's and one for each of the 14 clerks.
            for (const QString& clerk : clerks) t.add({clerk, id, rnd.chance(0.7) ? 1 : 0});
        }
    }
    return clerks;
}

std::vector<Patient> writePatients(Writers& w, Random& rnd, int patientCount, int employerCount, qint64 today) {
    // ---- employers, patients and their PhilHealth members
    {
        // The number format here is repeated in the tbMedMember rows below, where it is rebuilt
        // from an index. Change both together or members will point at employers that don't exist.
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
    {
        BulkInsert& t = w("Patient_Data.tbCompanyAccount", cols("AccountNum,Company"));
        for (int i = 1; i <= kCompanies; ++i)
            t.add({QString::asprintf("C-%04d", i), QStringLiteral("COMPANY %1 INC").arg(i, 3, 10, QLatin1Char('0'))});
    }
    // Sized in full before the loop, so p stays valid and an earlier patient can be reached by
    // index.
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
            // The span is 90 * 365 = 32,850 days less 30, so nobody is younger than about a month
            // and no birth date falls after today.
            p.birth = oldest + qint64(rnd.below(int((today - oldest) / kDay - 30))) * kDay;
            // seven in ten are members themselves; the others are the spouse, child or parent of an earlier member
            if (i == 0 || rnd.chance(0.7)) {
                // Pointing at one's own index is what marks a member; the search for dependents
                // and both inserts below test exactly this.
                p.member = i;
                // Each chance is drawn only when the one before it failed, so the shares are 40%,
                // 15%, 6.75%, about 23% and about 15% for types 1 to 5.
                p.memberType = rnd.chance(0.4)    ? 1
                               : rnd.chance(0.25) ? 2
                               : rnd.chance(0.15) ? 3
                               : rnd.chance(0.6)  ? 4
                                                  : 5;
                p.memberNumber = QString::asprintf("%02d-%09d-%d", p.memberType, 500001 + i, i % 10);
                p.relationship = QString();
            } else {
                // Picks one of the patients shortly before this one, then steps back to the
                // nearest member. With i = 10 and a draw of 3 it starts at 6 and, if 6 and 5 are
                // dependents, settles on 4. Patient 0 is a member by rule, so the walk ends there
                // at the latest, and a dependent never hangs on another dependent.
                int m = std::max(0, i - 1 - rnd.below(50));
                while (patients[size_t(m)].member != m) --m;
                p.member = m;
                p.memberType = patients[size_t(m)].memberType;
                p.memberNumber = patients[size_t(m)].memberNumber;
                // The second chance applies to the 60% left over: 40% spouses, 48% children, 12%
                // parents.
                p.relationship = rnd.chance(0.4)   ? QStringLiteral("S")
                                 : rnd.chance(0.8) ? QStringLiteral("C")
                                                   : QStringLiteral("P");
            }
            const Zip& z = kZips[size_t(p.zip)];
            // Years of 365 days, as in the oldest birth date, which keeps ages between 0 and 90:
            // 10,000 days make 27.
            const int age = int((today - p.birth) / kDay / 365);
            master.add({p.hospNum, p.last, p.first, p.middle, ts(p.birth), QString::number(age), p.sex,
                        p.member == i ? QVariant(p.memberNumber) : QVariant(QString()), p.street, p.barangay,
                        QLatin1String(z.code),
                        QStringLiteral("%1, %2, %3").arg(p.street, p.barangay, QLatin1String(z.town))});
            // Dependents get no row here, so a member number has one row however many patients
            // share it. Types 1 and 2 get an employer, which needs employerCount above zero: with
            // 300 employers, patient 1234 gets index 34 and number 20-000001034-4.
            if (p.member == i)
                members.add({p.memberNumber, p.sex, QString::number(p.memberType), p.last, p.first, p.middle, p.street,
                             p.barangay, QLatin1String(z.province), QLatin1String(z.code), ts(p.birth),
                             p.memberType <= 2 ? QVariant(QString::asprintf("20-%09d-%d", 1000 + i % employerCount,
                                                                            (i % employerCount) % 10))
                                               : QVariant(),
                             p.hospNum});
        }
    }
    return patients;
}

}  // namespace bench
