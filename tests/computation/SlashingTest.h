// What the slashing tests share: the admission 3001 with its bill, and reads of its slashing rows.
#pragma once

#include "Child.h"
#include "ComputationTest.h"
#include "Connection.h"
#include "Formats.h"
#include "ListGrid.h"
#include "SlashingReceiver.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QObject>
#include <QPushButton>
#include <QTest>
#include <tuple>

namespace slashingtest {

using computationtest::kUser;

/// A computation screen as the slashing screen meets it: its grid, refresh box and locked commands.
class FakeComputation : public QObject, public computation::SlashingReceiver {
public:
    explicit FakeComputation(bool inPatient,
                             computation::ComputationScreen screen = computation::ComputationScreen::Dated)
        : grid(inPatient ? 6 : 5, 6), screen(screen) {}
    computation::ComputationScreen slashingScreen() const override { return screen; }
    computation::CellTable& slashingCells() override { return grid; }
    void refreshSlashingCells() override { ++refreshed; }
    void clearSlashingRefresh() override { refreshCleared = true; }
    void lockAfterSlashingView() override { locked = true; }
    void setSlashingCommand(Command which, bool enabled) override { commands[int(which)] = enabled ? 1 : 0; }
    int commands[2] = {-1, -1};  // Save, Part 3 and 4: -1 untouched
    QStringList column(int col, int rows) const {
        QStringList out;
        for (int r = 1; r <= rows; ++r) out << grid.text(r, col);
        return out;
    }
    computation::TextTable grid;
    computation::ComputationScreen screen;  // the computation screen it stands for
    int refreshed = 0;
    bool refreshCleared = false, locked = false;
};

/// The admission 3001: room, two drugs of the pharmacy, a laboratory exam, the operating room and a
/// doctor's fee line (not a hospital charge).
inline void bill() {
    for (auto [id, group, location] : {std::tuple{"DR", "2", "20"}, {"LB", "3", "40"}, {"OR", "4", "50"}})
        db::shared().execute(
            QStringLiteral("UPDATE Build_File.tbcoRevenueCode SET LocationID = ?, LGRP = ? WHERE RevenueID = ?"),
            {location, group, id});
    fixture::insert(QStringLiteral("Build_File.tbcoRevenueCode"),
                    {{"RevenueID", "MD"}, {"ItemName", "DOCTORS FEE"}, {"LGRP", "P"}, {"LocationID", "60"}});
    fixture::insert(QStringLiteral("Build_File.tbcoMedicareItem"),
                    {{"Centre", "DrugsSupplies"}, {"ItemID", "AMOX"}, {"Description", "CHILDREN'S AMOXICILLIN"}});
    fixture::admission(QStringLiteral("3001"), QStringLiteral("H-1"), QDateTime(QDate(2014, 3, 1), QTime(8, 0)));
    const QVariantList lines[] = {{"RB", "WARD", "R1", 2000, 2}, {"DR", "AMOX", "P1", 1000, 10},
                                  {"DR", "PARA", "P2", 500, 20}, {"LB", "CBC", "L1", 300, 1},
                                  {"OR", "MINOR", "O1", 800, 1}, {"MD", "DOC1", "M1", 5000, 1}};
    for (const QVariantList& l : lines)
        fixture::insert(QStringLiteral("Billing.tbBillDailyBill"), {{"IDNum", "3001"},
                                                                    {"RevenueID", l[0]},
                                                                    {"ItemID", l[1]},
                                                                    {"RefNum", l[2]},
                                                                    {"Amount", l[3]},
                                                                    {"Quantity", l[4]}});
}

/// The rows of a table that meet the condition.
inline int count(const QString& table, const QString& where = QStringLiteral("IDNum = '3001'")) {
    return db::shared()
        .query(QStringLiteral("SELECT COUNT(*) AS n FROM ") + table + QStringLiteral(" WHERE ") + where)
        .integer("n");
}

/// The claim's work rows of an item code, one per user in user order: the columns asked, each as an
/// amount, joined by "/".
inline QString workRow(const QString& code, const QString& columns) {
    const db::Recordset rs = db::shared().query(QStringLiteral("SELECT ") + columns +
                                                    QStringLiteral(" FROM Medicare.Medic_DumpCompensable WHERE IDNum "
                                                                   "= '3001' AND Code = ? ORDER BY UserID"),
                                                {code});
    QStringList out;
    for (int r = 0; r < rs.rowCount(); ++r) {
        QStringList cells;
        for (int c = 0; c < rs.columnCount(); ++c) cells << fmt::plain(Money::fromVariant(rs.at(r, c)));
        out << cells.join(QLatin1Char('/'));
    }
    return out.join(QLatin1Char(' '));
}

/// The controls every slashing screen has, found by their object names.
inline QComboBox* cmbSearch(const QObject* w) { return child::of<QComboBox>(w, "cmbSearch"); }
inline QPushButton* cmdActivate(const QObject* w) { return child::of<QPushButton>(w, "cmdActivate"); }
inline QPushButton* cmdExit(const QObject* w) { return child::of<QPushButton>(w, "cmdExit"); }
inline QPushButton* cmdUpdate(const QObject* w) { return child::of<QPushButton>(w, "cmdUpdate"); }
inline QGroupBox* fraCompensable(const QObject* w) { return child::of<QGroupBox>(w, "fraCompensable"); }
inline ListGrid* grdCompensable(const QObject* w) { return child::of<ListGrid>(w, "grdCompensable"); }
inline QLabel* lblTOTAL(const QObject* w) { return child::of<QLabel>(w, "lblTOTAL"); }
inline QLabel* lblTotal1(const QObject* w) { return child::of<QLabel>(w, "lblTotal1"); }
inline QLabel* sbMode(const QObject* w) { return child::of<QLabel>(w, "sbMode"); }

}  // namespace slashingtest
