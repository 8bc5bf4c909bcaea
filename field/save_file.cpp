#include "shell/ui.h"
#include "field/save_file.h"

#include <QFileInfo>
#include <QSaveFile>
#include <cerrno>
#include <cstring>
#include <sys/stat.h>
#include <unistd.h>

#include "battle/items.h"
#include "field/field.h"
#include "platform/dialogs.h"
#include "platform/text_fields.h"
#include "shell/screens.h"
#include "shell/title_menu.h"
#include "world/form1.h"
#include "world/world.h"

namespace {
enum class TextForm { Plain, Quoted, None };

// The reader skips blanks before a text and ends it at a comma or a line end; a text in quotes
// ends at the next quote. After another value of its line an empty text needs its quotes too: the
// number before it takes the blanks and the line end with it.
TextForm formFor(const QString& s, bool firstOnLine) {
    if (s.contains('\r') || s.contains('\n')) return TextForm::None;
    if (s.isEmpty()) return firstOnLine ? TextForm::Plain : TextForm::Quoted;
    const bool plainCuts = s.contains(',') || s.startsWith(' ') || s.startsWith('\t') || s.startsWith('"');
    if (!plainCuts) return TextForm::Plain;
    return s.contains('"') ? TextForm::None : TextForm::Quoted;
}

QString capitalised(const char* what) {
    QString s = QString::fromLatin1(what);
    s[0] = s[0].toUpper();
    return s;
}

// The first word still to read from here, as a message may quote it; nothing when only blanks
// and line ends are left.
std::optional<QString> nextWord(FieldReader reader) {
    QString text;
    while (reader.readText(text)) {
        text = text.trimmed();
        if (text.isEmpty()) continue;
        qsizetype end = 0;
        while (end < text.size() && text[end] != ' ' && text[end] != '\t') ++end;
        return visibleExcerpt(text.left(end));
    }
    return std::nullopt;
}

QString openRefusal(FileRefusal why) {
    switch (why) {
    case FileRefusal::NotRegularFile: return QStringLiteral("it is not a regular file.");
    case FileRefusal::TooLarge: return QStringLiteral("it is too large to be a save file.");
    case FileRefusal::None:
    case FileRefusal::CannotOpen: break;
    }
    return QStringLiteral("the file cannot be opened.");
}

// The name a message gives a file: its own name, or the whole path where that has none.
QString shownName(const QString& path) {
    const QString name = QFileInfo(path).fileName();
    return visibleExcerpt(name.isEmpty() ? path : name);
}

std::optional<GameStateRecord> failed(QString* why, const QString& reason) {
    if (why) *why = reason;
    return std::nullopt;
}

void showWorldScreen(Form1& world) {
    showFullScreenOnDisplay(&world);
    world.raise();
    world.activateWindow();
    world.takeFocus();
}

void tellLoadFailed(QWidget* owner, const QString& path, const QString& why) {
    dialogs().message(owner, QStringLiteral("The game could not be loaded from %1: %2").arg(shownName(path), why));
}

// The dialog and the checked read shared by both ways of loading; nothing when cancelled or
// when the file is refused (the player has been told why). The dialogs belong to owner, the
// screen the player asked from.
std::optional<GameStateRecord> chooseAndRead(QWidget* owner) {
    const QString path = dialogs().openFile(owner, kSaveFilter);
    if (path.isEmpty()) return std::nullopt;
    QString why;
    std::optional<GameStateRecord> saved = readSaveFile(path, &why);
    // The hero is put on the saved map's cell: a map that is not there would leave it on the
    // cell of another one.
    if (saved && !readMapFile(saved->MapPath)) {
        why = QStringLiteral("the map %1 cannot be read.").arg(visibleExcerpt(saved->MapPath));
        saved.reset();
    }
    if (!saved) tellLoadFailed(owner, path, why);
    return saved;
}

QString sentence(QString reason) { return reason.endsWith('.') ? reason : reason + '.'; }

QString systemReason(int error) { return sentence(QString::fromLocal8Bit(std::strerror(error))); }

// The toolkit's reason for a failed open or rename, or the system's where it has none.
QString reasonOf(const QSaveFile& file, int error) {
    const QString qtReason = file.errorString();
    if (error != 0 && (qtReason.isEmpty() || qtReason == QLatin1String("Unknown error"))) return systemReason(error);
    return sentence(qtReason);
}

// Writes the file beside the old one and renames it over that only once every byte is on the
// disk: a full disk or a size limit leaves the old save as it was. Empty when it worked, else
// the reason, as the system gives it.
QString writeWhole(const QString& path, const QByteArray& bytes) {
    // Renaming over a folder, a device or a pipe would do harm or nothing useful. A link to a
    // regular file is followed, as QSaveFile follows it. A name the system cannot follow (a loop
    // of links) is refused with its reason: the rename would replace the link itself.
    struct stat st {};
    if (::stat(QFile::encodeName(path).constData(), &st) == 0) {
        if (!S_ISREG(st.st_mode)) return QStringLiteral("it is not a regular file.");
    } else if (errno != ENOENT) {
        return systemReason(errno);
    }
    QSaveFile file(path);
    errno = 0;
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) return reasonOf(file, errno);
    // Written straight to the descriptor, so that the system's own reason for a short write is
    // the one told (the toolkit's buffer would report that one as "Unknown error").
    const int fd = file.handle();
    qsizetype done = 0;
    int error = 0;
    while (done < bytes.size()) {
        const ssize_t n = ::write(fd, bytes.constData() + done, size_t(bytes.size() - done));
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) {
            error = n < 0 ? errno : EIO;
            break;
        }
        done += n;
    }
    if (error == 0 && ::fsync(fd) != 0) error = errno;
    if (error != 0) {
        file.cancelWriting();
        return systemReason(error);
    }
    errno = 0;
    if (!file.commit()) return reasonOf(file, errno);
    return {};
}
}  // namespace

