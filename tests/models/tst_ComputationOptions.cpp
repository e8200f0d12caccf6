// The computation's variants of each client code, and the options of the installation's client.
#include "ComputationOptions.h"
#include "Globals.h"
#include "TestMain.h"

#include <QTest>

#include <utility>

using computation::ComputationOptions;

namespace {

/// The names of the switches set otherwise than for a hospital without variants.
QStringList variantsOf(const ComputationOptions& o) {
    // A default-constructed set of options is the baseline. A switch is reported when it differs
    // from its default, so the list stays right even for a switch whose default is on.
    const ComputationOptions none;
    // Each switch's name is paired with a pointer to its member. The order of this table is the
    // order of the returned list, so the expected lists below must name their switches in the same
    // order. A new switch has to be added here as well, or the comparison by client would not
    // notice a client that sets it.
    const std::pair<const char*, bool ComputationOptions::*> switches[] = {
        {"emergencyVisits", &ComputationOptions::emergencyVisits},
        {"qualityObjective", &ComputationOptions::qualityObjective},
        {"doctorsDeletedFirst", &ComputationOptions::doctorsDeletedFirst},
        {"doctorBillLinesRemoved", &ComputationOptions::doctorBillLinesRemoved},
        {"companyAccountsListed", &ComputationOptions::companyAccountsListed},
        {"tentativeMemberType", &ComputationOptions::tentativeMemberType},
        {"categoryAmountsFromProcedure", &ComputationOptions::categoryAmountsFromProcedure},
        {"manualAllocation", &ComputationOptions::manualAllocation},
        {"roomAndBoardAllocation", &ComputationOptions::roomAndBoardAllocation},
        {"seniorAllocation", &ComputationOptions::seniorAllocation},
        {"allItemsDistribution", &ComputationOptions::allItemsDistribution},
        {"saveAfterDistribution", &ComputationOptions::saveAfterDistribution},
        {"ordinaryCaseByDefault", &ComputationOptions::ordinaryCaseByDefault},
        {"caseRatePickKeepsCommands", &ComputationOptions::caseRatePickKeepsCommands},
        {"processingFrames", &ComputationOptions::processingFrames},
        {"packageBox", &ComputationOptions::packageBox},
        {"packageBoxEnabled", &ComputationOptions::packageBoxEnabled},
        {"hbpsCommand", &ComputationOptions::hbpsCommand},
        {"doctorFeeOnTop", &ComputationOptions::doctorFeeOnTop},
        {"fixedDoctorTypeFees", &ComputationOptions::fixedDoctorTypeFees},
        {"unitsFeeNotWritten", &ComputationOptions::unitsFeeNotWritten},
        {"visitUnitsFeeNotWritten", &ComputationOptions::visitUnitsFeeNotWritten},
        {"billedDoctorFeesKept", &ComputationOptions::billedDoctorFeesKept},
        {"doctorFeeCeiling", &ComputationOptions::doctorFeeCeiling},
        {"doctorFeeCeilingOnLeave", &ComputationOptions::doctorFeeCeilingOnLeave},
        {"partsByDistributedPackage", &ComputationOptions::partsByDistributedPackage},
        {"distributedPartsPlain", &ComputationOptions::distributedPartsPlain},
    };
    QStringList names;
    // The member pointer reads the same field from both objects. For "VORN" only doctorFeeCeiling
    // differs from the baseline, so the result is a list of that one name.
    for (const auto& [name, field] : switches)
        if (o.*field != none.*field) names << QLatin1String(name);
    return names;
}

}  // namespace

class tst_ComputationOptions : public QObject {
    Q_OBJECT
private slots:
    // Qt Test runs this before each test function and before each data row, so a client name set
    // by one test does not reach the next.
    void init() { resetGlobals(); }

