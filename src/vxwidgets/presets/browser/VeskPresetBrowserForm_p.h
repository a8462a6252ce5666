/*
 * Builds the widget tree of the preset browser: a frame that fills the browser and holds, from top
 * to bottom, the category header, a stacked container with the graphics view, and a strip with the
 * search field. setupUi() creates the widgets and stores them in the form's pointers, which are
 * null until then, so it has to run before browser code reaches through the form.
 */
#pragma once

#include <vxwidgets/browser/controller/VeskGraphicsView.h>
#include <vxwidgets/controls/fields/VeskSearchEdit.h>
#include <vxwidgets/controls/frames/VeskFramePane.h>
#include <vxwidgets/presets/browser/VeskPresetBrowser.h>
#include <vxwidgets/presets/kvr/VeskKVRCategoryPhotoHeader.h>
#include <vxwidgets/theme/Forms_p.h>

#include <QBoxLayout>
#include <QStackedWidget>

namespace VeskPresetBrowserMetrics {
// Used as both minimum and maximum, so the header stays 124 pixels high however tall the browser
// gets.
inline constexpr int kHeaderHeight = 124;
}

struct VeskPresetBrowser::Form
{
    QVBoxLayout* verticalLayout = nullptr;
    VeskFramePane* mFrame = nullptr;
    QVBoxLayout* verticalLayout_2 = nullptr;
    VeskKVRCategoryPhotoHeader* mCategoryHeader = nullptr;
    QStackedWidget* mStackedViewContainer = nullptr;
    VeskGraphicsView* mBrowserView = nullptr;
    QWidget* mBottomWidget = nullptr;
    QHBoxLayout* horizontalLayout = nullptr;
    VeskSearchEdit* mSearchEdit = nullptr;

    void setupUi(QWidget* ioBrowser)
    {
        using namespace Forms;
        setDefaultName(ioBrowser, "VeskPresetBrowser");
        ioBrowser->resize(291, 554);
        // clang-format off
        Column{name("verticalLayout"), store(verticalLayout), spacing(0), margins(0),
            make(mFrame, "mFrame"),
        }.attachTo(ioBrowser);
        // The blocks must run in this order, because each attaches to a widget that the one before
        // has made: mFrame here, mBottomWidget in the row below.
        Column{name("verticalLayout_2"), store(verticalLayout_2), margins(12, 12, 12, 2),
            make(mCategoryHeader, "mCategoryHeader"),
            make(mStackedViewContainer, "mStackedViewContainer").stretched(1),
            make(mBottomWidget, "mBottomWidget"),
        }.attachTo(mFrame);
        Row{name("horizontalLayout"), store(horizontalLayout), spacing(0), margins(0),
            spacer(30, 20, QSizePolicy::Preferred, QSizePolicy::Minimum),
            make(mSearchEdit, "mSearchEdit"),
            spacer(30, 20, QSizePolicy::Preferred, QSizePolicy::Minimum),
        }.attachTo(mBottomWidget);
        // clang-format on
        mCategoryHeader->setMinimumSize(0, VeskPresetBrowserMetrics::kHeaderHeight);
        mCategoryHeader->setMaximumSize(QWIDGETSIZE_MAX, VeskPresetBrowserMetrics::kHeaderHeight);

        QSizePolicy expanding(QSizePolicy::Expanding, QSizePolicy::Expanding);
        // The view takes the spare height, while the header and the bottom strip keep theirs.
        expanding.setVerticalStretch(1);
        mStackedViewContainer->setSizePolicy(expanding);
        mBrowserView = new VeskGraphicsView(mStackedViewContainer);
        mBrowserView->setObjectName(QStringLiteral("mBrowserView"));
        mBrowserView->setSizePolicy(expanding);
        mBrowserView->setFrameShape(QFrame::NoFrame);
        mBrowserView->setFrameShadow(QFrame::Plain);
        mBrowserView->setLineWidth(0);
        mBrowserView->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
        mBrowserView->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        mBrowserView->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        mStackedViewContainer->addWidget(mBrowserView);

        mBottomWidget->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
        mBottomWidget->setMinimumHeight(30);
        mSearchEdit->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
        mSearchEdit->setMinimumHeight(20);
        // The field takes the keyboard on a click but is passed over by the Tab key.
        mSearchEdit->setFocusPolicy(Qt::ClickFocus);

        ioBrowser->setWindowTitle(tr("Browser"));
        mStackedViewContainer->setCurrentIndex(0);
        // Matches slots to child widgets by object name, so it has to come after the names are
        // set.
        QMetaObject::connectSlotsByName(ioBrowser);
    }

    // The form is a plain struct, so it borrows the browser's tr() and its strings are looked up
    // in the browser's translation context.
    static QString tr(const char* inText) { return VeskPresetBrowser::tr(inText); }
};
