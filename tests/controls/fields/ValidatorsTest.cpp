/*
 * Runs lists of names through the file-name validator and compares each returned state with the
 * row's expected one, then tries one good and one bad string on the GPS validator. Names that
 * share a verdict sit in one row, so the failure message prints the name itself.
 */
#include <support/Suite.h>

#include <vxwidgets/controls/fields/VeskFilePathValidator.h>
#include <vxwidgets/controls/fields/VeskGPSValidator.h>

namespace {

class ValidatorsTest : public Test::Suite
{
    Q_OBJECT

private Q_SLOTS:
    void judgesFileNames_data()
    {
        QTest::addColumn<QStringList>("names");
        QTest::addColumn<QValidator::State>("expected");
        QTest::newRow("ordinary") << QStringList{"", "a.b", "name.txt", "\u201Cquoted"} << QValidator::Acceptable;
        // Near misses of the reserved names: "console" merely starts with one, and "a.con" has one
        // only after the dot.
        QTest::newRow("nearly devices") << QStringList{"COM0", "COM10", "console", "a.con"} << QValidator::Acceptable;
        // Intermediate lets typing go on: "name." has to be passed through on the way to
        // "name.txt".
        QTest::newRow("bad endings") << QStringList{"name.", "name ", "name .txt", "name..txt"}
                                     << QValidator::Intermediate;
        // Case does not matter, and what follows the first dot does not help: "aux.tar.gz" is
        // judged by "aux".
        QTest::newRow("devices") << QStringList{"con", "Con.txt", "aux.tar.gz", "LPT9"} << QValidator::Intermediate;
        QTest::newRow("leading dot") << QStringList{".hidden", ".."} << QValidator::Invalid;
        QTest::newRow("characters") << QStringList{"a:b", "x/y", "x\\y", "a*", "a|", "<a", "a>", "a?", "a\"", "a\u201D"}
                                    << QValidator::Invalid;
        QTest::newRow("added character") << QStringList{"a#b"} << QValidator::Invalid;
    }

    void judgesFileNames()
    {
        QFETCH(QStringList, names);
        QFETCH(QValidator::State, expected);
        VeskFilePathValidator validator;
        // Added for all rows, so the other rows also show that an extra character leaves the usual
        // verdicts alone.
        validator.addInvalidCharacter(u'#');
        int position = 0;
        for (QString& name : names)
            QVERIFY2(validator.validate(name, position) == expected, qPrintable(name));
    }

    void judgesCoordinates()
    {
        QVERIFY(VeskGPSValidator().validate("45.52, -122.68"));
        QVERIFY(!VeskGPSValidator().validate("north of here"));
    }
};

} // namespace

VX_TEST_SUITE(ValidatorsTest)
#include "ValidatorsTest.moc"
