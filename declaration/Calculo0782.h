#pragma once
// The calculation chain of the declaration form, apart from its widgets.
//
// Every derived box has one calculation that reads its input boxes, writes its
// own box (first as plain decimal text, then in its display form) and nothing
// else.  The chain goes on because each write that changes a box's text raises
// that box's change, and Cambio() then runs the calculations that depend on the
// changed box, nested and depth first.  It ends because writing a box with the
// text it already holds raises nothing.
//
// What the chain needs of the form (enabling and disabling boxes and groups,
// the payment control's amount, the patrimonial total, the form's flags) comes
// through EntornoCalculo, so that the chain runs the same on the real form and
// on a bare Casillero in tests.

#include "declaration/Casillero.h"

#include <QColor>
#include <QHash>
#include <QList>
#include <QObject>
#include <QString>

namespace colores {
inline const QColor Blanco(255, 255, 255);
inline const QColor FondoBoton(240, 240, 240); // the face of buttons
inline const QColor GrisClaro(192, 192, 192);
inline const QColor Cian(0, 255, 255);
} // namespace colores

// What the chain asks of the form.
class EntornoCalculo
{
public:
    virtual ~EntornoCalculo() = default;
    // One box: enabled, white and unlocked (the text stays); or emptied,
    // disabled, button-face coloured and locked.
    virtual void Habcasilla(int casilla) = 0;
    virtual void Descasilla(int casilla) = 0;
    // The Amazon-region investment group (frame and boxes 817, 818, 229-232).
    virtual void HabAmazonia() = 0;
    virtual void DesAmazonia() = 0;
    // The amount of the payment control.
    virtual QString Importe() const = 0;
    virtual void FijaImporte(const QString &importe) = 0;
    // TxtTotal, the patrimonial total.
    virtual QString TotalPatrimonial() const = 0;
    virtual void FijaTotalPatrimonial(const QString &total) = 0;
    // DeduccionEditada: a parenthesised box was left holding an amount.
    virtual bool HayDeduccionEditada() const = 0;
    // gbCargando: the form is loading and nothing recomputes.
    virtual bool EstaCargando() const = 0;
    // Modificado := True.
    virtual void MarcaModificado() = 0;
};

// The chain's needs served by a Casillero alone: the enabling writes the box
// state, the payment amount and the total are plain texts, the flags members.
// The form builds on it and adds its widgets.
class EntornoBasico : public EntornoCalculo
{
public:
    explicit EntornoBasico(Casillero &casillas)
        : m_casillas(casillas)
    {}

    void Habcasilla(int casilla) override;
    void Descasilla(int casilla) override;
    void HabAmazonia() override;
    void DesAmazonia() override;
    QString Importe() const override { return importe; }
    void FijaImporte(const QString &v) override { importe = v; }
    QString TotalPatrimonial() const override { return totalPatrimonial; }
    void FijaTotalPatrimonial(const QString &v) override { totalPatrimonial = v; }
    bool HayDeduccionEditada() const override { return deduccionEditada; }
    bool EstaCargando() const override { return cargando; }
    void MarcaModificado() override { modificado = true; }

    QString importe;
    QString totalPatrimonial;
    bool deduccionEditada = false;
    bool cargando = false;
    bool modificado = false;
    QColor fondoDeshabilitada = colores::FondoBoton;

protected:
    Casillero &m_casillas;
};

// The boxes of the Amazon-region group, in the order they are switched.
const QList<int> &CasillasAmazonia();
// The boxes only the chain writes (totals, deductions, tax, balances): they
// take no typing and the focus passes over them.
const QList<int> &CasillasCalculadas();

class Calculo0782 : public QObject
{
    Q_OBJECT
public:
    // Listens to the changes of the boxes from now on.
    Calculo0782(Casillero &casillas, EntornoCalculo &entorno, QObject *parent = nullptr);

    // The change of a box: marks the return modified, raises both counters and,
    // unless the form is loading, runs the box's row of the trigger table.
    void Cambio(int casilla);

    // The calculations that follow box n, run now whatever the counters and
    // the loading: box 200 and 201 their totals from the lines, then the
    // year's income (518); any other box its row of the trigger table (box
    // 115: its total from the lines and the boxes below it).
    void Recalcula(int casilla);

    // A box got the focus: both counters back to 0.
    void ReiniciaContadores();
    int ContadorCambios200() const { return m_contador200; }
    int ContadorCambios201() const { return m_contador201; }

    // The display form of a computed amount.
    void Forma(int casilla);
    static QString TextoForma(int casilla, const QString &texto);

    // The UIT of the period (gsUIT) as a number; ok false when it is missing or
    // not a number, and then nothing is computed from it.
    static double Uit(bool *ok);
    // The tax on an amount by the UIT scale.
    static double Impuesto(double renta, double uit);

    void CalcularA();
    void CalcularB();
    void CalcularC();
    void CalcularD();
    void CalcularE();
    void CalcularF();
    void CalcularG();
    void CalcularH();
    void CalcularI();
    void CalcularJ();
    void CalcularK();
    void CalcularL();
    void Calcular113();
    void Calcular514();
    void Calcular513();
    void Calcular528();
    void Calcular515();
    void Calcular518();
    void Calcular120();
    void CalcularP();
    void Calcular141142();
    void Calcular146();
    void CalcularImporteTotal();
    void Calcular115();
    void Calcular200();
    void Calcular201();
    void Calcular_Patrimonial();

private:
    using Rutina = void (Calculo0782::*)();
    enum class Piso { Ninguno, Cero };

    double V(int casilla) const { return m_casillas.Vale(casilla); }
    bool TodasVacias(std::initializer_list<int> casillas) const;
    bool TodasVacias(const QList<int> &casillas) const;
    double Suma(const QList<int> &casillas) const;
    // The shape of every calculation: blank when all the inputs are blank,
    // else the value as plain text, the floor, then the display form.
    void Escribe(int destino,
                 std::initializer_list<int> entradas,
                 double valor,
                 Piso piso = Piso::Ninguno);
    // The same, for a value that may not be computable (a missing UIT).
    void EscribeSi(int destino, std::initializer_list<int> entradas, bool calculable, double valor);

    // The rows' actions that are not calculations.
    void Casilla114();
    void Amazonia117();
    void Regla141();
    void Regla142();
    void Guarda200();
    void Guarda201();

    static void Sube(qint16 &contador);
    const QList<Rutina> *Fila(int casilla) const;

    Casillero &m_casillas;
    EntornoCalculo &m_entorno;
    qint16 m_contador200 = 0;
    qint16 m_contador201 = 0;
};
