#include "help/help_texts.h"

#include <QFileInfo>

namespace quillow {

QString helpText() {
    // clang-format off
    return "-Este juego del ahorcado es tan fácil de jugar como el de lápiz y papel: basta con saber para qué sirve\r\n"
           "cada una de sus partes.\r\n"
           "-Si quiere una guía paso a paso, elija \"Señalar pasos\" en el menú \"Opciones\": el juego irá marcando\r\n"
           "en verde, azul o rojo, una tras otra, las partes que debe usar a continuación.\r\n"
           "-Si quiere ver en movimiento el letrero que indica el estado del juego, elija la opción \"Animación\"\r\n"
           "(\"Mostrar animación\") en ese mismo menú.\r\n"
           "-Para ceder su turno, haga clic en el recuadro que indica a quién le toca; entonces mostrará al\r\n"
           "siguiente jugador.\r\n"
           "-Para adivinar toda la frase de una vez, use el botón con el signo de exclamación (!), escriba su\r\n"
           "respuesta y presione \"Ok\".\r\n"
           "-Para cambiar el estilo de las letras de la frase por adivinar o el fondo del juego, vaya a \"Opciones\"\r\n"
           "y escoja el diseño que más le guste.\r\n"
           "-Para vaciar un cuadro de texto (donde esté disponible), haga doble clic sobre él.\r\n"
           "-Normalmente solo tienen turno los jugadores que dicen letras; si quien puso la frase también quiere "
           "jugar, debe marcar la casilla \"PARTICIPAR\" en la ventana donde se escoge la frase.";
    // clang-format on
}

QString causesText([[maybe_unused]] const QString& settingsPath) {
#ifdef Q_OS_WIN
    const QString folder = R"(C:\PROGRAM FILES)";
    const QString name = "QUILLOW";
#else
    const QString folder = QFileInfo(settingsPath).absolutePath();
    const QString name = QFileInfo(settingsPath).fileName();
#endif
    return QString("CAUSA 1: EL DOCUMENTO QUE GUARDA LA DIRECCIÓN \r\n"
                   "DEL FONDO ESTÁ EN BLANCO.\r\n"
                   "\r\n"
                   "CAUSA 2: EL DOCUMENTO QUE GUARDA LA DIRECCIÓN \r\n"
                   "DEL FONDO NO TIENE COMILLAS (\" \").\r\n"
                   "\r\n"
                   "CAUSA 3: EL DOCUMENTO QUE GUARDA LA DIRECCIÓN \r\n"
                   "DEL FONDO NO TIENE UNA DIRECCIÓN CORRECTA O EL \r\n"
                   "ARCHIVO NO EXISTE.\r\n"
                   "\r\n"
                   "CAUSA 4: EL JUEGO NO ENCUENTRA EL DOCUMENTO \r\n"
                   "QUE GUARDA LA DIRECCIÓN DEL FONDO, GUARDELO O \r\n"
                   "HAGA UNO EN \"%1\" (SIN CARPETA), \r\n"
                   "CON EL NOMBRE: \"%2\" .\r\n"
                   "\r\n"
                   "AL CORREGIR EL PROBLEMA, REINICIE EL JUEGO.\r\n")
        .arg(folder, name);
}

QString versionCaption(const QVersionNumber& version) {
    const QString caption = QString("Versión %1.%2").arg(version.majorVersion()).arg(version.minorVersion());
    return version.microVersion() == 0 ? caption : caption + ".0." + QString::number(version.microVersion());
}

} // namespace quillow
