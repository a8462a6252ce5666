/*
 * Reads the manifest into a list of entries in file order. Each line is cleaned, split at spaces
 * and checked before it is kept, and the first bad one throws, so a caller gets a complete list or
 * none.
 */
#include "Manifest.h"

#include <QFile>
#include <QSet>

namespace {

QSize parseSize(const QString& inText)
{
    // A single number makes a square, because the first and last parts are then the same: "24"
    // gives 24 by 24. Text that is no number counts as 0, which leaves the size empty for
    // parseLine to refuse.
    const QStringList sides = inText.split(u'x');
    return {sides.first().toInt(), sides.last().toInt()};
}

ManifestEntry parseLine(const QString& inLine)
{
    static const QStringList kOptions{"color", "stroke", "pad", "plate", "radius", "halo", "rotate", "flip", "twin"};

    const QStringList words = inLine.split(u' ');
    ManifestEntry entry{words.first(),
                        words.value(1).section(u':', 0, 0),
                        words.value(1).section(u':', 1),
                        parseSize(words.value(2)),
                        {}};
    // Words missing from a short line read as empty, so they are caught here too. Only a "file"
    // entry, which is copied as it is, may go without a size.
    if (entry.source.isEmpty() || (entry.sourceKind != "file" && entry.size.isEmpty()))
        throw ArtworkError("a source or a size is missing in: " + inLine);

    for (const QString& option : words.mid(3)) {
        const QString name = option.section(u'=', 0, 0);
        if (!kOptions.contains(name))
            throw ArtworkError("unknown option in: " + inLine);
        entry.options.insert(name, option.section(u'=', 1));
    }
    return entry;
}

} // namespace

QList<ManifestEntry> readManifest(const QString& inPath)
{
    QList<ManifestEntry> entries;
    QSet<QString> paths;
    for (const QString& rawLine : QString::fromUtf8(readFile(inPath)).split(u'\n')) {
        // Collapsing runs of blanks lets parseLine split at single spaces without getting empty
        // words.
        const QString line = rawLine.simplified();
        if (line.isEmpty() || line.startsWith(u'#'))
            continue;
        const ManifestEntry& entry = entries.emplace_back(parseLine(line));
        if (paths.contains(entry.path))
            throw ArtworkError(entry.path + " is listed twice");
        paths.insert(entry.path);
    }
    return entries;
}

QByteArray readFile(const QString& inPath)
{
    QFile file(inPath);
    if (!file.open(QIODevice::ReadOnly))
        throw ArtworkError("cannot read " + inPath);
    return file.readAll();
}
