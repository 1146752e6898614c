#pragma once
// A printer that records what it is given: every drawing with the sheet it
// lands on, the sheets started, the orientation of each sheet, and whether
// the document was ended or abandoned.  It can be told to fail.

#include "printing/Interprete.h"

#include <QList>

class ImpresoraDePrueba : public report::Impresora
{
public:
    struct Dibujo
    {
        int hoja; // from 0
        report::Trazo trazo;
    };

    QList<Dibujo> dibujos;
    QList<bool> horizontales; // orientation of each sheet started
    int documentos = 0;       // documents begun
    bool terminado = false;
    bool abandonado = false;
    int fallaEnDibujo = -1; // the drawing (from 0) that fails; -1 none
    bool fallaAlAbrir = false;

    int hojasIniciadas() const { return int(horizontales.size()); }
    QStringList textosDe(int hoja) const
    {
        QStringList out;
        for (const Dibujo &d : dibujos)
            if (d.hoja == hoja && d.trazo.tipo == report::Trazo::Tipo::Texto)
                out << d.trazo.texto;
        return out;
    }
    QString error() const override { return QStringLiteral("sin papel"); }

protected:
    bool abre() override
    {
        if (fallaAlAbrir)
            return false;
        ++documentos;
        terminado = abandonado = false;
        horizontales << m_horizontal;
        return true;
    }
    bool hojaNueva() override
    {
        horizontales << m_horizontal;
        return true;
    }
    bool pinta(const report::Trazo &t) override
    {
        if (fallaEnDibujo >= 0 && dibujos.size() == fallaEnDibujo)
            return false;
        dibujos.append({int(horizontales.size()) - 1, t});
        return true;
    }
    bool cierra() override
    {
        terminado = true;
        return true;
    }
    void cancela() override { abandonado = true; }
    bool fijaOrientacion(bool h) override
    {
        m_horizontal = h;
        return true;
    }

private:
    bool m_horizontal = false;
};
