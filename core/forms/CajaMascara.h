#pragma once
// A masked input box (the periods "mm/2005" and the dates of the annex
// windows, the spouse's birth date "##/##/####"): the mask takes the digits,
// and the box is the annex windows' filtered box for the rest (Enter moves
// on, nothing is dropped into it), without a paste guard: a paste fills the
// mask as typing would.  Text() gives the text with its
// "_" prompts, "__/__/____" when nothing was typed.  A click beyond the first
// free position puts the cursor there, so that what is typed (or pasted with
// the middle button) after a click fills the mask from its start.  Its masks: vb::kMascaraEntrada*
// (platform/mascaras.h).

#include "core/forms/CajaFiltrada.h"
#include "platform/mascaras.h"

namespace campos {

class CajaMascara : public CajaFiltrada
{
    Q_OBJECT
public:
    explicit CajaMascara(const QString &mascara, QWidget *parent = nullptr);
    QString Text() const { return displayText(); }
    void FijaText(const QString &texto);
    // Wide enough for the mask filled with digits.
    QSize minimumSizeHint() const override;
    QSize sizeHint() const override;
    // The first position still showing its prompt; -1 when the mask is full.
    int PrimeraPosicionLibre() const;

protected:
    void mousePressEvent(QMouseEvent *e) override;
};

} // namespace campos
