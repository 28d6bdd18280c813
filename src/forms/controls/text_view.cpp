#include "forms/controls/text_view.h"

#include "forms/controls/text_box.h"

#include <QTextFrame>

#include <cmath>

namespace forms {

TextView::TextView(Container& parent, const Design& design) : Control(parent, design.name, design.box) {
    setReadOnly(true);
    setFrameShape(NoFrame);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    setFont(design.font.toQFont());
    setPalette(textPalette(palette(), black, design.backColor));
    document()->setDocumentMargin(0);
}

void TextView::setLines(const QString& text) {
    // A whole number of lines fills the box, so that none shows cut in half.
    const double lineHeight = height() / std::round(height() / (1.25 * font().pixelSize()));
    QTextBlockFormat format;
    format.setLineHeight(lineHeight, QTextBlockFormat::FixedHeight);

    setPlainText(text);
    QTextCursor everything(document());
    everything.select(QTextCursor::Document);
    everything.mergeBlockFormat(format);

    QTextFrameFormat page = document()->rootFrame()->frameFormat();
    page.setTopMargin(3); // For the accents on the first line's capitals.
    document()->rootFrame()->setFrameFormat(page);
}

} // namespace forms
