/*
 * Draws the open game table, shrunk and under a painted title bar, then points labelled callouts
 * at its controls. Controls are looked up by name in the live window, so the table must be open
 * and each name and index must exist, or the lookup throws. The same corner and reduction place
 * both the table and the callout targets, which keeps them aligned.
 */
#include "help_picture.h"

#include "shared/colors.h"
#include "shared/fonts.h"
#include "support/table_view.h"

#include <QPainter>

namespace {

using namespace quillow;

// The help window lays its text over the top 83 rows and its link below row 415.
constexpr QSize pictureSize{831, 529};
constexpr QPoint tableCorner{112, 146};
constexpr double reduction = 0.62;
constexpr int titleBarHeight = 15;
constexpr QColor leaderColor{230, 90, 0};

// A label and the control it points at. The box is in picture coordinates, and the index chooses
// among controls that share a name.
struct Callout {
    const char* text;
    QRect box;
    const char* control;
    int index;
    QPointF spot; ///< Where on the control the line ends, from (0, 0) to (1, 1).
};

constexpr std::array<Callout, 9> callouts{{
    {"AQUÍ SE ESCRIBE UNA LETRA O UN NÚMERO", {7, 85, 130, 40}, "txtLetter", 0, {0.25, 0.25}},
    {"ADIVINAR LA FRASE COMPLETA", {144, 85, 118, 40}, "cmdMore2", 0, {0.5, 0.5}},
    {"CONFIRMA LA LETRA O EL NÚMERO", {269, 85, 126, 40}, "cmdOk", 0, {0.85, 0.25}},
    {"LETRAS EQUIVOCADAS", {402, 85, 100, 40}, "lblStrike", 5, {0.9, 0.1}},
    {"JUGADOR AL QUE LE TOCA DECIR UNA LETRA O UN NÚMERO", {509, 85, 226, 40}, "lblPlayer2", 0, {0.7, 0.7}},
    {"EL MARCO SEÑALA EL SIGUIENTE PASO", {7, 200, 96, 60}, "shpPaso", 2, {0.0, 0.8}},
    {"CONFIRMA EL TEMA", {640, 193, 95, 40}, "cmdConfirm", 0, {0.92, 0.5}},
    {"EMPIEZA EL JUEGO U OTRO NUEVO", {640, 322, 95, 60}, "cmdGame", 0, {0.94, 0.5}},
    {"LO QUE ESTÁ PASANDO EN EL JUEGO", {150, 391, 232, 22}, "lblGame", 0, {0.2, 0.95}},
}};

void drawTable(QPainter& painter, QWidget& table) {
    // Drawn large and then reduced, which keeps thin lines even.
    constexpr int oversampling = 4;
    // Holds four times the pixels in each direction, while the device pixel ratio keeps the
    // table's own logical size for rendering.
    QImage large(table.size() * oversampling, QImage::Format_RGB32);
    large.setDevicePixelRatio(oversampling);
    table.render(&large);

    const QRect client(tableCorner, table.size() * reduction);
    const QRect titleBar(client.left(), client.top() - titleBarHeight, client.width(), titleBarHeight);
    // Scaled straight to the picture's real pixels: at density 2 a table 600 wide takes 372 units
    // but 744 pixels.
    const QSize devicePixels = client.size() * painter.device()->devicePixelRatio();
    painter.fillRect(client.united(titleBar).adjusted(-1, -1, 1, 1), forms::windowFrame);
    painter.drawImage(client, large.scaled(devicePixels, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
    painter.fillRect(titleBar, forms::activeTitle);
    table.windowIcon().paint(&painter, QRect(titleBar.topLeft() + QPoint(2, 1), QSize(13, 13)));
    painter.setFont(calibri(8.25).toQFont());
    painter.drawText(titleBar, Qt::AlignCenter, table.windowTitle());
}

void drawCallout(QPainter& painter, const Callout& callout) {
    const QString name = callout.control; // Given a temporary, GCC 14 fears that the result dangles.
    const QWidget& control = support::onTable(name, callout.index);
    const QPointF onControl(control.width() * callout.spot.x(), control.height() * callout.spot.y());
    // A point 250 into the window lands at 112 + 250 * 0.62 = 267 across the picture.
    const QPointF target = tableCorner + control.mapTo(control.window(), onControl) * reduction;
    const QRectF box = QRectF(callout.box).adjusted(0.5, 0.5, -0.5, -0.5);
    const QRectF inner = box.adjusted(8, 8, -8, -8);

    painter.setPen(QPen(leaderColor, 2));
    // The line ends at the point of the inner box nearest the target. For a box from 7 to 137
    // across, inner runs from 15.5 to 128.5, so a target at 200 ends it at 128.5.
    painter.drawLine(target, {std::clamp(target.x(), inner.left(), inner.right()),
                              std::clamp(target.y(), inner.top(), inner.bottom())});
    painter.setPen(white);
    painter.setBrush(leaderColor);
    painter.drawEllipse(target, 3.5, 3.5);

    painter.setPen(leaderColor);
    painter.setBrush(QColor(255, 249, 232));
    // Painted after the line, so it hides the line's end inside the box.
    painter.drawRoundedRect(box, 4, 4);
    painter.setPen(black);
    painter.setFont(forms::Font{.face = calibriFace, .points = 9, .bold = true}.toQFont());
    painter.drawText(box.adjusted(3, 0, -3, 0), Qt::AlignCenter | Qt::TextWordWrap, callout.text);
}

} // namespace

QImage drawHelpPicture(int density) {
    // At density 2 this is 1662 by 1058 pixels, while the drawing coordinates stay 831 by 529.
    QImage picture(pictureSize * density, QImage::Format_RGB32);
    picture.setDevicePixelRatio(density);
    picture.fill(white);

    QPainter painter(&picture);
    drawTable(painter, support::window("frmQuillow"));
    painter.setRenderHint(QPainter::Antialiasing);
    for (const Callout& callout : callouts) {
        drawCallout(painter, callout);
    }
    return picture;
}
