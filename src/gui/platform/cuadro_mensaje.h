#pragma once
#include <QString>
#include <QStringList>

#include "messages/catalogo_mensajes.h"

class QWidget;

// The program's message boxes: error (critical, OK), warning (exclamation, OK) and question
// (Yes/No with No as the default). Tests queue answers so that the real windows run unattended.
class CuadroMensaje {
  public:
    enum class Respuesta { Aceptar, Si, No, Cancelar };

    // Shows the box modally; a question returns Si or No, the others Aceptar.
    static Respuesta Mostrar(QWidget* padre, const QString& texto, orbimalla::EstiloMensaje estilo,
                             const QString& titulo = QString::fromLatin1(orbimalla::kTituloMensajes));

    // Shortcut for a catalogue entry in the given language.
    static Respuesta Catalogo(QWidget* padre, int numero, int16_t idioma, orbimalla::EstiloMensaje estilo);

    // "Guardar / Descartar / Cancelar" before something that would lose unsaved work: Si (save
    // first), No (discard) or Cancelar (stay), with Guardar as the default and Escape as Cancelar.
    static Respuesta PreguntarGuardar(QWidget* padre, const QString& texto, int16_t idioma);

    // --- Test hooks ---------------------------------------------------------------------------
    // While answers are queued, no box is shown: each call takes the next answer (questions) or
    // Aceptar, and records what would have been shown.
    static void EncolarRespuesta(Respuesta r);
    // Answers every box without showing it (Aceptar, or `pregunta` for questions), until Restablecer.
    static void ResponderSiempre(Respuesta pregunta);
    static void Restablecer();

    struct Registro {
        QString titulo;
        QString texto;
        orbimalla::EstiloMensaje estilo;
    };
    static const QList<Registro>& Mostrados();
    static void LimpiarMostrados();
};
