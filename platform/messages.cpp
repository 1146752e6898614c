/*
 * Sends every box to one installed presenter, held in a file-level pointer that starts at a static
 * ConsolePresenter. show() packs its arguments into a Box and passes it on, and defaultAnswer()
 * turns a box's default-button index into an answer for presenters that ask nobody.
 */
#include "platform/messages.h"

#include <cstdio>

namespace msg {

Answer defaultAnswer(const Box &box)
{
    // The index is clamped into the list's range, so a defaultButton of 5 on YesNo picks No, and
    // -1 picks Yes.
    auto pick = [&](std::initializer_list<Answer> answers) {
        const int i = qBound(0, box.defaultButton, int(answers.size()) - 1);
        return *(answers.begin() + i);
    };
    switch (box.buttons) {
    case Buttons::Ok:
        return Answer::Ok;
    case Buttons::OkCancel:
        return pick({Answer::Ok, Answer::Cancel});
    case Buttons::AbortRetryIgnore:
        return pick({Answer::Abort, Answer::Retry, Answer::Ignore});
    case Buttons::YesNoCancel:
        return pick({Answer::Yes, Answer::No, Answer::Cancel});
    case Buttons::YesNo:
        return pick({Answer::Yes, Answer::No});
    case Buttons::RetryCancel:
        return pick({Answer::Retry, Answer::Cancel});
    }
    // Reached only by a buttons value outside the listed enumerators.
    return Answer::Ok;
}

Answer ConsolePresenter::present(const Box &box)
{
    const QByteArray line = (box.title + QStringLiteral(": ") + box.text).toLocal8Bit();
    std::fprintf(stderr, "%s\n", line.constData());
    std::fflush(stderr);
    return defaultAnswer(box);
}

namespace {
ConsolePresenter consolePresenter;
Presenter *current = &consolePresenter;
} // namespace

Presenter *presenter()
{
    return current;
}
void setPresenter(Presenter *p)
{
    // nullptr falls back to the console presenter, so current is never null when show() calls
    // through it.
    current = p ? p : &consolePresenter;
}

Answer show(const QString &text, const QString &title, Icon icon, Buttons buttons, int defaultButton)
{
    return current->present(Box{text, title, icon, buttons, defaultButton});
}

} // namespace msg
