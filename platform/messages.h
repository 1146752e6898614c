#pragma once
// Every message box of the three programs goes through here.  The presenter
// installed at start-up decides how a box is shown: a QMessageBox in Mirdal, the
// standard error stream in the windowless programs, a scripted recorder in tests.

#include <QString>

namespace msg {

enum class Icon { None, Critical, Question, Exclamation, Information };
enum class Buttons { Ok, OkCancel, AbortRetryIgnore, YesNoCancel, YesNo, RetryCancel };
// Answers keep the classic numeric values (1 OK ... 7 No).
enum class Answer { Ok = 1, Cancel = 2, Abort = 3, Retry = 4, Ignore = 5, Yes = 6, No = 7 };

struct Box
{
    QString text;
    QString title;
    Icon icon = Icon::None;
    Buttons buttons = Buttons::Ok;
    int defaultButton = 0; // 0 first button, 1 second, 2 third
};

// The answer a box gives when nobody can be asked: its default button.
Answer defaultAnswer(const Box &box);

class Presenter
{
public:
    virtual ~Presenter() = default;
    virtual Answer present(const Box &box) = 0;
};

// Writes "title: text" to standard error and takes the default answer.
class ConsolePresenter : public Presenter
{
public:
    Answer present(const Box &box) override;
};

// The presenter in use; a ConsolePresenter until one is installed.
Presenter *presenter();
// Installs a presenter (not owned); nullptr restores the console one.
void setPresenter(Presenter *p);

Answer show(const QString &text,
            const QString &title,
            Icon icon = Icon::None,
            Buttons buttons = Buttons::Ok,
            int defaultButton = 0);

} // namespace msg
