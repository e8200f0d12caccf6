// The benchmarks of EntryBenchmarks.h, each program path beside its floor.
#include "EntryBenchmarks.h"

#include "AccountScreens.h"
#include "ChargeCategory.h"
#include "ClaimBenchmarks.h"
#include "ClaimKey.h"
#include "ComputationBenchmarks.h"
#include "Connection.h"
#include "DbError.h"
#include "Formats.h"
#include "Globals.h"
#include "ListGrid.h"
#include "PlainScreen.h"
#include "Session.h"
#include "frmEntryACR.h"
#include "frmForm1Entry.h"

#include <QDate>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSqlDatabase>
#include <QSqlError>
#include <QTime>

namespace bench {

namespace {

// ---- the claim entry screen: a stored claim opened, beside the claim store's own reads of it and the
// case-rate packages its lists offer

// Stored claims of admissions and visits (direct filings have a screen of their own), in turn.
QString nextEntryKey() {
    static QStringList keys;
    static int n = 0;
    if (keys.isEmpty()) {
        for (const QString& key : claimKeys())
            if (!claimkey::isDirectFiling(key)) keys << key;
        if (keys.isEmpty()) throw db::DbError(QStringLiteral("the hospital has no stored admission claim"));
    }
    return keys[n++ % keys.size()];
}

/// The program's side of an entry row: the screen opened on the claim and timed until its first paint.
Timed openEntryScreen(const QString& screen, const QString& key) {
    const ScopedScript painted(screen);
    Stopwatch clock;
    ui::screens().open(screen, {{QStringLiteral("IdNum"), key}});
    return {clock.seconds(), -1};
}

}  // namespace

Timed programEntryOpen() {
    session().window();
    return openEntryScreen(QStringLiteral("frmEntryACR"), nextEntryKey());
}

namespace {

// What the all-case-rates screen shows of a stored claim beyond the claim store's rows, each read once:
// the case-rate packages of its two lists and the packages of its two case-rate codes, the admission
// with the patient master and the admitting type (newborn check, discharge, the lists' case frame, the
// admitting type, Claim Form 1's birthday, the PIN), the admission's coded diagnoses (else its history's
// final diagnosis), the computation's doctors, the confinement information, the member of Claim Form 1
// (and employer) when another than the claim's, the places of the addresses' zip codes, and the
// server's date (the consent's) with the switch that opens the discharge pickers.
void floorEntryACRShows(const QString& key, const PlainClaim& c) {
    session().plain(QStringLiteral("SELECT %1 AS Now, (SELECT KeyValue FROM Medicare.tbMedSwitch WHERE IDKey = ?)")
                        .arg(db::Dialect(session().where().engine).serverNow()),
                    {QStringLiteral("4")});
    session().plain(
        QStringLiteral("SELECT COALESCE(Package, '1') AS Package, PackageID FROM Medicare.tbmedpackage_New "
                       "WHERE Status = 1 AND isacr = 1 ORDER BY PackageID, Code"));
    // each list's code: the computation's, else (none, or the marker "1") the one the entry saved on the
    // claim; the packages of the codes read apart, the list's thousands of rows without their amounts
    // the codes of the computation and of the claim, and Claim Form 1's member number
    const QVariantMap saved =
        plainMaps(QStringLiteral("SELECT a.FirstICDRVS AS SavedFirstICDRVS, a.SecondICDRVS AS SavedSecondICDRVS, "
                                 "p.FirstICDRVS, p.SecondICDRVS, f.MemberNumber AS Form1Member "
                                 "FROM Medicare.tbMedPatient p LEFT JOIN Medicare.tbMedActual a ON a.IDNum = p.IDNum "
                                 "LEFT JOIN Medicare.tbMedForm1 f ON f.IDNum = p.IDNum WHERE p.IDNum = ?"),
                  {key})
            .value(0);
    const auto noCode = [](const QString& code) { return code.isEmpty() || code == QLatin1String("1"); };
    QVariantList codes;
    for (const char* column : {"firsticdrvs", "secondicdrvs"}) {
        QString code = saved.value(QStringLiteral("saved") + QLatin1String(column)).toString().trimmed();
        if (noCode(code)) code = saved.value(column).toString().trimmed();
        if (!noCode(code) && !codes.contains(code)) codes << code;
    }
    if (!codes.isEmpty())
        session().plain(QStringLiteral("SELECT Code, PackageID, Amount, PF FROM Medicare.tbmedpackage_New "
                                       "WHERE Status = 1 AND isacr = 1 AND Code IN (%1) ORDER BY PackageID")
                            .arg(codes.size() == 1 ? QStringLiteral("?") : QStringLiteral("?, ?")),
                        codes);
    const QString admission = claimkey::admissionTable(key);
    session().plain(QStringLiteral("SELECT a.HospNum, a.AdmDate, a.DcrDate, a.MedicareType, t.PHICDescription, "
                                   "m.BirthDate, m.Own_PHICMemberNumber FROM %1 a "
                                   "LEFT JOIN Patient_Data.tbMaster m ON m.HospNum = a.HospNum "
                                   "LEFT JOIN Medicare.tbAdmPHICTable t ON t.PHICCode = a.MedicareType "
                                   "WHERE a.IDNum = ?")
                        .arg(admission),
                    {key});
    const PlainRows coded = session().plain(
        QStringLiteral("SELECT ICDCode FROM Patient_Data.tbPatientDiagnosis WHERE IDNum = ? ORDER BY Seq"), {key});
    if (coded.isEmpty())
        session().plain(
            claimkey::isOutPatient(key)
                ? QStringLiteral("SELECT Findings FROM Patient_Data.tbOutPatientHistory WHERE IDNum = ?")
                : QStringLiteral("SELECT FinalDiagnosis FROM Patient_Data.tbPatientHistory WHERE IDNum = ?"),
            {key});
    session().plain(QStringLiteral("SELECT DocType, DoctorID FROM Medicare.tbMedActualDoctor WHERE IDNum = ? "
                                   "ORDER BY DocType, DoctorID"),
                    {key});
    session().plain(QStringLiteral("SELECT * FROM Medicare.tbMedConfinementInfo WHERE IDNum = ?"), {key});
    QVariantMap form1Member = c.member;
    const QString form1Number = saved.value("form1member").toString().trimmed();
    const auto bare = [](QString number) { return number.remove(QLatin1Char('-')).trimmed(); };
    if (!form1Number.isEmpty() && bare(form1Number) != bare(c.header.value("membernumber").toString()))
        form1Member = plainMaps(QStringLiteral("SELECT LastName, FirstName, MiddleName, HouseStreet, Barangay, "
                                               "ZipCode, Province, BirthDate, EmployerNum, Sex FROM "
                                               "Medicare.tbMedMember WHERE MemberNumber = ?"),
                                {form1Number})
                          .value(0);
    const QString employer = form1Member.value("employernum").toString().trimmed();
    if (!employer.isEmpty() && employer != c.member.value("employernum").toString().trimmed())
        session().plain(QStringLiteral("SELECT Name, Address FROM Medicare.tbMedEmployer WHERE EmployerNum = ?"),
                        {employer});
    session().plain(
        QStringLiteral("SELECT ZipCode, Town, Province FROM Build_File.tbcoZipCode WHERE ZipCode IN (?, ?, ?)"),
        {c.header.value("zipcode"), c.member.value("zipcode"), form1Member.value("zipcode")});
}

}  // namespace

Timed floorEntryOpen() {
    session().handle();
    const QString key = nextEntryKey();
    const ScreenShape& shape = screenShape(QStringLiteral("frmEntryACR"));
    Stopwatch clock;
    const PlainClaim c = openPlain(key);
    if (c.header.isEmpty()) throw db::DbError(QStringLiteral("claim %1 not found").arg(key));
    floorEntryACRShows(key, c);
    showPlainScreen(shape);
    return {clock.seconds(), -1};
}

// ---- the new-format claim entry screen: a stored claim opened, beside the claim store's own reads
// of it and the benefit packages its list offers (the screen reads any stored claim alike, whatever
// its admission date)

Timed programEntryNewFormatOpen() {
    session().window();
    return openEntryScreen(QStringLiteral("frmEntry"), nextEntryKey());
}

namespace {

// The plain reads and writes of a stored claim's opening shared by the new-format and old-format
// screens: the claim's charge work rows made afresh for the computing user, then the claim store's reads.
void floorStoredClaimOpening(const QString& key) {
    // the claim's charge work rows, made afresh for the computing user as the screen's opening makes them
    QSqlDatabase h = session().handle();
    const PlainRows user =
        session().plain(QStringLiteral("SELECT UserID FROM Medicare.tbMedActual WHERE IDNum = ?"), {key});
    const QString userId = user.isEmpty() ? QString() : user.first().first().toString();
    // the user's rows of the claim replaced in one transaction, nothing emptied before it
    if (!h.transaction()) throw db::DbError(h.lastError().text());
    session().plainExecute(QStringLiteral("DELETE FROM REPORTS.rpt_ChargeWork WHERE IDNum = ? AND UserID = ?"),
                           {key, userId});
    session().plainExecute(
        QStringLiteral("INSERT INTO REPORTS.rpt_ChargeWork (IDNum, UserID, TransDate, RevenueID, ItemID, RefNum, "
                       "LocationID, Description, Quantity, Amount, Position) "
                       "SELECT b.IDNum, ?, ?, b.RevenueID, b.ItemID, b.RefNum, r.LocationID, r.ItemName, b.Quantity, "
                       "b.Amount, %2 "
                       "FROM %1 b LEFT OUTER JOIN Build_File.tbcoRevenueCode r ON r.RevenueID = b.RevenueID "
                       "WHERE b.IDNum = ?")
            .arg(claimkey::isInPatient(key) ? QStringLiteral("Billing.tbBillDailyBill")
                                            : QStringLiteral("Billing.tbBillOPDailyOut"),
                 database::chargecategory::sql()),
        {userId, QDateTime::currentDateTime(), key});
    if (!h.commit()) throw db::DbError(h.lastError().text());
    const PlainClaim c = openPlain(key);
    if (c.header.isEmpty()) throw db::DbError(QStringLiteral("claim %1 not found").arg(key));
}

}  // namespace

Timed floorEntryNewFormatOpen() {
    session().handle();
    const QString key = nextEntryKey();
    const ScreenShape& shape = screenShape(QStringLiteral("frmEntry"));
    Stopwatch clock;
    floorStoredClaimOpening(key);
    session().plain(
        QStringLiteral("SELECT COALESCE(Package, '1') AS Package, PackageID FROM Medicare.tbMedPackage "
                       "WHERE Status = 1 ORDER BY PackageID"));
    showPlainScreen(shape);
    return {clock.seconds(), -1};
}

// ---- the old-format claim entry screen: a stored claim opened, beside the claim store's own reads of
// it (the screen has no package list)

Timed programEntryOldFormatOpen() {
    session().window();
    return openEntryScreen(QStringLiteral("frmOldEntry"), nextEntryKey());
}

Timed floorEntryOldFormatOpen() {
    session().handle();
    const QString key = nextEntryKey();
    const ScreenShape& shape = screenShape(QStringLiteral("frmOldEntry"));
    Stopwatch clock;
    floorStoredClaimOpening(key);
    showPlainScreen(shape);
    return {clock.seconds(), -1};
}

namespace {

// ---- the direct-filing screen: a stored direct filing opened and saved (its own columns written in the
// save's transaction), beside the plain reads of the claim and its direct-filing columns and the
// claim's rows written back with the same columns

QString nextDirectKey() {
    static QStringList keys;
    static int n = 0;
    if (keys.isEmpty()) {
        for (const QString& key : claimKeys())
            if (claimkey::isDirectFiling(key)) keys << key;
        if (keys.isEmpty()) throw db::DbError(QStringLiteral("the hospital has no stored direct filing"));
    }
    return keys[n++ % keys.size()];
}

}  // namespace

Timed programDirectOpenSave() {
    session().window();
    const QString key = nextDirectKey();
    const ScopedScript save(QStringLiteral("frmDirect"),
                            [](QWidget* w) { w->findChild<QPushButton*>(QStringLiteral("cmdSave"))->click(); });
    return rolledBack([&] {
        Stopwatch clock;
        ui::screens().open(QStringLiteral("frmDirect"), {{QStringLiteral("IdNum"), key}});
        return Timed{clock.seconds(), -1};
    });
}

// The screen opens the claim before it saves it: the floor reads it too, shows its plain screen, then
// writes the claim's rows and the direct filing's, in the transaction taken back.
Timed floorDirectOpenSave() {
    session().handle();
    const QString key = nextDirectKey();
    const ScreenShape& shape = screenShape(QStringLiteral("frmDirect"));
    return rolledBack([&] {
        Stopwatch clock;
        const PlainClaim c = openPlain(key);
        if (c.header.isEmpty()) throw db::DbError(QStringLiteral("claim %1 not found").arg(key));
        const PlainRows direct = session().plain(
            QStringLiteral(
                "SELECT directFreason, isTBDotsPatient, PatientDays FROM Medicare.tbMedPatient WHERE IDNum = ?"),
            {key});
        if (direct.isEmpty()) throw db::DbError(QStringLiteral("claim %1 not found").arg(key));
        showPlainScreen(shape);  // shown, then its Save pressed
        const double read = clock.seconds();
        const Timed saved = floorSaveOpened(c, key, [&] {
            session().plainExecute(
                QStringLiteral(
                    "UPDATE Medicare.tbMedPatient SET directFreason = ?, DirectIdnum = ?, isTBDotsPatient = ? "
                    "WHERE IDNum = ?"),
                {direct.first().value(0), key, direct.first().value(1), key});
        });
        return Timed{read + saved.seconds, -1};
    });
}

namespace {

// The stored admission claims whose bill has the generator's long list of charge lines (300), in turn.
QString nextLongBillKey() {
    static QStringList keys;
    static int n = 0;
    if (keys.isEmpty()) {
        for (const QVariantList& row : session().plain(
                 QStringLiteral("SELECT b.IDNum FROM Billing.tbBillDailyBill b "
                                "JOIN Medicare.tbMedPatient mp ON mp.IDNum = b.IDNum "
                                "GROUP BY b.IDNum HAVING COUNT(*) >= 300 AND COUNT(*) < 1000 ORDER BY b.IDNum")))
            keys << row.first().toString();
        if (keys.isEmpty()) throw db::DbError(QStringLiteral("the hospital has no claim with 300 charge lines"));
    }
    return keys[n++ % keys.size()];
}

}  // namespace

// The entry screen shows the charges by category from the saved computation, not the bill's lines: its
// floor is the same reads as any claim's.
Timed programEntryOpenLongBill() {
    session().window();
    return openEntryScreen(QStringLiteral("frmEntryACR"), nextLongBillKey());
}

Timed floorEntryOpenLongBill() {
    session().handle();
    const QString key = nextLongBillKey();
    const ScreenShape& shape = screenShape(QStringLiteral("frmEntryACR"));
    Stopwatch clock;
    const PlainClaim c = openPlain(key);
    if (c.header.isEmpty()) throw db::DbError(QStringLiteral("claim %1 not found").arg(key));
    floorEntryACRShows(key, c);
    showPlainScreen(shape);
    return {clock.seconds(), -1};
}

namespace {

// ---- the claim entry screen: a member found by the number typed (with its employer and zip code),
// beside the plain reads of the same rows

QString nextMemberNumber() {
    static QStringList numbers;
    static int n = 0;
    if (numbers.isEmpty()) {
        numbers = spreadSample(QStringLiteral("SELECT MemberNumber FROM Medicare.tbMedMember ORDER BY MemberNumber"));
        for (QString& number : numbers) number.remove(QLatin1Char('-'));  // typed without dashes, as clerks often do
        if (numbers.isEmpty()) throw db::DbError(QStringLiteral("the hospital has no member"));
    }
    return numbers[n++ % numbers.size()];
}

}  // namespace

Timed programMemberLookup() {
    session().window();
    auto* w = qobject_cast<frmEntryACR*>(ui::screens().screen(QStringLiteral("frmEntryACR")));
    if (!w) throw db::DbError(QStringLiteral("the claim entry screen is not built"));
    auto* number = w->findChild<QLineEdit*>(QStringLiteral("txtMemNumber"));
    const auto memberBox = [w](int i) { return w->findChild<QLineEdit*>(QStringLiteral("txtMember%1").arg(i)); };
    number->setText(nextMemberNumber());
    Stopwatch clock;
    w->txtMemNumber_Enter();
    if (memberBox(0)->text().isEmpty() && memberBox(7)->text().isEmpty())
        throw db::DbError(QStringLiteral("member %1 not found").arg(number->text()));
    return {clock.seconds(), -1};
}

Timed floorMemberLookup() {
    session().handle();
    const QString number = nextMemberNumber();
    Stopwatch clock;
    const QList<QVariantMap> member = plainMaps(
        QStringLiteral("SELECT * FROM Medicare.tbMedMember WHERE REPLACE(MemberNumber, '-', '') = ?"), {number});
    if (member.isEmpty()) throw db::DbError(QStringLiteral("member %1 not found").arg(number));
    plainMaps(QStringLiteral(
                  "SELECT * FROM Medicare.tbMedEmployer WHERE REPLACE(EmployerNum, '-', '') = REPLACE(?, '-', '')"),
              {member.first().value("employernum")});
    plainMaps(QStringLiteral("SELECT * FROM Build_File.tbcoZipCode WHERE ZipCode = ?"),
              {member.first().value("zipcode")});
    return {clock.seconds(), -1};
}

namespace {

// ---- Claim Form 1 entry: a member number typed character by character; every keystroke reloads the
// confinements in other hospitals and the member's account at this hospital, beside the same two reads

QString nextForm1Member() {
    static QStringList numbers;
    static int n = 0;
    if (numbers.isEmpty()) {
        numbers = spreadSample(
            QStringLiteral("SELECT DISTINCT MemberNumber FROM Medicare.tbPHICOtherHospital ORDER BY MemberNumber"));
        if (numbers.isEmpty()) throw db::DbError(QStringLiteral("the hospital has no confinement in another hospital"));
    }
    return numbers[n++ % numbers.size()];
}

}  // namespace

Timed programForm1Typing() {
    session().window();
    g().Form1SelectionKey.clear();
    g().Form1SelectedIDNum.clear();
    auto* w = qobject_cast<frmForm1Entry*>(ui::screens().screen(QStringLiteral("frmForm1Entry")));
    if (!w) throw db::DbError(QStringLiteral("Claim Form 1 entry is not built"));
    w->findChild<QLineEdit*>(QStringLiteral("txtPatInfo0"))->setText(nextAdmission());
    const QString number = nextForm1Member();
    auto* memberNumber = w->findChild<QLineEdit*>(QStringLiteral("txtMemNumber"));
    memberNumber->blockSignals(true);
    memberNumber->clear();
    memberNumber->blockSignals(false);
    Stopwatch clock;
    for (int i = 1; i <= number.size(); ++i) memberNumber->setText(number.left(i));
    const double seconds = clock.seconds();
    if (w->otherHospitals().cell(1, form1::OtherHospitalGrid::colHospital).isEmpty())
        throw db::DbError(QStringLiteral("member %1: no confinement shown").arg(number));
    return {seconds, -1};
}

Timed floorForm1Typing() {
    session().handle();
    const QString key = nextAdmission();
    const QString number = nextForm1Member();
    Stopwatch clock;
    int rows = 0;
    for (int i = 1; i <= number.size(); ++i) {
        const QString typed = number.left(i);
        rows = int(
            plainMaps(
                QStringLiteral(
                    "SELECT * FROM Medicare.tbPHICOtherHospital WHERE IDNum = ? OR MemberNumber = ? ORDER BY OrderNum"),
                {key, typed})
                .size());
        plainMaps(QStringLiteral(
                      "SELECT p.IDNum, p.LastName, p.FirstName, p.MiddleName, p.AdmDate, p.DcrDate, k.ActualRoomBoard, "
                      "k.ActualDrug, k.ActualOthers, k.ActualOR, k.ActualOutside FROM Medicare.tbMedForm1 f "
                      "JOIN Medicare.tbMedPatient p ON p.IDNum = f.IDNum LEFT JOIN Medicare.tbMedClaim k ON k.IDNum = "
                      "f.IDNum "
                      "WHERE REPLACE(f.MemberNumber, '-', '') = REPLACE(?, '-', '') ORDER BY p.AdmDate DESC"),
                  {typed});
    }
    if (rows == 0) throw db::DbError(QStringLiteral("member %1: no confinement").arg(number));
    return {clock.seconds(), -1};
}

namespace {

// ---- the member account: a common last name searched, a member's account loaded from the fixed start

QString nextAccountMember() {
    static QStringList numbers;
    static int n = 0;
    if (numbers.isEmpty()) {
        numbers =
            spreadSample(QStringLiteral("SELECT DISTINCT MemberNumber FROM Medicare.tbMedForm1 WHERE MemberNumber "
                                        "IS NOT NULL ORDER BY MemberNumber"));
        if (numbers.isEmpty()) throw db::DbError(QStringLiteral("the hospital has no Claim Form 1 row"));
    }
    return numbers[n++ % numbers.size()];
}

frmMemberAccount* memberAccountScreen() {
    session().window();
    auto* w = qobject_cast<frmMemberAccount*>(ui::screens().screen(QStringLiteral("frmMemberAccount")));
    if (!w) throw db::DbError(QStringLiteral("the member account is not built"));
    w->loadScreen();
    return w;
}

}  // namespace

Timed programMemberAccountSearch() {
    frmMemberAccount* w = memberAccountScreen();
    w->findChild<QLineEdit*>(QStringLiteral("txtSearch"))->setText(QStringLiteral("SANTOS"));
    Stopwatch clock;
    w->cmdSearch_Click();
    const double seconds = clock.seconds();
    if (w->findChild<ListGrid*>(QStringLiteral("grdSearch"))->Rows() < 3)
        throw db::DbError(QStringLiteral("few members named SANTOS"));
    return {seconds, -1};
}

Timed floorMemberAccountSearch() {
    session().handle();
    Stopwatch clock;
    QVariantList params;
    // the members' last names read by their index's range, as the search reads them, in the pick list's
    // order, into plain rows
    const QString name = lastNameSearch(QStringLiteral("m.LastName"), QStringLiteral("SANTOS"), params);
    const qsizetype rows =
        session()
            .plain(QStringLiteral("SELECT m.LastName, m.FirstName, m.MiddleName, m.MemberNumber FROM "
                                  "Medicare.tbMedMember m WHERE 1 = 1") +
                       name + QStringLiteral(" ORDER BY 1, 2, 3, 4"),
                   params)
            .size();
    if (rows < 2) throw db::DbError(QStringLiteral("few members named SANTOS"));
    return {clock.seconds(), -1};
}

Timed programMemberAccountLoad() {
    frmMemberAccount* w = memberAccountScreen();
    const QString number = nextAccountMember();
    Stopwatch clock;
    w->loadAccount(number);
    const double seconds = clock.seconds();
    if (w->findChild<QLabel*>(QStringLiteral("lblTotal"))->text().isEmpty())
        throw db::DbError(QStringLiteral("member %1: no total").arg(number));
    return {seconds, -1};
}

Timed floorMemberAccountLoad() {
    session().handle();
    const QString number = nextAccountMember();
    const QDateTime start(QDate(2012, 9, 26), QTime(0, 0));
    Stopwatch clock;
    plainMaps(QStringLiteral("SELECT p.IDNum, p.HospNum, p.LastName, p.FirstName, p.MiddleName, p.AdmDate, p.DcrDate, "
                             "k.ActualRoomBoard, k.ActualDrug, k.ActualOthers, k.ActualOR, k.ActualOutside "
                             "FROM Medicare.tbMedForm1 f JOIN Medicare.tbMedPatient p ON p.IDNum = f.IDNum "
                             "LEFT JOIN Medicare.tbMedClaim k ON k.IDNum = f.IDNum "
                             "WHERE REPLACE(f.MemberNumber, '-', '') = REPLACE(?, '-', '') AND p.AdmDate >= ? "
                             "ORDER BY p.AdmDate DESC"),
              {number, dates::toDb(start)});
    plainMaps(QStringLiteral("SELECT a.AdmDate, a.DcrDate FROM Medicare.tbMedForm1 f JOIN Patient_Data.tbPatient a ON "
                             "a.IDNum = f.IDNum WHERE REPLACE(f.MemberNumber, '-', '') = ? AND a.AdmDate >= ? AND "
                             "a.DcrDate IS NOT NULL"),
              {QString(number).remove(QLatin1Char('-')), dates::toDb(start)});
    return {clock.seconds(), -1};
}

}  // namespace bench
