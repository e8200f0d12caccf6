// The slashing procedures on a claim's bill: the item lists, the work rows a copy writes and keeps,
// the compensable items and the dump charges rebuilt from them.
#include "Procedures.h"
#include "SlashingTest.h"
#include "TestMain.h"

using namespace slashingtest;

// Both slots call the procedures by name with positional arguments and read many results by column
// number, so a changed parameter or column order breaks them even where the SQL still runs.
class tst_SlashingProcedures : public QObject {
    Q_OBJECT

private slots:
    // QtTest runs this before each slot. Exact counts, such as the two work rows below, hold only
    // if no earlier slot's rows remain.
    void init() { computationtest::setUp(); }

    void chargeListsAndWorkRows() {
        bill();
        db::Connection& c = db::shared();
        const db::Recordset all = c.call(QStringLiteral("Medic_GetCompensableNew"), {"3001"});
        QCOMPARE(all.columnCount(), 14);
        QCOMPARE(all.rowCount(), 5);  // the doctor's fee is no hospital charge
        QStringList codes;
        for (int r = 0; r < all.rowCount(); ++r)
            codes << all.at(r, 1).toString() + QLatin1Char(':') + all.at(r, 6).toString() + QLatin1Char(':') +
                         all.at(r, 7).toString();
        QCOMPARE(codes, (QStringList{"WARD:1:0", "AMOX:2:0", "PARA:2:0", "CBC:3:0", "MINOR:4:0"}));
        QCOMPARE(all.at(1, 2).toString(), QString("CHILDREN'S AMOXICILLIN"));  // the item master's description
        // The second argument narrows the list by the value in column 6: "2" leaves AMOX and PARA.
        // "1" is no such filter, since it returns all five rows although WARD alone carries 1.
        QCOMPARE(c.call(QStringLiteral("Medic_GetNewCompensable"), {"3001", "2"}).rowCount(), 2);
        QCOMPARE(c.call(QStringLiteral("Medic_GetNewCompensable"), {"3001", "1"}).rowCount(), 5);

        // a line copied for two users: the second takes the first's tag
        const QVariantList amox{"AMOX", "CHILDREN'S", 10, "1000", "DR", "2", "3001", "E02", "", "20", "O", "1", "P1"};
        // Index 6 holds the claim and index 7 the user. The apostrophe in the description also
        // checks that text with a quote passes through the call intact.
        c.call(QStringLiteral("Medic_InsertCompensableNew"), amox);
        // No WHERE is needed while the table holds one row. It must run before the second copy,
        // which is meant to find this tag.
        c.execute(
            QStringLiteral("UPDATE Medicare.Medic_DumpCompensable SET isCompensable = 1, QtyAllowed = 0, "
                           "AmountAllowed = 0"));
        QVariantList mine = amox;
        mine[7] = kUser;
        c.call(QStringLiteral("Medic_InsertCompensableNew"), mine);
        // Both rows read 1/0/0, so the second copy took the stored tag and zeros, not its own
        // quantity of 10 and amount of 1000.
        QCOMPARE(workRow("AMOX", "isCompensable, QtyAllowed, AmountAllowed"), QString("1.00/0.00/0.00 1.00/0.00/0.00"));
        c.call(QStringLiteral("Medic_InsertCompensableNew"), mine);  // again: the row stays one
        QCOMPARE(count("Medicare.Medic_DumpCompensable"), 2);
        // Without a user the two users' rows for AMOX come back as one; naming the user picks that
        // user's own row.
        QCOMPARE(c.call(QStringLiteral("Medic_GetLoadCompensable"), {"3001"}).rowCount(), 1);
        const db::Recordset byUser = c.call(QStringLiteral("Medic_GetLoadCompensable"), {"3001", kUser});
        QCOMPARE(byUser.columnCount(), 13);
        QCOMPARE(byUser.at(0, 7).toString(), QString("1"));
        // The third argument is matched with index 5 of the insert: AMOX went in with "2", so "3"
        // finds nothing.
        QCOMPARE(c.call(QStringLiteral("Medic_GetSearchCompensable"), {"3001", kUser, "3"}).rowCount(), 0);
        QCOMPARE(c.call(QStringLiteral("Medic_GetSearchCompensable"), {"3001", kUser, "2"}).rowCount(), 1);
        QCOMPARE(c.call(QStringLiteral("Medic_LoadCompensable"), {"3001", kUser, "0"}).columnCount(), 10);
        QCOMPARE(c.call(QStringLiteral("Medic_LoadCompensable"), {"3001", kUser, "3"}).rowCount(), 0);
        // the list shows the tag made
        QCOMPARE(c.call(QStringLiteral("Medic_GetCompensableNew"), {"3001"}).at(1, 7).toString(), QString("1"));
    }

