#pragma once

#include <vxwidgets/VXWidgetsExport.h>

#include <QFrame>

#include <memory>

class QHBoxLayout;
class VeskBackButton;
class VeskLabel;
class VeskQVBToolButton;

/// A strip above an open preset category: a back button, the category's name, which also goes back when clicked, and
/// a quick-view button. Choose it over VeskKVRCategoryPhotoHeader where the category has no picture to show.
class VXWIDGETS_EXPORT VeskKVRCategoryHeader : public QFrame
{
    Q_OBJECT

public:
    explicit VeskKVRCategoryHeader(QWidget* inParent = nullptr);
    ~VeskKVRCategoryHeader() override;

    void setCategoryName(const QString& inName);
    void showQvbButton(bool inShow);

Q_SIGNALS:
    void VeskKVRCategoryHeaderBackButtonPressedSignal();
    void VeskKVRCategoryHeaderQvbButtonPressedSignal();

private:
    struct Form;
    std::unique_ptr<Form> ui;
    bool mShowQvbButton = true;
};
