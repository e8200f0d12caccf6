// What the computation screen's tests share: the program set up with a clerk signed in, two member
// types, the revenue groups of the four categories and the patient H-1; the screen opened for a claim.
#pragma once

#include "ComponentData.h"
#include "ComputationScreens.h"
#include "Fixture.h"
#include "Globals.h"
#include "GridEntry.h"
#include "ScreenHost.h"
#include "Scripted.h"
#include "frmMedComputationACR.h"

namespace computationtest {

inline const QString kUser = QStringLiteral("E01");

inline void setUp() {
    fixture::resetProgram();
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
        fixture::insert(QStringLiteral("Build_File.tbcoRevenueCode"), {{"RevenueID", id}, {"ItemName", id}, {"LGRP", group}});
    fixture::patient(QStringLiteral("H-1"), QStringLiteral("DELA CRUZ"), QStringLiteral("JUAN"), QStringLiteral("P"));
}

/// The screen opened for the claim and shown.
inline frmMedComputationACR* open(const QString& key) {
    ui::screens().open(QStringLiteral("frmMedComputationACR"), {{QStringLiteral("IdNum"), key}});
    auto* w = qobject_cast<frmMedComputationACR*>(ui::screens().screen(QStringLiteral("frmMedComputationACR")));
    w->show();
    return w;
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

}  // namespace computationtest
