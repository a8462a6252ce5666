/*
 * Fills the combo box with the models that the inference service reports for one problem, merged
 * with those added by hand. A change of problem, divisions or external models, or a discovery by
 * the service, leads to updateModels(), which notes the current version, gathers and sorts the
 * models, rebuilds the rows and selects that version again. The version stored as a row's data
 * links the rows to the selectors.
 */
#include <vxwidgets/controls/choices/VeskModelComboWidget.h>

#include <vxcore/ml/VXCoreMLInferenceService.h>
#include <vxcore/ml/VXCoreMLProblemID.h>
#include <vxcore/platform/VXQtSignalBlocker.h>

#include <algorithm>

VeskModelComboWidget::VeskModelComboWidget(QWidget* inParent)
    : VeskLabeledComboWidget(inParent)
{
    setLabelText(tr("Model"));
    // Queued, so that the list is rebuilt on this widget's thread, whichever thread reports the
    // discovery.
    connect(this, &VeskModelComboWidget::modelsChanged, this, &VeskModelComboWidget::updateModels,
            Qt::QueuedConnection);
    VXCoreMLInferenceService::sharedInstance()->addModelsDiscoveredCallback(
        [this](const void*) { Q_EMIT modelsChanged(); }, this);
}

VeskModelComboWidget::~VeskModelComboWidget()
{
    // The callback captured a bare pointer to this widget, which is also the key under which it
    // was added.
    VXCoreMLInferenceService::sharedInstance()->removeModelsDiscoveredCallback(this);
}

QString VeskModelComboWidget::problemNameQString() const
{
    return VXQtStringUtils::createQStringFromCFStringRef(mProblemName);
}

void VeskModelComboWidget::setProblemName(const VXSharedPtrC<CFStringRef>& inName)
{
    if (mProblemName && CFStringCompare(mProblemName.get(), inName.get()) == 0)
        return;
    mProblemName = inName;
    updateModels();
}

void VeskModelComboWidget::setProblemName(const QString& inName)
{
    setProblemName(VXQtStringUtils::createCFStringSharedFromQString(inName));
}

void VeskModelComboWidget::setVersionDivisions(int inDivisions)
{
    if (mVersionDivisions == inDivisions)
        return;
    mVersionDivisions = inDivisions;
    updateModels();
}

void VeskModelComboWidget::addExternalModel(const QString& inName, int inId)
{
    mExternalModels.append({inName, inId});
    updateModels();
}

void VeskModelComboWidget::removeExternalModel(int inId)
{
    mExternalModels.removeIf([inId](const Model& inModel) { return inModel.version == inId; });
    updateModels();
}

void VeskModelComboWidget::setSelector(const VXCoreMLProblemIDSetSelector& inSelector)
{
    for (int row = 0; row < count(); ++row) {
        // A separator has no version and would read as 0, so a selector that accepts version 0
        // could choose it.
        if (!comboBox()->isSeparator(model()->index(row, 0))
            && inSelector.matches({VXCoreMLProblemID(mProblemName.get(), itemData(row).toInt())})) {
            setCurrentIndex(row);
            return;
        }
    }
    setCurrentIndex(0);
}

void VeskModelComboWidget::setSelectorAndBlockSignals(const VXCoreMLProblemIDSetSelector& inSelector)
{
    const VXQtSignalBlocker blocker(this);
    setSelector(inSelector);
}

void VeskModelComboWidget::updateModels()
{
    if (!mProblemName)
        return;
    // Taken before the rows go. After a change of problem the name is already the new one, so a
    // choice of version 12 carries over to version 12 of the new problem, if that is listed.
    const VXCoreMLProblemIDSelector previous(VXCoreMLProblemID(mProblemName.get(), currentData().toInt()),
                                             VXCoreMLProblemIDSelector::Operator::Equal);
    const QList<Model> models = modelsNewestFirst();

    const VXQtSignalBlocker blocker(this);
    showModels(models);
    setSelector(VXCoreMLProblemIDSetSelector(previous));
}

QList<VeskModelComboWidget::Model> VeskModelComboWidget::modelsNewestFirst() const
{
    std::vector<VXCoreMLManifest> manifests;
    VXCoreMLInferenceService::sharedInstance()->manifestsForProblem(mProblemName.get(), manifests);

    QList<Model> models;
    for (const VXCoreMLManifest& manifest : manifests) {
        int version = 0;
        VXString name;
        if (manifest.problemInfo(mProblemName.get(), version, name))
            models.append({VXQtStringUtils::createQStringFromCFStringRef(name.toCFString()), version});
    }
    models += mExternalModels;
    // The sort is stable, so among equal versions the service's models stay ahead of the external
    // ones.
    std::stable_sort(models.begin(), models.end(),
                     [](const Model& inLeft, const Model& inRight) { return inLeft.version > inRight.version; });
    return models;
}

void VeskModelComboWidget::showModels(const QList<Model>& inModels)
{
    QFont italic = font();
    italic.setItalic(true);

    clear();
    int lastGroup = 0;
    for (const auto& [name, version] : inModels) {
        // With mVersionDivisions at 10, versions 23, 17 and 12 fall into groups 2, 1 and 1, so one
        // separator follows 23.
        const int group = mVersionDivisions > 0 ? version / mVersionDivisions : 0;
        if (count() > 0 && group != lastGroup)
            insertSeparator(count());
        lastGroup = group;
        addItem(name, version);
        // Separators take up rows too, so the row just added is found from count(), not from the
        // position in inModels.
        setItemData(count() - 1, italic, Qt::FontRole);
    }
}

#include "moc_VeskModelComboWidget.cpp"
