#pragma once
// A declaration form of nothing but DeclaracionParaAnexos: its boxes are
// texts by number, read as the form reads them, and every write (with its
// length limit), calculation and import answer asked of it is written down in
// order.  An annex window opened over it shows what it does to the form, and
// that it needs nothing more of it.

#include "declaration/Casillero.h"
#include "declaration/puerta/DeclaracionParaAnexos.h"

#include <QDialog>
#include <QHash>
#include <QStringList>

class DeclaracionFalsa : public QDialog, public DeclaracionParaAnexos
{
public:
    QWidget *Ventana() override { return this; }
    QString Lee(int casilla) const override { return cajas.value(casilla); }
    double Vale(int casilla) const override
    {
        return Vacio(casilla) ? 0 : Casillero::ValorDeTexto(casilla, Lee(casilla));
    }
    bool Vacio(int casilla) const override { return Lee(casilla).trimmed().isEmpty(); }
    // "casilla=texto", or "casilla=texto limite n" when a limit is set.
    void Escribe(int casilla, const QString &texto, int limite = 0) override
    {
        cajas.insert(casilla, texto);
        registro << QStringLiteral("%1=%2").arg(casilla).arg(texto)
                        + (limite > 0 ? QStringLiteral(" limite %1").arg(limite) : QString());
    }
    // "recalcula casilla".
    void Recalcula(int casilla) override
    {
        registro << QStringLiteral("recalcula %1").arg(casilla);
    }
    void ImportacionTerminada() override { registro << QStringLiteral("importacion terminada"); }
    // "suma casilla+total ... 107=texto".
    void SumaImportados(const QList<QPair<int, QString>> &totales,
                        const QString &casilla107) override
    {
        QStringList partes{QStringLiteral("suma")};
        for (const auto &[casilla, total] : totales)
            if (!total.isEmpty())
                partes << QStringLiteral("%1+%2").arg(casilla).arg(total);
        partes << QStringLiteral("107=") + casilla107;
        registro << partes.join(QLatin1Char(' '));
    }

    QHash<int, QString> cajas;
    QStringList registro;
};
