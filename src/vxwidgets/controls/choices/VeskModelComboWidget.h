#pragma once

#include <vxcore/base/VXFoundation.h>
#include <vxcore/base/VXRef.h>
#include <vxwidgets/controls/choices/VeskLabeledComboWidget.h>

class VXCoreMLProblemIDSetSelector;

/// Lets the user choose among the machine-learning models that solve one problem, newest first. It lists those that
/// the inference service knows, follows its discoveries, and keeps the choice for as long as that model is listed.
/// A row's data is its model's version.
class VXWIDGETS_EXPORT VeskModelComboWidget : public VeskLabeledComboWidget
{
    Q_OBJECT
    Q_PROPERTY(QString problemName READ problemNameQString WRITE setProblemName)
    Q_PROPERTY(int versionDivisions READ versionDivisions WRITE setVersionDivisions)

public:
    explicit VeskModelComboWidget(QWidget* inParent = nullptr);
    ~VeskModelComboWidget() override;

    /// Nothing is listed until the problem is set.
    VXSharedPtrC<CFStringRef> problemName() const { return mProblemName; }
    QString problemNameQString() const;
    void setProblemName(const VXSharedPtrC<CFStringRef>& inName);
    void setProblemName(const QString& inName);

    /// With 10, separators part versions 0 to 9 from 10 to 19, and so on. With 0 or less there are none.
    int versionDivisions() const { return mVersionDivisions; }
    void setVersionDivisions(int inDivisions);

    /// Lists a model that the service does not know. Its id counts as its version.
    void addExternalModel(const QString& inName, int inId);
    void removeExternalModel(int inId);

    /// Chooses the first model that the selector accepts, or else the first of all.
    void setSelector(const VXCoreMLProblemIDSetSelector& inSelector);
    void setSelectorAndBlockSignals(const VXCoreMLProblemIDSetSelector& inSelector);

public Q_SLOTS:
    /// Rebuilds the list without emitting anything.
    void updateModels();

Q_SIGNALS:
    /// The service has discovered models. This may be emitted on any thread.
    void modelsChanged();

private:
    struct Model
    {
        QString name;
        int version;
    };

    QList<Model> modelsNewestFirst() const;
    void showModels(const QList<Model>& inModels);

    VXSharedPtrC<CFStringRef> mProblemName;
    int mVersionDivisions = 0;
    QList<Model> mExternalModels;
};
