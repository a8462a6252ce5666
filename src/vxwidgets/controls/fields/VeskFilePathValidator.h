#pragma once

#include <vxwidgets/VXWidgetsExport.h>

#include <QList>
#include <QValidator>

/// Checks the name of a file or folder that is about to be created, by rules strict enough for every platform.
/// A leading dot and the invalid characters cannot be typed. A name that Windows would refuse can be typed, since it
/// may be the start of a good one, but not confirmed.
class VXWIDGETS_EXPORT VeskFilePathValidator : public QValidator
{
    Q_OBJECT

public:
    explicit VeskFilePathValidator(QObject* inParent = nullptr);

    const QList<QChar>& invalidCharacters() const { return mInvalidCharacters; }
    void addInvalidCharacter(QChar inCharacter);

    State validate(QString& ioInput, int& ioPosition) const override;

    /// Whether the name, with or without its extension, ends in a dot or a space.
    static bool fileNameHasInvalidWindowsEnding(const QString& inName);
    /// Whether the name is that of a device, such as "con" or "LPT1.txt".
    static bool isReservedWindowsFileName(const QString& inName);

private:
    QList<QChar> mInvalidCharacters{u':', u'/', u'*', u'|', u'\\', u'<', u'>', u'?', u'\u201D', u'"'};
};
