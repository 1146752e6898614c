#pragma once
// The help window: a page of the help in a browser pane, its links followed
// inside it, and a Cerrar button.  It lives in the help's own viewer program
// (programs/mirdal-ayuda), one window for every page asked of it.
//
// The pane reads nothing but what the help may show (help.h): its images and
// style sheets are the page's resources (RecursosDePagina), counted for the
// page as a whole; a link that leads outside the help opens nothing, and the
// user is told.

#include <QDialog>

class QTextBrowser;

namespace help {

class VisorAyuda : public QDialog
{
    Q_OBJECT
public:
    explicit VisorAyuda(QWidget *padre = nullptr);

    // Shows the page (a local path) in the window, laid out whole, and
    // brings the window up; false, with the window left as it was, when the
    // help may not show the page.
    bool Muestra(const QString &pagina);
    QTextBrowser *Pagina() const { return m_pagina; }

private:
    QTextBrowser *m_pagina;
};

} // namespace help
