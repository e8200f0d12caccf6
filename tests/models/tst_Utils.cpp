// modUtils: name suffixes and replacing text.
#include "Fixture.h"
#include "TestMain.h"
#include "modUtils.h"

#include <QTest>

// Both functions under test change the text they are given, so the tests hand over the fetched
// variable and compare it afterwards. SplitNameSuffix also returns the suffix it removed.
class tst_Utils : public QObject {
    Q_OBJECT
private slots:
    void init() { fixture::resetProgram(); }

    void nameSuffixes_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("suffix");
        QTest::addColumn<QString>("rest");
        QTest::newRow("blanks around") << "  DELA CRUZ JR  "
                                       << "JR"
                                       << "DELA CRUZ";
        // "III" contains "II", so the longer suffix has to be looked for first, or the result
        // would be "II".
        QTest::newRow("III, not II") << "SANTOS III"
                                     << "III"
                                     << "SANTOS";
        // One suffix is taken per call: JR is removed and II stays in the name, although it comes
        // first in the text.
        QTest::newRow("JR is looked for before II") << "JUAN II JR"
                                                    << "JR"
                                                    << "JUAN II";
        // The suffix need not be a whole word. The name is cut where JR begins, so the X after it
        // is lost.
        QTest::newRow("anywhere, the rest dropped") << "PEDRO JRX"
                                                    << "JR"
                                                    << "PEDRO";
        QTest::newRow("SR") << "JOSE SR"
                            << "SR"
                            << "JOSE";
        // The search is case sensitive. The blanks around the name are trimmed even when no suffix
        // is found.
        QTest::newRow("lower case is no suffix") << " maria jr "
                                                 << ""
                                                 << "maria jr";
        QTest::newRow("none") << "ANA"
                              << ""
                              << "ANA";
    }
    void nameSuffixes() {
        QFETCH(QString, name);
        QFETCH(QString, suffix);
        QFETCH(QString, rest);
        // This must come before the next comparison, since the call is what shortens the name.
        QCOMPARE(modUtils::SplitNameSuffix(name), suffix);
        QCOMPARE(name, rest);
    }

    void replacing_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("find");
        QTest::addColumn<QString>("with");
        QTest::addColumn<QString>("result");
        QTest::newRow("dashes") << "12-345-678-9"
                                << "-"
                                << ""
                                << "123456789";
        QTest::newRow("slash") << "01/23"
                               << "/"
                               << ""
                               << "0123";
        QTest::newRow("absent") << "12345"
                                << "-"
                                << ""
                                << "12345";
        // One search text matches both "X" and "x", unlike the suffix search, which respects case.
        QTest::newRow("case ignored") << "aXbxc"
                                      << "x"
                                      << "-"
                                      << "a-b-c";
        // Removing "ab" from the middle of "aabb" joins a new "ab", which is removed too. A single
        // pass from left to right would stop at "ab".
        QTest::newRow("searched again from the start") << "aabb"
                                                       << "ab"
                                                       << ""
                                                       << "";
        // An empty text can be found at any position, so without a special case the repeated
        // search would not come to an end.
        QTest::newRow("empty find changes nothing") << "abc"
                                                    << ""
                                                    << "z"
                                                    << "abc";
        // The result "a--b" still contains "-". Searching again from the start would find it
        // without end, so here one replacement has to be enough.
        QTest::newRow("replacement holding the text ends") << "a-b"
                                                           << "-"
                                                           << "--"
                                                           << "a--b";
    }
    void replacing() {
        QFETCH(QString, text);
        QFETCH(QString, find);
        QFETCH(QString, with);
        QFETCH(QString, result);
        // Works in place: text holds the result after the call.
        modUtils::ReplaceAll(text, find, with);
        QCOMPARE(text, result);
    }
};

PHIC_TEST(tst_Utils)
#include "tst_Utils.moc"
