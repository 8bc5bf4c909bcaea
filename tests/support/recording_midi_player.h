#pragma once
// The music player of the tests: it plays nothing and remembers every name it is given.
#include <QString>
#include <QStringList>
#include <functional>

#include "platform/midi_player.h"

class RecordingMidiPlayer : public MidiPlayer {
public:
    // Names go to `names` (shared by every player a test makes); refuse() decides what is refused.
    RecordingMidiPlayer(QStringList& names, std::function<bool(const QString&)> refuse)
        : names_(names), refuse_(std::move(refuse)) {}
    bool setFileName(const QString& name) override {
        names_ << name;
        return !refuse_(name);
    }
    void stop() override { ++stops; }

    int stops = 0;

private:
    QStringList& names_;
    std::function<bool(const QString&)> refuse_;
};
