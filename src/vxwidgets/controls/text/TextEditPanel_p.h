#pragma once

#include <QMargins>

class QTextDocument;

/// Where the text of the library's text edits starts on their panel: as far from its edge as in the line edits beside
/// them, whatever the border style.
namespace TextEditPanel {

/// The room to keep beside the viewport, beyond the document's own margin. The panel is drawn on the edit itself,
/// under this room and the clear viewport alike.
QMargins viewportMargins(const QTextDocument& inDocument);

} // namespace TextEditPanel
