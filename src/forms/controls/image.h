#pragma once

#include "forms/controls/control.h"
#include "forms/drawing/picture.h"

namespace forms {

/// Shows a picture stretched to its box.
class Image : public Control<QWidget> {
public:
    struct Design {
        const char* name = "";
        Rect box{};
        Picture picture{};
    };

    Image(Container& parent, const Design& design);

    const Picture& picture() const { return m_picture; }
    void setPicture(const Picture& picture);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    Picture m_picture;
    QImage m_stretched; ///< Kept, as scaling a photo takes far longer than a repaint should.
};

} // namespace forms
