#pragma once
// Small helpers for driving the filter dialogs through their real controls.
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <QtTest>
#include <functional>

#include "filters/frm_aciertos.h"
#include "platform/cuadro_mensaje.h"

template <class T = QWidget>
T* Control(const QObject* ventana, const QString& nombre) {
    T* c = ventana->findChild<T*>(nombre);
    if (!c) qFatal("control %s not found", qPrintable(nombre));
    return c;
}

inline void Clic(QWidget* w) {
    QTest::mouseClick(w, Qt::LeftButton, {}, w->rect().center());
}

// Queues what to do in the hit picker that the next click opens; the picker is then closed with
// its button. `visto` is set once the picker really ran.
inline void EnElPicker(std::function<void(frmAciertos*)> accion, bool* visto = nullptr) {
    QTimer::singleShot(0, [accion, visto] {
        auto* picker = qobject_cast<frmAciertos*>(QApplication::activeModalWidget());
        if (!picker) qFatal("the hit picker is not open");
        accion(picker);
        if (visto) *visto = true;
        Clic(Control<QPushButton>(picker, "cmdVolver"));
    });
}

// Clicks the counts `k` of an open picker.
inline void ElegirAciertos(frmAciertos* picker, std::initializer_list<int> cuentas) {
    for (int k : cuentas) Clic(Control<QLabel>(picker, QString("lblAciertos_%1").arg(k)));
}

inline void Escribir(QWidget* caja, const QString& texto) {
    auto* c = qobject_cast<QLineEdit*>(caja);
    c->setFocus();
    c->selectAll();
    QTest::keyClick(c, Qt::Key_Backspace);
    QTest::keyClicks(c, texto);
}

inline QStringList TextosMostrados() {
    QStringList t;
    for (const auto& r : CuadroMensaje::Mostrados()) t << r.texto;
    return t;
}
