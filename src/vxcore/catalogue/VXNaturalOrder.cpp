#include <vxcore/catalogue/VXNaturalOrder.h>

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
    thread_local const QCollator collator = VXNaturalCollator();
    return collator.compare(inLeft, inRight) < 0;
}