    // The order matters: work rows are inserted, then tagged, then computed into
    // Medic_Compensable, and only then are the dump charges read and stored.
    void derivedTables() {
        bill();
        db::Connection& c = db::shared();
        const QList<QVariantList> rows{{"AMOX", "AMOX", 10, "1000", "DR", "2", "3001", kUser, "", "20", "O", "1", "P1"},
                                       {"PARA", "PARA", 20, "500", "DR", "2", "3001", kUser, "", "20", "O", "1", "P2"},
                                       {"CBC", "CBC", 1, "300", "LB", "3", "3001", kUser, "", "40", "O", "1", "L1"},
                                       {"CBC", "CBC", 1, "300", "LB", "3", "3001", "E02", "", "40", "O", "1", "L1"}};
        for (const QVariantList& row : rows) c.call(QStringLiteral("Medic_InsertCompensableNew"), row);
        // AMOX tagged non-compensable, PARA limited by the over-medication screen
        c.execute(
            QStringLiteral("UPDATE Medicare.Medic_DumpCompensable SET isCompensable = 1, QtyAllowed = 0, "
                           "AmountAllowed = 0 WHERE Code = 'AMOX'"));
        // PARA was billed as 20 for 500; allowing 12 for 300 makes the billed and allowed figures
        // differ, so the checks below can tell which one a column carries.
        c.execute(QStringLiteral(
            "UPDATE Medicare.Medic_DumpCompensable SET QtyAllowed = 12, AmountAllowed = 300 WHERE Code = 'PARA'"));
        // The compute reads the work rows as they stand now, so both tagging updates have to come
        // before it.
        c.call(QStringLiteral("Medic_AutoComputeCompensableNew"), {"3001"});
        const db::Recordset items = c.query(QStringLiteral(
            "SELECT Code, isCompensable, Quantity, Amount FROM Medicare.Medic_Compensable WHERE IDNum = '3001' "
            "ORDER BY Code"));
        QStringList compensable;
        for (int r = 0; r < items.rowCount(); ++r)
            compensable << QStringLiteral("%1 %2 %3 %4")
                               .arg(items.at(r, 0).toString(), items.at(r, 1).toString(),
                                    fmt::plain(Money::fromVariant(items.at(r, 2))),
                                    fmt::plain(Money::fromVariant(items.at(r, 3))));
        // the laboratory line of two users counts once
        QCOMPARE(compensable, (QStringList{"AMOX 1 10.00 1000.00", "CBC 0 1.00 300.00", "PARA 0 12.00 300.00"}));

        // The dump is not in code order as the items above are: row 0 is AMOX, row 1 PARA and row
        // 2 CBC.
        const db::Recordset dump = c.call(QStringLiteral("Medic_GetDumpChargesNew"), {"3001"});
        QCOMPARE(dump.rowCount(), 3);
        const auto amount = [&](int r, const char* field) {
            return fmt::plain(dump.at(r, QLatin1String(field)).value<Money>());
        };
        QCOMPARE(dump.at(0, "code").toString(), QString("AMOX"));
        QCOMPARE(amount(0, "PHIC Amount2"), QString("0.00"));
        QCOMPARE(amount(1, "PHIC AMount"), QString("500.00"));
        QCOMPARE(amount(1, "PHIC Amount2"), QString("300.00"));
        // Row 0 also carries totals for the whole claim: drugs billed 1000 + 500 = 1500, allowed 0
        // + 300 = 300, which leaves the patient 1200. CBC is allowed in full and adds nothing to
        // the deduction.
        QCOMPARE(amount(0, "ActualDrug"), QString("1500.00"));
        QCOMPARE(amount(0, "MedDrug"), QString("300.00"));
        QCOMPARE(amount(0, "PatDrug"), QString("1200.00"));
        QCOMPARE(amount(0, "ActualOthers"), QString("300.00"));
        QCOMPARE(amount(0, "TotalActualDed"), QString("1200.00"));
        QCOMPARE(dump.at(2, "Category").toString(), QString("OTHERS"));

        // stored as they come; a Null amount is 0
        for (int r = 0; r < dump.rowCount(); ++r) {
            // A dump row is passed on unchanged as the argument list, so the columns of
            // Medic_GetDumpChargesNew must keep the order of Medic_InsertDumpCharges' parameters.
            // Index 21 lands in PHICAmount2.
            QVariantList args = dump.rows()[r];
            if (r == 2) args[21] = QVariant();
            c.call(QStringLiteral("Medic_InsertDumpCharges"), args);
        }
        const auto sum = [&](const char* position) {
            return fmt::plain(c.query(QStringLiteral("SELECT SUM(PHICAmount2) AS s FROM Medicare.Medic_DumpCharges "
                                                     "WHERE IDNum = '3001' AND Position = ?"),
                                      {QLatin1String(position)})
                                  .money("s"));
        };
        // Position 2 adds AMOX's 0 and PARA's 300. Position 3 holds only CBC, whose 300 was
        // replaced by the null, hence 0.00.
        QCOMPARE(sum("2"), QString("300.00"));
        QCOMPARE(sum("3"), QString("0.00"));
    }
};

// The moc include after this line is needed because the Q_OBJECT class is declared in a .cpp file;
// without it the class's meta-object code would be missing at link time.
PHIC_TEST(tst_SlashingProcedures)
#include "tst_SlashingProcedures.moc"
