/*
 * Puts a text edit on a bare canvas, with a controller that answers the edit's questions from
 * public fields, so a test can change an answer between two calls and read back what the edit
 * stored. The edit filters the application's events, so input aimed at other widgets passes it
 * too. Call show() before sending keys, since it waits for the focus. closingBoxes() wraps an
 * action that may stop in a modal box.
 */
#pragma once

#include <support/Input.h>

#include <vxcore/text/VXCoreStackTextElement.h>
#include <vxwidgets/tools/text/IVXScreenTextEditToolToToolController.h>
#include <vxwidgets/tools/text/VeskTextToolEdit.h>

#include <QApplication>
#include <QDialog>
#include <QLabel>
#include <QTest>
#include <QTimer>

#include <functional>

namespace Test {

/// The host's text tool, as far as the edit asks it.
class TextController : public IVXScreenTextEditToolToToolController
{
public:
    float getScreenMag() override { return magnification; }
    float getDevicePixelRatio() override { return pixelRatio; }
    float getTextOpacity() override { return textOpacity; }
    float getBackgroundOpacity() override { return float(backgroundOpacity); }
    QColor getBackgroundColor() override { return backgroundColor; }
    void setIsBackgroundFillChecked(bool inChecked) override { fill = inChecked; }
    void setBackgroundColor(const QColor& inColor) override { backgroundColor = inColor; }
    void setBackgroundOpacity(int inPercent) override { backgroundOpacity = inPercent; }
    void getTextToolUiProperties(VXTextToolUiProperties& outProperties) override { outProperties = defaults; }
    void setTextToolUiProperties(const VXTextToolUiProperties& inProperties) override
    {
        // Keeps the last handover and counts them, so a test can tell one handover from two with
        // equal values.
        accepted = inProperties;
        ++acceptedCount;
    }

    float magnification = 1.0f;
    float pixelRatio = 1.0f;
    float textOpacity = 100.0f;
    int backgroundOpacity = 50;
    QColor backgroundColor = Qt::white;
    bool fill = false;
    VXTextToolUiProperties defaults = [] {
        VXTextToolUiProperties properties;
        properties.fontFamily = QStringLiteral("Public Sans");
        properties.fontPointSize = 20;
        properties.fontSizeOptionBar = 20;
        return properties;
    }();
    VXTextToolUiProperties accepted;
    int acceptedCount = 0;
};

/// A canvas with one text box that is being edited: the edit filters the application's events, as the host has it.
struct TextBox
{
    explicit TextBox(const QString& inHtml = QStringLiteral("<p>hello</p>"), float inMagnification = 1.0f)
    {
        // Comes before the edit gets its controller and html, because sizes are scaled while the
        // html loads: 20 points at 2.0 become 40 in the document.
        controller.magnification = inMagnification;
        canvas.resize(420, 260);
        edit->setIScreenTextEditToolToToolController(&controller);
        const VXCoreStackTextElement element(inHtml);
        edit->setStartingHtml(&element, controller.defaults, &canvas, false);
        edit->setGeometry(20, 20, 360, 200);
        qApp->installEventFilter(edit);
        edit->beginListeningForChanges();
    }

    ~TextBox()
    {
        // Null if the edit has already been deleted. The filter goes before the canvas is torn
        // down.
        if (edit)
            qApp->removeEventFilter(edit);
    }

    [[nodiscard]] bool show()
    {
        if (!showAndActivate(canvas))
            return false;
        // Asked for after activation and then waited for, since a widget in an inactive window
        // does not have the focus.
        edit->setFocus();
        return QTest::qWaitFor([this] { return edit->hasFocus(); });
    }

    // Declared before the canvas and therefore destroyed after it, so it outlives the canvas's
    // child widgets.
    TextController controller;
    QWidget canvas;
    QPointer<VeskTextToolEdit> edit = new VeskTextToolEdit;
};

/// Runs inAction and closes each modal box that it opens; gives the texts of the boxes' labels.
inline QStringList closingBoxes(const std::function<void()>& inAction)
{
    QStringList texts;
    QTimer closer;
    closer.setInterval(5);
    // A modal box runs its own event loop inside inAction(), and the timer fires there. Each tick
    // takes the box that is active, so boxes that open one after another are closed in turn.
    QObject::connect(&closer, &QTimer::timeout, [&texts] {
        if (auto* box = qobject_cast<QDialog*>(QApplication::activeModalWidget())) {
            for (const QLabel* label : box->findChildren<QLabel*>())
                if (!label->text().isEmpty())
                    texts << label->text();
            box->reject();
        }
    });
    closer.start();
    inAction();
    return texts;
}

} // namespace Test
