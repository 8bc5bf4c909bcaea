// A new hero: the class presets and the name entry's OK.
#include "platform/dialogs.h"
#include "shell/class_table.h"
#include "shell/game_state.h"
#include "shell/name_entry.h"
#include "shell/screens.h"
#include "shell/shell.h"

namespace {
// Fields at -1 keep their earlier value: choosing Magessa and then Slayer leaves MagicLevel at 2,
// while MP and MaxMP drop to 0.
void applyPreset(const HeroPreset& p) {
    GameState.HeroClass = p.heroClass;
    GameState.StoryStep = p.storyStep;
    GameState.GP = p.gp;
    GameState.ST = p.st;
    GameState.Weapon = p.weapon;
    GameState.HP = p.hp;
    GameState.MaxHP = p.maxHp;
    if (p.magicLevel >= 0) GameState.MagicLevel = p.magicLevel;
    GameState.MP = p.mp;
    GameState.MaxMP = p.maxMp;
    GameState.HPExp = 0;
    GameState.MPExp = 0;
    GameState.STExp = 0;
    if (p.potions >= 0) GameState.Potions = p.potions;
    if (p.terraRoots >= 0) GameState.TerraRoots = p.terraRoots;
    if (p.heroName) GameState.HeroName = QString::fromUtf8(p.heroName);
}
}  // namespace

// Values other than 1 and 2 give the Slayer, even 4; the Thief preset is applied from ConfirmName.
void ChooseClass(int heroClass) {
    applyPreset(heroClass == 1 ? MagessaPreset : heroClass == 2 ? PristPreset : SlayerPreset);
    CharNFrm& entry = screens::get<CharNFrm>();
    entry.show();
    entry.raise();
    entry.activateWindow();
}

void ConfirmName() {
    CharNFrm* entry = screens::find<CharNFrm>();
    if (!entry) return;
    // Stored before the loop, which compares this field; a hidden preset may then overwrite it, so
    // "Tra-Lalah!!" ends up as "Rich Man".
    GameState.HeroName = entry->Text1->text();
    for (const HiddenName& hidden : HiddenNames) {
        if (GameState.HeroName == QString::fromUtf8(hidden.typed)) {
            dialogs().message(entry, QString::fromUtf8(hidden.message));
            applyPreset(*hidden.preset);
            break;
        }
    }
    // PlayMusic skips a name equal to CurMusic, so this makes ShowIntro start Begin.mid even if
    // that was the last tune.
    GameState.CurMusic = QStringLiteral("None");
    ShowIntro();
    screens::close<CharNFrm>();
}