    // Every client code the computation knows, and codes it does not: the switches each one sets.
    void variantsOfEachClient_data() {
        // QFETCH finds these columns by name and checks their type, so both must match the
        // variables fetched in the test function.
        QTest::addColumn<QString>("client");
        QTest::addColumn<QStringList>("variants");
        QTest::newRow("no variants") << "DEMO" << QStringList();
        QTest::newRow("no client code") << "" << QStringList();
        // Letter case counts: "ravo" gets no variants, while "RAVO" in the next row gets three.
        QTest::newRow("codes compare exactly") << "ravo" << QStringList();
        QTest::newRow("RAVO") << "RAVO"
                              << QStringList{"emergencyVisits", "caseRatePickKeepsCommands", "processingFrames"};
        QTest::newRow("XEB") << "XEB"
                             << QStringList{"qualityObjective", "ordinaryCaseByDefault", "packageBox",
                                            "billedDoctorFeesKept"};
        QTest::newRow("ZEH") << "ZEH" << QStringList{"doctorsDeletedFirst"};
        QTest::newRow("TUVO") << "TUVO"
                              << QStringList{"doctorBillLinesRemoved", "roomAndBoardAllocation", "allItemsDistribution",
                                             "saveAfterDistribution", "partsByDistributedPackage"};
        // VULK shares packageBox with XEB but also sets packageBoxEnabled. The two switches are
        // separate, and one does not bring the other.
        QTest::newRow("VULK") << "VULK" << QStringList{"companyAccountsListed", "packageBox", "packageBoxEnabled"};
        QTest::newRow("YV") << "YV" << QStringList{"categoryAmountsFromProcedure"};
        QTest::newRow("ZUH") << "ZUH" << QStringList{"tentativeMemberType", "manualAllocation", "unitsFeeNotWritten"};
        QTest::newRow("WAM") << "WAM" << QStringList{"seniorAllocation"};
        QTest::newRow("NARP") << "NARP" << QStringList{"hbpsCommand"};
        QTest::newRow("FARNEB") << "FARNEB"
                                << QStringList{"doctorFeeOnTop", "fixedDoctorTypeFees", "unitsFeeNotWritten",
                                               "visitUnitsFeeNotWritten"};
        QTest::newRow("VORN") << "VORN" << QStringList{"doctorFeeCeiling"};
        // TOSKA has VORN's switch and one more, so a change to the ceiling has to be considered
        // for both clients.
        QTest::newRow("TOSKA") << "TOSKA" << QStringList{"doctorFeeCeiling", "doctorFeeCeilingOnLeave"};
        QTest::newRow("TANOK") << "TANOK" << QStringList{"distributedPartsPlain"};
    }
    void variantsOfEachClient() {
        QFETCH(QString, client);
        QFETCH(QStringList, variants);
        // The whole list is compared, so a switch set without being expected fails the row just as
        // a missing one does.
        QCOMPARE(variantsOf(computation::computationOptions(client)), variants);
    }

    // The installation's options follow its client code, also when it changes after a first read.
    void theInstallationsOptionsFollowItsClient() {
        // The reference is kept on purpose across the change of client below, to show that callers
        // holding it see the new values and not a stale object.
        const ComputationOptions& options = computation::computationOptions();
        // With the globals just reset, the installation's options must equal the defaults. This is
        // the first read, made before any client name is set here.
        QCOMPARE(options, ComputationOptions());
        g().ClientName = QStringLiteral("TUVO");
        // The call without an argument comes before the kept reference is read again, because that
        // call is where the options can notice the new client name.
        QCOMPARE(computation::computationOptions(), computation::computationOptions(QStringLiteral("TUVO")));
        QVERIFY(options.doctorBillLinesRemoved);  // the same options, made again for the new client
        // A second change checks that switches are also taken back: TUVO's doctorBillLinesRemoved
        // must be off again once RAVO's emergencyVisits is on.
        g().ClientName = QStringLiteral("RAVO");
        QVERIFY(computation::computationOptions().emergencyVisits);
        QVERIFY(!computation::computationOptions().doctorBillLinesRemoved);
    }
};

// The class with Q_OBJECT is defined in this source file and not in a header, so the generated moc
// file has to be included after it.
PHIC_TEST(tst_ComputationOptions)
#include "tst_ComputationOptions.moc"