std::optional<QByteArray> saveFileBytes(QString* why) {
    PrintZoneWriter out;
    bool firstOnLine = true;
    for (const SaveField& field : SaveFile) {
        if (field.number) {
            out.number(GameState.*(field.number));
        } else {
            const QString& text = GameState.*(field.text);
            switch (formFor(text, firstOnLine)) {
            case TextForm::Plain:
                out.text(text);
                break;
            case TextForm::Quoted:
                out.text('"' + text + '"');
                break;
            case TextForm::None:
                if (why)
                    *why = capitalised(field.what) +
                           " cannot be kept in a save file: it has a line break, or it begins with a double quote, "
                           "or it has a double quote together with a comma or a leading blank.";
                return std::nullopt;
            }
        }
        if (field.endsLine) out.endLine();
        firstOnLine = field.endsLine;
    }
    return out.bytes();
}

std::optional<GameStateRecord> readSaveFile(const QString& path, QString* why) {
    FileRefusal refusal = FileRefusal::None;
    std::optional<FieldReader> reader = FieldReader::open(path, &refusal);
    if (!reader) return failed(why, openRefusal(refusal));
    GameStateRecord saved = GameState;
    for (const SaveField& field : SaveFile) {
        const FieldReader before = *reader;
        const bool ok = field.number ? reader->readNumber(saved.*(field.number)) : reader->readText(saved.*(field.text));
        if (ok) continue;
        const std::optional<QString> found = field.number ? nextWord(before) : std::nullopt;
        if (found)
            return failed(why, QStringLiteral("%1 reads \"%2\", not a whole number from -32768 to 32767.")
                                   .arg(capitalised(field.what), *found));
        if (&field == &SaveFile.front()) return failed(why, QStringLiteral("the file is empty."));
        return failed(why, QStringLiteral("the file ends before %1.").arg(QString::fromLatin1(field.what)));
    }
    if (saved.HeroX < 1 || saved.HeroX > 23 || saved.HeroY < 1 || saved.HeroY > 15)
        return failed(why, QStringLiteral("the hero's place, column %1 and row %2, is off the map.")
                               .arg(int(saved.HeroX))
                               .arg(int(saved.HeroY)));
    return saved;
}

void applySavedValues(const GameStateRecord& saved) {
    for (const SaveField& field : SaveFile) {
        if (field.number) GameState.*(field.number) = saved.*(field.number);
        else GameState.*(field.text) = saved.*(field.text);
    }
}

void SaveGame() {
    Form1* world = screens::find<Form1>();
    const QString path = dialogs().saveFile(world, kSaveFilter);
    if (path.isEmpty()) return;
    QString why;
    const std::optional<QByteArray> bytes = saveFileBytes(&why);
    if (!bytes) {
        dialogs().message(world, QStringLiteral("The game was not saved. ") + why);
        return;
    }
    const QString failure = writeWhole(path, *bytes);
    if (!failure.isEmpty())
        dialogs().message(world, QStringLiteral("The game could not be saved to %1: %2").arg(shownName(path), failure));
}

void LoadGame() {
    const std::optional<GameStateRecord> saved = chooseAndRead(screens::find<Form1>());
    if (!saved) return;
    applySavedValues(*saved);
    // A new world screen, whose creation puts the hero on the start map (and clears the counts
    // of a new game); the saved place and counts are set again after it.
    screens::close<Form1>();
    Form1& world = screens::get<Form1>();
    showWorldScreen(world);
    GameState.HeroX = saved->HeroX;
    GameState.HeroY = saved->HeroY;
    GameState.MapPath = saved->MapPath;
    for (const ItemRow& item : ItemTable) GameState.*(item.count) = (*saved).*(item.count);
    LoadMap(GameState.MapPath);
}

void LoadGameFromTitle() {
    // The world screen is created (hidden) before the dialog; the dialogs belong to the title,
    // which the player sees and asked from.
    Form1& world = screens::get<Form1>();
    const std::optional<GameStateRecord> saved = chooseAndRead(screens::find<MMenu>());
    if (!saved) return;
    applySavedValues(*saved);
    world.pickHeroSprites();
    showWorldScreen(world);
    LoadMap(GameState.MapPath);
}
