#include "shell/ui.h"
#include "field/save_file.h"

#include <QFileInfo>
#include <QRegularExpression>
#include <QSaveFile>

#include "battle/items.h"
#include "field/field.h"
#include "platform/dialogs.h"
#include "platform/text_fields.h"
#include "shell/screens.h"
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

// The first word still to read from here; nothing when only blanks and line ends are left.
std::optional<QString> nextWord(FieldReader reader) {
    QString text;
    while (reader.readText(text)) {
        text = text.trimmed();
        if (!text.isEmpty()) return text.section(QRegularExpression("[ \t]"), 0, 0);
    }
    return std::nullopt;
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

void tellLoadFailed(const QString& path, const QString& why) {
    dialogs().message(QStringLiteral("The game could not be loaded from %1: %2").arg(QFileInfo(path).fileName(), why));
}

// The dialog and the checked read shared by both ways of loading; nothing when cancelled or
// when the file is refused (the player has been told why).
std::optional<GameStateRecord> chooseAndRead() {
    const QString path = dialogs().openFile(kSaveFilter);
    if (path.isEmpty()) return std::nullopt;
    QString why;
    std::optional<GameStateRecord> saved = readSaveFile(path, &why);
    if (!saved) tellLoadFailed(path, why);
    return saved;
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
    std::optional<FieldReader> reader = FieldReader::open(path);
    if (!reader) return failed(why, QStringLiteral("the file cannot be opened."));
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
    const QString path = dialogs().saveFile(kSaveFilter);
    if (path.isEmpty()) return;
    QString why;
    const std::optional<QByteArray> bytes = saveFileBytes(&why);
    if (!bytes) {
        dialogs().message(QStringLiteral("The game was not saved. ") + why);
        return;
    }
    // Written beside the old save and renamed over it, so a failed write leaves that one whole.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(*bytes) != bytes->size() || !file.commit())
        dialogs().message(
            QStringLiteral("The game could not be saved to %1: %2").arg(QFileInfo(path).fileName(), file.errorString()));
}

void LoadGame() {
    const std::optional<GameStateRecord> saved = chooseAndRead();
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
    // The world screen's file dialog belongs to it, so it is created (hidden) before the dialog.
    Form1& world = screens::get<Form1>();
    const std::optional<GameStateRecord> saved = chooseAndRead();
    if (!saved) return;
    applySavedValues(*saved);
    world.pickHeroSprites();
    showWorldScreen(world);
    LoadMap(GameState.MapPath);
}
