#pragma once
// What every suite needs: a clean world before each test, fakes for dialogs, music and the
// program's end, and paths to the fixtures and the shipped data.
#include <QString>
#include <QStringList>

#include "support/recording_midi_player.h"
#include "support/scripted_dialogs.h"

namespace testing {

// The fakes of the current test.
ScriptedDialogs& fakeDialogs();
// Every name handed to the music player in this test, across players.
QStringList& musicNames();
// How often the program was ended in this test.
int& programEnds();
// Names for which the fake player refuses the file; by default it takes every name.
void setMusicRefusal(std::function<bool(const QString&)> refuse);

// GameState zeroed, every screen closed, fakes installed, the random source reset, and the
// working directory set to the fixtures folder (or another folder given).
void cleanWorld(const QString& workingDir = {});

QString fixture(const QString& name);
QString sourceDir();
QString dataDir();

// Lets queued events (deferred deletes, timers at 0) run.
void settle();

}  // namespace testing
