// Items and spells in battle. A use or a cast is the hero's action for the turn; neither looks at
// the command bar, so a frame left open after the turn has passed still acts in full.
#include "battle/battle_rules.h"
#include "battle/form2.h"
#include "battle/items.h"
#include "platform/dialogs.h"
#include "shell/game_state.h"

namespace {
constexpr int kExperiencePerCast = 10;

QString withPrefix(const char* prefix, int value, int maximum) {
    return QStringLiteral("%1%2/%3").arg(QLatin1String(prefix)).arg(value).arg(maximum);
}
}  // namespace

void Form2::ShowInventory() {
    InvFram->show();
    InvFram->refresh();
}

void Form2::UseItem() {
    const ItemRow* item = InvFram->selectedUsable();
    if (!item) {
        InvFram->UseL->setText(QStringLiteral("You can't use that now."));
        return;
    }
    Int16& count = GameState.*(item->count);
    if (count <= 0) return;  // an item no longer owned: silence, and the turn stays
    count -= 1;
    applyItemEffect(*item);
    if (item->effect == Effect::HealHP)
        HPL->setText(withPrefix(item->labelPrefix, GameState.HP, GameState.MaxHP));
    else if (item->effect == Effect::HealMP)
        MPL->setText(withPrefix(item->labelPrefix, GameState.MP, GameState.MaxMP));
    InvFram->refresh();
    if (GameState.EnemyHP < 1)
        VictoryTail();
    else
        EnemyPending();
}

void Form2::ShowSpellList() {
    MagicFrm->show();
    if (!MagicFrm->showKnownSpells(GameState.MagicLevel)) {
        dialogs().message(this, QStringLiteral("You are incapable of magic."), QStringLiteral("Quillonmere"));
        MagicFrm->hide();
        takeKeyboard();  // back from the message box
    }
}

void Form2::CastSpell() {
    // With no spell selected the press still passes the turn, with no damage and no message.
    int damage = 0;
    QString name;
    const SpellRow* spell = MagicFrm->selected();
    if (spell) {
        if (GameState.MP <= spell->cost) {
            MagicFrm->CastL->setText(QStringLiteral("Not enough MP"));
            return;
        }
        GameState.MP -= spell->cost;
        switch (spell->effect) {
        case Effect::Damage:
            damage = spellDamage(*spell);
            break;
        case Effect::HealHP:
            GameState.HP += spell->amount;
            capHP();
            showHitPoints();
            break;
        case Effect::Might:
            GameState.ST += spell->amount;
            capHP();
            showHitPoints();
            break;
        default:
            break;
        }
        showMagicPoints();
        name = QString::fromUtf8(spell->messageName);
    }
    GameState.EnemyHP -= damage;
    GameState.MPExp += kExperiencePerCast;
    showHeroAttack();

    if (damage > 0)
        InfoBar->setText(QStringLiteral("You cast %1 and do %2 damage.").arg(name).arg(damage));
    else if (spell && spell->effect == Effect::HealHP)
        InfoBar->setText(QStringLiteral("You cast %1 and gain %2 HP.").arg(name).arg(int(GameState.HP)));
    else if (spell && spell->effect == Effect::Might)
        InfoBar->setText(QStringLiteral("You cast %1 and gain %2 ST.").arg(name).arg(int(GameState.ST)));

    MagicFrm->hide();
    if (GameState.EnemyHP < 1)
        VictoryTail();
    else
        EnemyPending();
}
