#pragma once
// The boxes of the declaration form as text by box number, apart from the
// widgets that show them.  A box's value exists only as its text.  Writing a
// text raises the box's change exactly when the text really changes, whether
// the write comes from typing or from code; writing the same text again raises
// nothing.  The form's fields mirror these texts, and every calculation, check,
// save and load reads and writes the boxes here.

#include <QColor>
#include <QHash>
#include <QList>
#include <QObject>
#include <QString>

class Casillero : public QObject
{
    Q_OBJECT
public:
    explicit Casillero(QObject *parent = nullptr);

    // Declares a box (an element of TxtValor).
    void Define(int casilla);
    bool Existe(int casilla) const { return m_casillas.contains(casilla); }
    // The declared boxes in ascending order.
    QList<int> Numeros() const;

    QString Texto(int casilla) const;
    // Sets the text; raises cambio(casilla) only when it differs.  Writing an
    // undeclared box does nothing.
    void FijaTexto(int casilla, const QString &texto);

    // True when the text, trimmed, is empty.
    bool Vacio(int casilla) const;
    // The box as a whole number: 0 when blank; otherwise the text through the
    // mask vb::kMascaraPlana read back as a number (separators accepted,
    // parentheses negative, halves away from zero, a non-numeric text its
    // leading digits); the deduction boxes as their absolute value.
    double Vale(int casilla) const;
    static bool EsDeduccion(int casilla);
    // Vale of a text, as the box of that number would read it.
    static double ValorDeTexto(int casilla, const QString &texto);

    bool Habilitada(int casilla) const;
    void FijaHabilitada(int casilla, bool habilitada);
    bool Bloqueada(int casilla) const;
    void FijaBloqueada(int casilla, bool bloqueada);
    QColor Fondo(int casilla) const;
    void FijaFondo(int casilla, const QColor &color);

Q_SIGNALS:
    // The text of the box changed (after the new text is in place).
    void cambio(int casilla);
    // Enabled, locked or background colour changed.
    void estadoCambiado(int casilla);

private:
    struct Caja
    {
        QString texto;
        bool habilitada = true;
        bool bloqueada = false;
        QColor fondo = Qt::white;
    };
    QHash<int, Caja> m_casillas;
};
