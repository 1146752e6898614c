#pragma once
// The help window: a page of the help in a browser pane, its links followed
// inside it, and a Cerrar button.  It lives in the help's own viewer program
// (programs/mirdal-ayuda), one window for every page asked of it, above the
// window of the program that asked for the page, without blocking it.
//
// The pane reads nothing but what the help may show (lecturaayuda.h): its images and
// style sheets are the page's resources (RecursosDePagina), counted for the
// page as a whole; a link that leads outside the help opens nothing, and the
// user is told.

#include <QDialog>

class QTextBrowser;

namespace help {

class EncimaDelDuenio;

class VisorAyuda : public QDialog
{
    Q_OBJECT
public:
    explicit VisorAyuda(QWidget *padre = nullptr);

    // Shows the page (a local path) in the window, laid out whole, and
    // brings the window up, owned by `duenio` (the X window id of the asking
    // program's window it stands above; 0: none); false, with the window
    // left as it was, when the help may not show the page.
    bool Muestra(const QString &pagina, quint64 duenio = 0);
    QTextBrowser *Pagina() const { return m_pagina; }

private:
    QTextBrowser *m_pagina;
    EncimaDelDuenio *m_encima;
};

} // namespace help
