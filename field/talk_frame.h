#pragma once
// The talk frame `Frame1` along the bottom of the world screen: the line said, "NEXT" for the
// story conversation and "X" to close.
#include <QFrame>
#include <QLabel>
#include <QPushButton>

class TalkFrame : public QFrame {
    Q_OBJECT
public:
    explicit TalkFrame(QWidget* parent);

    QLabel* TalkBox;
    QPushButton* StoryNext;  // "NEXT"
    QPushButton* CloseTalk;  // "X"
};

// "NEXT": the next step of the story conversation.
void AdvanceStory();
// "X": hides the frame and empties its line.
void CloseTalkFrame();
