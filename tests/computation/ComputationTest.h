// What the computation screen's tests share: the program set up with a clerk signed in, two member
// types, the revenue groups of the four categories and the patient H-1; the screen opened for a claim.
#pragma once

#include "CaseRateCore.h"
#include "Child.h"
#include "ComponentData.h"
#include "ComputationScreens.h"
#include "Connection.h"
#include "DatedRateCore.h"
#include "Fixture.h"
#include "Formats.h"
#include "Globals.h"
#include "GridEntry.h"
#include "Procedures.h"
#include "Recordset.h"
#include "ScreenHost.h"
#include "Scripted.h"
#include "frmMedComputationACR.h"
#include "procedures/Registration.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QTest>

namespace computationtest {

inline const QString kUser = QStringLiteral("E01");

/// The screens, the hospital, the clerk E01 logged in, the member types, the revenue groups and the
/// patient H-1, on the program's connection as it stands.
inline void setUpOnTheConnection() {
    scripted::install();
    computation::registerScreens();
    fixture::hospital();
    fixture::employee(kUser, QStringLiteral("pw"));
    fixture::login(kUser, QStringLiteral("pw"));
    g().ClientName = QStringLiteral("TEST");
    g().BenefitsImplementationDate = QDate(2013, 1, 1);
    fixture::memberType(1, QStringLiteral("SSS"));
    fixture::memberType(2, QStringLiteral("GSIS"));
    for (auto [id, group] : {std::pair{"RB", "1"}, {"DR", "2"}, {"LB", "3"}, {"OR", "4"}})
        fixture::insert(QStringLiteral("Build_File.tbcoRevenueCode"),
                        {{"RevenueID", id}, {"ItemName", id}, {"LGRP", group}});
    fixture::patient(QStringLiteral("H-1"), QStringLiteral("DELA CRUZ"), QStringLiteral("JUAN"), QStringLiteral("P"));
}

/// The values a save sends to one of its procedures, which meanwhile writes nothing; the save's own
/// procedures stand again once this goes.
class SentTo {
public:
    explicit SentTo(const QString& procedure) {
        db::ProcedureRegistry::instance().add(procedure, [this](db::Connection&, const db::ProcArgs& a) {
            calls << a.values();
            return db::noRows();
        });
    }
    ~SentTo() { database::procedures::registerComputationSave(db::ProcedureRegistry::instance()); }
    SentTo(const SentTo&) = delete;
    SentTo& operator=(const SentTo&) = delete;
    QList<QVariantList> calls;
};

/// A grid width in pixels whose twips divided by 6 end in a half after an even number (6615 twips
/// gives 1102.5): rounded half to even it gives 1102, half away from zero 1103. Wide enough for a sixth
/// to show the amounts' headings, which no grid is laid out narrower than.
inline int halfSixthWidth() {
    int pixels = 440;
    while (twips::fromPixels(pixels) % 12 != 3) ++pixels;
    return pixels;
}

/// As setUpOnTheConnection, on a program reset for one workstation.
inline void setUp() {
    fixture::resetProgram();
    setUpOnTheConnection();
}

/// An admission's bill: one line each of room and board, drugs, laboratory and O.R.
inline void charges(const QString& key, const QStringList& amounts) {
    const char* revenues[] = {"RB", "DR", "LB", "OR"};
    for (int i = 0; i < 4; ++i)
        fixture::insert(QStringLiteral("Billing.tbBillDailyBill"), {{"IDNum", key},
                                                                    {"RevenueID", QLatin1String(revenues[i])},
                                                                    {"ItemID", "I1"},
                                                                    {"RefNum", "R1"},
                                                                    {"Amount", amounts[i]},
                                                                    {"Quantity", 1}});
}

/// A visit of the patient H-1 with its bill: one line each of drugs, laboratory and O.R.
inline void visitWithBill(const QString& key, const QDateTime& on,
                          const QStringList& amounts = {"300.00", "200.00", "100.00"}) {
    fixture::visit(key, QStringLiteral("H-1"), on);
    fixture::insert(QStringLiteral("Medicare.tbMedPatient"), {{"IDNum", key}, {"HospNum", "H-1"}});
    const char* revenues[] = {"DR", "LB", "OR"};
    for (int i = 0; i < 3; ++i)
        fixture::insert(QStringLiteral("Billing.tbBillOPDailyOut"), {{"IDNum", key},
                                                                     {"RevenueID", QLatin1String(revenues[i])},
                                                                     {"ItemID", "I1"},
                                                                     {"RefNum", "R1"},
                                                                     {"Amount", amounts[i]},
                                                                     {"Quantity", 1}});
}

/// A benefit package of the dated schedule, offered.
inline void package(const QString& id, const QString& name, double amount, double pf, bool slashing = false) {
    fixture::insert(QStringLiteral("Medicare.tbMedPackage"), {{"PackageID", id},
                                                              {"Package", name},
                                                              {"Amount", amount},
                                                              {"PF", pf},
                                                              {"Status", 1},
                                                              {"IsAllowSlashing", slashing ? 1 : 0},
                                                              {"isZBenefit", 0}});
}

/// A claim's rows of a table, and their count.
inline db::Recordset row(const QString& table, const QString& key) {
    return db::shared().query(QStringLiteral("SELECT * FROM %1 WHERE IDNum = ?").arg(table), {key});
}
inline int rowsOf(const QString& table, const QString& key) { return row(table, key).rowCount(); }

/// The screen was asked for since the host's requests were last cleared.
inline bool opened(const QString& screen) {
    for (const auto& r : ui::screens().requests())
        if (r.name == screen) return true;
    return false;
}

/// The re-validations asked since the host's requests were last cleared: "remark|claim key box".
inline QStringList revalidations() {
    QStringList out;
    for (const auto& r : ui::screens().requests())
        if (r.name == QLatin1String("frmTransaction_UserValidation"))
            out << r.properties.value(QStringLiteral("Remarks")).toString() + QLatin1Char('|') +
                       r.properties.value(QStringLiteral("IdNum")).toString();
    return out;
}

/// A rate row of the dated schedule for member type 1, in force from 04/05/2009.
inline void datedRate(const QString& letter, double room, double drugs, double others) {
    fixture::insert(QStringLiteral("Medicare.tbMedNewRates"), {{"Type", "1"},
                                                               {"Category", letter},
                                                               {"AppliedDate", QDateTime(QDate(2009, 4, 5), QTime())},
                                                               {"RoomAndBoard", room},
                                                               {"Drugs", drugs},
                                                               {"Others", others}});
}

/// The screen opened for the claim and shown.
inline frmMedComputationACR* open(const QString& key) {
    ui::screens().open(QStringLiteral("frmMedComputationACR"), {{QStringLiteral("IdNum"), key}});
    auto* w = qobject_cast<frmMedComputationACR*>(ui::screens().screen(QStringLiteral("frmMedComputationACR")));
    w->show();
    return w;
}

/// A case rate of the table in force.
inline void caseRate(const QString& code, const QString& packageId, const QString& name, double amount, double pf,
                     double hci = 0, double medRoomBoard = 0) {
    fixture::insert(QStringLiteral("Medicare.tbmedpackage_New"), {{"Code", code},
                                                                  {"PackageID", packageId},
                                                                  {"Package", name},
                                                                  {"Amount", amount},
                                                                  {"PF", pf},
                                                                  {"isACR", 1},
                                                                  {"HCIPercentage", hci},
                                                                  {"PFPercentage", hci},
                                                                  {"MedRoomBoard", medRoomBoard}});
}

/// The search's pick for a slot, in the search's order: multiplier, name, code and package id, the
/// pricing, then the fee; through the screen's side of the search (CaseRateCaller), as the search does.
inline void pick(frmMedComputationACR* s, int slot, const QString& packageId, const QString& code, const QString& name,
                 double fee, int repetitions) {
    computation::CaseRateCaller& caller = *s;
    if (slot == 0)
        caller.setFirstProcMultiplier(repetitions);
    else
        caller.setSecondProcMultiplier(repetitions);
    child::of<QLabel>(s, "lblCaseRates", slot)->setText(name);
    (slot == 0 ? child::of<QLineEdit>(s, "txtIcdCode1") : child::of<QLineEdit>(s, "txtIcdCode2"))->setText(code);
    child::of<QComboBox>(s, "cmbPackageID", slot)->setEditText(packageId);
    caller.ComputePackage(slot, QString::number(packageId.toInt() - 1));
    s->slotFee(slot) = Money::fromDouble(fee * repetitions);
}

/// The computation screen of that name opened for the claim (not shown).
template <typename Screen>
Screen* openScreen(const QString& name, const QString& key) {
    ui::screens().open(name, {{QStringLiteral("IdNum"), key}});
    return qobject_cast<Screen*>(ui::screens().screen(name));
}

/// A column of a category grid: the category rows and the TOTAL row.
inline QStringList column(const GridEntry* grid, int col) {
    QStringList out;
    for (int r = 1; r < grid->RowCount(); ++r) out << grid->CellText(r, col);
    return out;
}

/// The in-patient grid of the core with each category's hospital bill (Actual HB) and compensable Actual.
inline computation::TextTable chargesGrid(const QStringList& actualHB, const QStringList& actual) {
    computation::TextTable t(6, 6);
    for (int r = 0; r < 4; ++r) {
        t.setText(r + 1, computation::ActualHB, actualHB.value(r));
        t.setText(r + 1, computation::Actual, actual.value(r));
    }
    return t;
}

/// Rows 1 to `rows` of a column of the core's grid.
inline QStringList categoryColumn(const computation::CellTable& t, int col, int rows = 4) {
    QStringList out;
    for (int r = 1; r <= rows; ++r) out << t.text(r, col);
    return out;
}

/// A doctors' grid of rows "type:actual:medicare" (codes "Dn", names "DR n"), the type in column 4.
inline computation::TextTable doctorRows(const QStringList& rows) {
    computation::TextTable t(int(rows.size()) + 1, 6);
    for (int r = 0; r < rows.size(); ++r) {
        const QStringList f = rows[r].split(QLatin1Char(':'));
        t.setText(r + 1, 0, QStringLiteral("D%1").arg(r + 1));
        t.setText(r + 1, 1, QStringLiteral("DR %1").arg(r + 1));
        t.setText(r + 1, 2, f.value(1));
        t.setText(r + 1, 3, f.value(2));
        t.setText(r + 1, 4, f.value(0));
    }
    return t;
}

/// The columns of a limits table: member type, case letter, the rates' date (the dated schedule's), days,
/// RUV, the Actual column, whether rates were found, and the Medicare and Patient columns expected.
inline void limitColumns(bool dated) {
    QTest::addColumn<int>("memberType");
    QTest::addColumn<QString>("letter");
    if (dated) QTest::addColumn<QString>("date");
    QTest::addColumn<QString>("days");
    QTest::addColumn<QString>("ruv");
    QTest::addColumn<QStringList>("actual");
    QTest::addColumn<bool>("found");
    QTest::addColumn<QStringList>("medicare");
    QTest::addColumn<QStringList>("patient");
}
/// One row of a limits table: the schedule that `load(memberType, letter, date, ruv)` answers applied to
/// a bill of 9000, 8000, 6000, 5000 with the row's Actual column.
template <typename Load>
void checkLimitRow(bool dated, Load load) {
    QFETCH(int, memberType);
    QFETCH(QString, letter);
    const QString date = dated ? *static_cast<QString*>(QTest::qData("date", qMetaTypeId<QString>())) : QString();
    QFETCH(QString, days);
    QFETCH(QString, ruv);
    QFETCH(QStringList, actual);
    QFETCH(bool, found);
    QFETCH(QStringList, medicare);
    QFETCH(QStringList, patient);
    const computation::dated::ScheduleRates rates = load(memberType, letter, date, ruv);
    QCOMPARE(rates.found, found);
    computation::TextTable t = chargesGrid({"9000.00", "8000.00", "6000.00", "5000.00"}, actual);
    if (found)
        computation::dated::applyLimits(t, computation::Policy::datedInPatient(), rates,
                                        {computation::dated::caseTypeOfLetter(letter), days, ruv}, false);
    QCOMPARE(categoryColumn(t, computation::PhilHealth), medicare);
    QCOMPARE(categoryColumn(t, computation::Patient), patient);
}

/// The columns of a fees table: the units' fee, the doctors' rows "type:actual:medicare", the client's
/// rules (0 plain, 1 ZUH or FARNEB, 2 XEB) and the Medicare column expected.
inline void feeColumns() {
    QTest::addColumn<double>("fee");
    QTest::addColumn<QStringList>("rows");
    QTest::addColumn<int>("rules");
    QTest::addColumn<QStringList>("medicare");
}
/// One row of a fees table through `compute(doctors, lastRow, fee, rules)`, a schedule's fee rules.
template <typename Compute>
void checkFeeRow(Compute compute) {
    QFETCH(double, fee);
    QFETCH(QStringList, rows);
    QFETCH(int, rules);
    QFETCH(QStringList, medicare);
    computation::TextTable t = doctorRows(rows);
    compute(t, int(rows.size()), Money::fromDouble(fee), computation::dated::FeeRules{rules == 2, rules == 1});
    QCOMPARE(categoryColumn(t, 3, int(rows.size())), medicare);
}

}  // namespace computationtest
