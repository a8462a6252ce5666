/*
 * Sorts strings for display, reads text files, and prepares text for tool tips and diagnostics.
 */
#include <vxwidgets/theme/VXWidgetsStrings.h>

#include <vxcore/catalogue/VXNaturalOrder.h>

#include <QFile>
#include <QMetaEnum>
#include <QTextDocument>
#include <QTextStream>

#include <algorithm>

QCollator VXWidgetsNaturalCollator()
{
    return VXNaturalCollator();
}

void VXWidgetsSortStringList(QList<QString>& ioList)
{
    const QCollator collator = VXWidgetsNaturalCollator();
    // The algorithm may copy its comparator freely; std::cref makes the copies share one collator.
    std::stable_sort(ioList.begin(), ioList.end(), std::cref(collator));
}

QString VXWidgetsGetString(const QString& inPath)
{
    QFile file(inPath);
    return file.open(QIODevice::ReadOnly) ? QTextStream(&file).readAll() : QString();
}

QString VXWidgetsPlainToolTip(const QString& inText)
{
    // The conversion escapes markup, so "<b>x</b>" shows its tags instead of bold text. Other text
    // needs no change.
    return Qt::mightBeRichText(inText) ? Qt::convertFromPlainText(inText) : inText;
}

QString VXWidgetsDumpStyleState(QStyle::State inState)
{
    const QMetaEnum flags = QMetaEnum::fromType<QStyle::StateFlag>();
    QStringList names;
    for (int i = 0; i < flags.keyCount(); ++i) {
        // A flag of value zero matches only an empty state, so "State_None" never appears beside
        // other names.
        if (inState.testFlag(QStyle::StateFlag(flags.value(i))))
            names.append(QString::fromLatin1(flags.key(i)));
    }
    return names.join(u',');
}
