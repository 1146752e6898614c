#pragma once
// The text field of one box of the declaration form (an element of TxtValor).
// It hands its key, mouse and focus events to the form, which decides what a
// key does, and keeps its own length limit: the limit only refuses typing
// beyond it, it never cuts a text that is already in the box or that the
// program writes.

#include <QLineEdit>

class CajaValor;

// What a box asks of its form.
class ManejadorCaja
{
public:
    virtual ~ManejadorCaja() = default;
    // KeyDown: true when the key is consumed here.
    virtual bool CajaTeclaAbajo(CajaValor *caja, QKeyEvent *e) = 0;
    // KeyPress with the key's character code; answers the code to type (the
    // same, another one, or 0 to swallow it).
    virtual int CajaTecla(CajaValor *caja, int codigo) = 0;
    virtual void CajaRatonAbajo(CajaValor *caja, QMouseEvent *e) = 0;
    virtual void CajaEntra(CajaValor *caja) = 0;
    virtual void CajaSale(CajaValor *caja) = 0;
};

class CajaValor : public QLineEdit
{
    Q_OBJECT
public:
    CajaValor(int casilla, ManejadorCaja *manejador, QWidget *parent = nullptr);

    int casilla() const { return m_casilla; }
    // MaxLength: 0 means no limit.
    int Limite() const { return m_limite; }
    void FijaLimite(int limite) { m_limite = limite; }

    // Types one character as the user would, within the length limit.
    void Teclea(QChar c);

protected:
    void keyPressEvent(QKeyEvent *e) override;
    void mousePressEvent(QMouseEvent *e) override;
    void focusInEvent(QFocusEvent *e) override;
    void focusOutEvent(QFocusEvent *e) override;
    void inputMethodEvent(QInputMethodEvent *e) override;

private:
    int m_casilla;
    int m_limite = 0;
    ManejadorCaja *m_manejador;
};
