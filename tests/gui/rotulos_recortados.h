#pragma once
// Finds the captions of a shown window that do not fit their control: a label, button, check
// box, radio button or group box whose text, measured with the control's own font (word wrap and
// rich text as the control lays them out), is wider or taller than the room the control has.
#include <QAbstractButton>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QTextDocument>
#include <QToolButton>
#include <climits>

namespace rotulos {

// Rounding of text metrics and of the style's own margins.
inline constexpr int kHolgura = 1;

inline QString SinAtajos(QString t) {
    t.replace("&&", QChar(1));
    t.remove('&');
    t.replace(QChar(1), "&");
    return t;
}

// The size the text of a label takes laid out in `ancho` (when it wraps) or on its own lines.
inline QSize TamanoTextoEtiqueta(const QLabel* l, int ancho) {
    const bool rico = l->textFormat() == Qt::RichText ||
                      (l->textFormat() == Qt::AutoText && Qt::mightBeRichText(l->text()));
    if (rico) {
        QTextDocument doc;
        doc.setDefaultFont(l->font());
        doc.setDocumentMargin(0);
        doc.setHtml(l->text());
        if (l->wordWrap()) doc.setTextWidth(ancho);
        return QSize(qCeil(l->wordWrap() ? doc.size().width() : doc.idealWidth()),
                     qCeil(doc.size().height()));
    }
    const QString texto = l->buddy() ? SinAtajos(l->text()) : l->text();
    const QFontMetrics fm(l->font());
    if (l->wordWrap()) return fm.boundingRect(QRect(0, 0, ancho, INT_MAX), Qt::TextWordWrap, texto).size();
    return fm.size(0, texto);
}

inline QString Medidas(QSize necesita, QSize tiene) {
    return QString("needs %1x%2, has %3x%4")
        .arg(necesita.width())
        .arg(necesita.height())
        .arg(tiene.width())
        .arg(tiene.height());
}

// One line per caption that does not fit, naming the window, the control and both sizes. A control
// whose object name is in `permitidos` is cut on purpose (the caller says why beside the name).
inline QStringList Recortados(const QWidget* ventana, const QString& nombreVentana,
                              const QStringList& permitidos = {}) {
    QStringList fallos;
    const auto anotar = [&](const QWidget* w, const QString& texto, QSize necesita, QSize tiene) {
        if (necesita.width() <= tiene.width() + kHolgura && necesita.height() <= tiene.height() + kHolgura)
            return;
        if (permitidos.contains(w->objectName())) return;
        fallos << QString("%1: %2 (%3) \"%4\" %5")
                      .arg(nombreVentana, w->objectName(), w->metaObject()->className(), texto,
                           Medidas(necesita, tiene));
    };
    for (const QWidget* w : ventana->findChildren<QWidget*>()) {
        if (!w->isVisible() || w->window() != ventana) continue;
        if (const auto* l = qobject_cast<const QLabel*>(w)) {
            if (l->text().isEmpty() || l->hasScaledContents()) continue;
            const QRect r = l->contentsRect().adjusted(l->margin(), l->margin(), -l->margin(), -l->margin());
            anotar(l, l->text(), TamanoTextoEtiqueta(l, r.width()), r.size());
        } else if (const auto* b = qobject_cast<const QAbstractButton*>(w)) {
            if (b->text().isEmpty()) continue;
            const auto* herramienta = qobject_cast<const QToolButton*>(b);
            if (herramienta && herramienta->toolButtonStyle() == Qt::ToolButtonIconOnly) continue;
            const QString texto = SinAtajos(b->text());
            const QFontMetrics fm(b->font());
            if (qobject_cast<const QCheckBox*>(b) || qobject_cast<const QRadioButton*>(b)) {
                // Their size hint is the indicator, the spacing and the text, nothing more.
                anotar(b, texto, QSize(b->sizeHint().width(), fm.height()), b->size());
            } else {
                QSize necesita = fm.size(0, texto);
                if (!b->icon().isNull()) necesita.rwidth() += b->iconSize().width() + 4;
                anotar(b, texto, necesita, b->contentsRect().size());
            }
        } else if (const auto* g = qobject_cast<const QGroupBox*>(w)) {
            if (g->title().isEmpty()) continue;
            const QFontMetrics fm(g->font());
            QSize necesita = fm.size(0, SinAtajos(g->title()));
            if (g->isCheckable())
                necesita.rwidth() += g->style()->pixelMetric(QStyle::PM_IndicatorWidth, nullptr, g) +
                                     g->style()->pixelMetric(QStyle::PM_CheckBoxLabelSpacing, nullptr, g);
            anotar(g, g->title(), necesita, g->size());
        }
    }
    return fallos;
}

}  // namespace rotulos
