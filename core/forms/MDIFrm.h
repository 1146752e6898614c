#pragma once
// Mirdal's main window: the place where every task starts.

#include <QMainWindow>

class BarradeEstadoVUK;

class MDIFrm : public QMainWindow {
    Q_OBJECT
public:
    explicit MDIFrm(QWidget *parent = nullptr);
    ~MDIFrm() override;

    // The second half of start-up: place and show the window, read the
    // settings, connect, and write the status bar.  False when the connection
    // failed and the program must end.
    bool Load();

    BarradeEstadoVUK *barraEstado() const { return m_barra; }
    int helpContextId() const { return m_helpContext; }

protected:
    void keyPressEvent(QKeyEvent *event) override;

private:
    BarradeEstadoVUK *m_barra;
    int m_helpContext = 0;
};

// The one main window while the program runs (nullptr otherwise).
MDIFrm *mainWindow();
