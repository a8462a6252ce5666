#pragma once

#include <QHash>
#include <QList>
#include <QSize>
#include <QString>

#include <stdexcept>

/// Anything that keeps a resource from being made. It ends the tool, and with it the build.
struct ArtworkError : std::runtime_error
{
    explicit ArtworkError(const QString& inMessage)
        : std::runtime_error(inMessage.toStdString())
    {
    }
};

/// One line of manifest.txt, whose head describes the fields.
struct ManifestEntry
{
    QString path;
    QString sourceKind;
    QString source;
    QSize size;
    QHash<QString, QString> options;
};

QList<ManifestEntry> readManifest(const QString& inPath);
QByteArray readFile(const QString& inPath);
