/*
 * Sets up one collator for natural order, on which both the comparison and the list sort are
 * built.
 */
#include <vxcore/catalogue/VXNaturalOrder.h>

#include <algorithm>

QCollator VXNaturalCollator()
{
    // In the C locale a collator compares code points and ignores its numeric mode.
    const QLocale locale;
    QCollator collator(locale.language() == QLocale::C ? QLocale(QLocale::English) : locale);
    collator.setNumericMode(true);
    collator.setCaseSensitivity(Qt::CaseInsensitive);
    return collator;
}

bool NaturalStringCaseInsensitiveCompareLessThan(const QString& inLeft, const QString& inRight)
{
    // Each thread keeps its own collator, set up once with the locale that is the default at its
    // first call.
    thread_local const QCollator collator = VXNaturalCollator();
    return collator.compare(inLeft, inRight) < 0;
}

void NaturalStringSort(QStringList& ioList, Qt::CaseSensitivity inCase)
{
    QCollator collator = VXNaturalCollator();
    collator.setCaseSensitivity(inCase);
    // Being stable, the sort leaves equal names such as "a1" and "A1" in their given order.
    std::stable_sort(ioList.begin(), ioList.end(), [&collator](const QString& inLeft, const QString& inRight) {
        return collator.compare(inLeft, inRight) < 0;
    });
}
