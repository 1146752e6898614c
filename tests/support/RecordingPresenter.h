#pragma once
// Message boxes in tests: every box is recorded, and answered from a script
// (or with its default button when the script is empty).

#include "platform/messages.h"

#include <QList>

class RecordingPresenter : public msg::Presenter
{
public:
    RecordingPresenter() { msg::setPresenter(this); }
    ~RecordingPresenter() override { msg::setPresenter(nullptr); }

    msg::Answer present(const msg::Box &box) override
    {
        boxes.append(box);
        if (!answers.isEmpty())
            return answers.takeFirst();
        return msg::defaultAnswer(box);
    }

    // Queues the answers of the next boxes.
    void answer(std::initializer_list<msg::Answer> next)
    {
        answers.append(QList<msg::Answer>(next));
    }
    void clear()
    {
        boxes.clear();
        answers.clear();
    }
    const msg::Box &last() const { return boxes.last(); }
    QStringList texts() const
    {
        QStringList out;
        for (const msg::Box &b : boxes)
            out << b.text;
        return out;
    }

    QList<msg::Box> boxes;
    QList<msg::Answer> answers;
};
