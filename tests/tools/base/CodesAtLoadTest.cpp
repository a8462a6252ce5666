#include <support/Suite.h>

#include <QMetaType>
#include <QTest>

namespace {

/// Runs alone in its process, and touches no code of the library before it asks: a host may look the codes up by name
/// before it builds any bar.
class CodesAtLoadTest : public Test::Suite
{
    Q_OBJECT

private Q_SLOTS:
    void theCodesAreKnownByNameOnceTheLibraryIsLoaded()
    {
        for (const char* name : {"VXBrushMode", "VXPreviewContentMode", "VXPreviewGradientShape"}) {
            const QMetaType type = QMetaType::fromName(name);
            QVERIFY2(type.isValid(), name);
            QCOMPARE(type.sizeOf(), qsizetype(sizeof(qint32)));
        }
    }
};

} // namespace

VX_TEST_SUITE(CodesAtLoadTest)
#include "CodesAtLoadTest.moc"
