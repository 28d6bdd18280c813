/*
 * Sets up a read-only text field without a frame, whose vertical scroll bar shows even when all
 * the text fits.
 */
#include "forms/text_view.h"

#include "forms/text_box.h"

namespace forms {

TextView::TextView(Container& parent, const Design& design) : Control(parent, design.name, design.box) {
    setReadOnly(true);
    setFrameShape(NoFrame);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    setFont(design.font.toQFont());
    setPalette(textPalette(palette(), black, design.backColor));
    document()->setDocumentMargin(1);
}

} // namespace forms
