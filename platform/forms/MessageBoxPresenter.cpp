#include "platform/forms/MessageBoxPresenter.h"

#include "platform/forms/Medidas.h"
#include "platform/forms/VentanaModal.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QLabel>
#include <QLayout>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QShowEvent>
#include <QStyle>

namespace {

// A message box whose buttons stay on the screen: a text that would take the
// box (with the window manager's frame) past the screen's available area is
// shown in a part that scrolls, as wide and as high as the screen allows.
class CajaDeMensaje : public QMessageBox
{
public:
    using QMessageBox::QMessageBox;

protected:
    void showEvent(QShowEvent *evento) override
    {
        // The box sizes itself to its text, and is placed at that size.
        QMessageBox::showEvent(evento);
        if (evento->spontaneous() || !Desplaza())
            return;
        adjustPosition(parentWidget());
        setAttribute(Qt::WA_Moved, false); // placed as a dialog places itself
    }

private:
    bool Desplaza()
    {
        auto *texto = findChild<QLabel *>(QStringLiteral("qt_msgbox_label"));
        if (!texto || !texto->isVisibleTo(this) || !layout() || !screen())
            return false;
        const QRect pantalla = screen()->availableGeometry();
        const QSize cabe = pantalla.size() - medidas::Marco(this);
        if (width() <= cabe.width() && height() <= cabe.height())
            return false;
        // What the box takes besides its text: icon, margins and buttons.
        const QSize resto = size() - texto->size();
        auto *area = new QScrollArea(this);
        area->setObjectName(QStringLiteral("AreaMensaje"));
        auto *copia = new QLabel(texto->text());
        copia->setObjectName(QStringLiteral("TextoMensaje"));
        copia->setTextFormat(Qt::PlainText);
        copia->setWordWrap(true);
        copia->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        copia->setTextInteractionFlags(texto->textInteractionFlags());
        copia->setContentsMargins(texto->contentsMargins());
        area->setWidget(copia);
        area->setWidgetResizable(true);
        // The text keeps the width it wrapped at, beside the scroll bar, as
        // far as the screen allows.
        const int marco = 2 * area->frameWidth();
        const int barra = area->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, area);
        const QSize tamano(qMin(texto->width() + barra + marco, cabe.width() - resto.width()),
                           qMin(texto->height() + marco, cabe.height() - resto.height()));
        area->setFixedSize(tamano);
        delete layout()->replaceWidget(texto, area);
        texto->hide();
        area->show();
        setFixedSize(resto + tamano);
        return true;
    }
};

} // namespace

msg::Answer MessageBoxPresenter::present(const msg::Box &box)
{
    // The box belongs to the window the user is working in: the program's
    // topmost modal window, even while the window manager has handed the
    // focus to another program.  It shows centred on that window and gives
    // it the focus back when it closes.
    QWidget *duenio = QApplication::activeModalWidget();
    if (!duenio)
        duenio = QApplication::activeWindow();
    CajaDeMensaje mb(duenio);
    ventana::PreparaModal(&mb, {});
    mb.setWindowTitle(box.title);
    // Every message is plain text, whatever characters it holds (a name a
    // file brought, a path).
    mb.setTextFormat(Qt::PlainText);
    mb.setText(box.text);
    switch (box.icon) {
    case msg::Icon::None:
        mb.setIcon(QMessageBox::NoIcon);
        break;
    case msg::Icon::Critical:
        mb.setIcon(QMessageBox::Critical);
        break;
    case msg::Icon::Question:
        mb.setIcon(QMessageBox::Question);
        break;
    case msg::Icon::Exclamation:
        mb.setIcon(QMessageBox::Warning);
        break;
    case msg::Icon::Information:
        mb.setIcon(QMessageBox::Information);
        break;
    }
    struct Choice
    {
        QMessageBox::StandardButton button;
        msg::Answer answer;
        const char *caption;
    };
    QList<Choice> choices;
    switch (box.buttons) {
    case msg::Buttons::Ok:
        choices = {{QMessageBox::Ok, msg::Answer::Ok, "Aceptar"}};
        break;
    case msg::Buttons::OkCancel:
        choices = {{QMessageBox::Ok, msg::Answer::Ok, "Aceptar"},
                   {QMessageBox::Cancel, msg::Answer::Cancel, "Cancelar"}};
        break;
    case msg::Buttons::AbortRetryIgnore:
        choices = {{QMessageBox::Abort, msg::Answer::Abort, "Anular"},
                   {QMessageBox::Retry, msg::Answer::Retry, "Reintentar"},
                   {QMessageBox::Ignore, msg::Answer::Ignore, "Omitir"}};
        break;
    case msg::Buttons::YesNoCancel:
        choices = {{QMessageBox::Yes, msg::Answer::Yes, "Sí"},
                   {QMessageBox::No, msg::Answer::No, "No"},
                   {QMessageBox::Cancel, msg::Answer::Cancel, "Cancelar"}};
        break;
    case msg::Buttons::YesNo:
        choices = {{QMessageBox::Yes, msg::Answer::Yes, "Sí"},
                   {QMessageBox::No, msg::Answer::No, "No"}};
        break;
    case msg::Buttons::RetryCancel:
        choices = {{QMessageBox::Retry, msg::Answer::Retry, "Reintentar"},
                   {QMessageBox::Cancel, msg::Answer::Cancel, "Cancelar"}};
        break;
    }
    QMessageBox::StandardButtons buttons;
    for (const Choice &c : choices)
        buttons |= c.button;
    mb.setStandardButtons(buttons);
    for (const Choice &c : choices)
        mb.button(c.button)->setText(QString::fromUtf8(c.caption));
    const int def = qBound(0, box.defaultButton, int(choices.size()) - 1);
    mb.setDefaultButton(choices[def].button);
    if (choices.size() == 1 || box.buttons == msg::Buttons::OkCancel
        || box.buttons == msg::Buttons::YesNoCancel || box.buttons == msg::Buttons::RetryCancel)
        mb.setEscapeButton(choices.last().button);
    // The box sizes itself when it is shown, from its contents: its buttons'
    // row asks for the width the whole title needs in the title bar.
    if (auto *fila = mb.findChild<QDialogButtonBox *>()) {
        const QMargins m = mb.layout() ? mb.layout()->contentsMargins() : QMargins();
        fila->setMinimumWidth(medidas::AnchoParaTitulo(&mb) - m.left() - m.right());
    }
    const int result = mb.exec();
    for (const Choice &c : choices)
        if (c.button == result)
            return c.answer;
    return msg::defaultAnswer(box);
}
