#pragma once

#include <vxwidgets/VXWidgetsExport.h>

#include <vxcore/catalogue/VXQtPath.h>

/// A place among the presets as one string: a model (the root of a preset tree), a category in it and a preset in
/// the category, joined by kPresetPathSeparator, as in "User:Portraits:Soft Light". The favourites have no category
/// level: "Favorites:Soft Light" names a favourite preset. Parts cannot hold the separator; there is no escaping.
///
/// Choose it to tell the parts of a preset key's path apart; it checks only the number of separators.
class VXWIDGETS_EXPORT VeskPresetPath
{
public:
    enum EModelTypes { ModelTypeUser = 1, ModelTypeFactory = 2, ModelTypeFavorite = 4 };

    static constexpr QLatin1StringView kPresetPathSeparator{":"};
    static constexpr QLatin1StringView kModelNameUser{"User"};
    static constexpr QLatin1StringView kModelNameFactory{"Factory"};
    static constexpr QLatin1StringView kModelNameFavorite{"Favorites"};
    /// The favourites category inside the User model.
    static constexpr QLatin1StringView kUserModelCategoryNameForFavorite{"Favorites"};
    /// The favourites model has no categories.
    static constexpr QLatin1StringView kFavoriteModelCategoryNameForFavorite{""};
    static constexpr QLatin1StringView kRecentsCategoryName{"Recently Used"};
    /// A path with this many separators or more is refused.
    static constexpr int kNumPresetSeparators = 3;

    VeskPresetPath() = default;
    explicit VeskPresetPath(const VXQtPath& inPath);
    VeskPresetPath(const VeskPresetPath& inOther);
    VeskPresetPath& operator=(const VeskPresetPath& inOther);
    ~VeskPresetPath() = default;

    /// Takes an empty path, or one with fewer than kNumPresetSeparators separators; any other leaves the path as it
    /// was.
    void setPath(const VXQtPath& inPath);
    void clear() { mPath = {}; }
    bool isEmpty() const { return mPath.isEmpty(); }

    QString path() const { return mPath.text(); }
    QString toString() const { return mPath.text(); }
    VXQtPath qtPath() const { return mPath; }

    /// The parts, empty ones kept: an empty path has one empty part.
    QList<QString> split() const;
    QString modelName() const;
    /// The second part, whatever the model: in a favourite's path that is the preset's name.
    QString categoryName() const;
    /// The first three parts, each empty when missing, whatever the model.
    void pathParts(QString& outModel, QString& outCategory, QString& outPreset) const;
    /// The third part of a User or Factory path, the second of a Favorites path of two parts, and otherwise empty.
    QString presetName() const;
    bool isModelType(EModelTypes inType) const;

    /// Reads a path of two or three parts, with the favourites' form; any other number of parts fails with
    /// kVXErrorBadPath (1034) and leaves the outputs as they were.
    static int parsePresetPath(const VXQtPath& inPath, QString& outModel, QString& outCategory, QString& outPreset);

    bool operator==(const VeskPresetPath& inOther) const { return mPath == inOther.mPath; }
    bool operator!=(const VeskPresetPath& inOther) const { return !(*this == inOther); }
    bool operator<(const VeskPresetPath& inOther) const { return mPath.text() < inOther.mPath.text(); }

private:
    VXQtPath mPath;
};
