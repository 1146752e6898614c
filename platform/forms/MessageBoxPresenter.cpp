#include "platform/forms/MessageBoxPresenter.h"

#include "platform/forms/Medidas.h"
#include "platform/forms/VentanaModal.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QLayout>
#include <QMessageBox>
#include <QPushButton>

msg::Answer MessageBoxPresenter::present(const msg::Box &box)
{
    // The box belongs to the window the user is working in: the program's
    // topmost modal window, even while the window manager has handed the
    // focus to another program.  It shows centred on that window and gives
    // it the focus back when it closes.
    QWidget *duenio = QApplication::activeModalWidget();
    if (!duenio)
        duenio = QApplication::activeWindow();
    QMessageBox mb(duenio);
    ventana::PreparaModal(&mb, {});
    mb.setWindowTitle(box.title);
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
