// The save reader: any bytes as a save file. A file it accepts is saved again by the game's
// writer and read back to the same 27 values; a file it refuses gets a reason, and GameState is
// untouched either way (the reader works on a copy until the player's load applies it).
#include <QFile>
#include <algorithm>
#include <iterator>

#include "field/save_file.h"
#include "fuzz_support.h"
#include "shell/game_state.h"

namespace {

template <class T, size_t N>
bool sameArray(const T (&a)[N], const T (&b)[N]) {
    return std::equal(std::begin(a), std::end(a), std::begin(b), [](const T& x, const T& y) {
        if constexpr (std::is_array_v<T>) return sameArray(x, y);
        else return x == y;
    });
}

// Every member of the record: one added to GameStateRecord stops the bindings from compiling until
// it is compared here too.
bool sameRecord(const GameStateRecord& a, const GameStateRecord& b) {
    const auto& [aOldX, aOldY, aHeroX, aHeroY, aMapGrid, aFacing, aHeroName, aBossesBeaten, aHP, aMaxHP, aST, aSTExp,
                 aHPExp, aMPExp, aMagicLevel, aGP, aStoryStep, aWeapon, aMP, aMapPath, aMaxMP, aHeroClass, aEncX, aEncY,
                 aEnemyID, aAreaType, aNorthMap, aSouthMap, aEastMap, aWestMap, aWarpMap, aMapSpare, aMapMusic,
                 aEnemyName, aEnemyHP, aPotions, aMegaPotions, aHolyRelics, aLargeRelics, aDershanBooks, aJusticeHands,
                 aTerraRoots, aKeys, aResurects, aCurMusic] = a;
    const auto& [bOldX, bOldY, bHeroX, bHeroY, bMapGrid, bFacing, bHeroName, bBossesBeaten, bHP, bMaxHP, bST, bSTExp,
                 bHPExp, bMPExp, bMagicLevel, bGP, bStoryStep, bWeapon, bMP, bMapPath, bMaxMP, bHeroClass, bEncX, bEncY,
                 bEnemyID, bAreaType, bNorthMap, bSouthMap, bEastMap, bWestMap, bWarpMap, bMapSpare, bMapMusic,
                 bEnemyName, bEnemyHP, bPotions, bMegaPotions, bHolyRelics, bLargeRelics, bDershanBooks, bJusticeHands,
                 bTerraRoots, bKeys, bResurects, bCurMusic] = b;
    return std::tie(aOldX, aOldY, aHeroX, aHeroY, aFacing, aHeroName, aBossesBeaten, aHP, aMaxHP, aST, aSTExp, aHPExp,
                    aMPExp, aMagicLevel, aGP, aStoryStep, aWeapon, aMP, aMapPath, aMaxMP, aHeroClass, aEnemyID,
                    aAreaType, aNorthMap, aSouthMap, aEastMap, aWestMap, aWarpMap, aMapSpare, aMapMusic, aEnemyName,
                    aEnemyHP, aPotions, aMegaPotions, aHolyRelics, aLargeRelics, aDershanBooks, aJusticeHands,
                    aTerraRoots, aKeys, aResurects, aCurMusic) ==
               std::tie(bOldX, bOldY, bHeroX, bHeroY, bFacing, bHeroName, bBossesBeaten, bHP, bMaxHP, bST, bSTExp,
                        bHPExp, bMPExp, bMagicLevel, bGP, bStoryStep, bWeapon, bMP, bMapPath, bMaxMP, bHeroClass,
                        bEnemyID, bAreaType, bNorthMap, bSouthMap, bEastMap, bWestMap, bWarpMap, bMapSpare, bMapMusic,
                        bEnemyName, bEnemyHP, bPotions, bMegaPotions, bHolyRelics, bLargeRelics, bDershanBooks,
                        bJusticeHands, bTerraRoots, bKeys, bResurects, bCurMusic) &&
           sameArray(aMapGrid, bMapGrid) && sameArray(aEncX, bEncX) && sameArray(aEncY, bEncY);
}

// The first of the 27 saved values that differs, or nothing.
const SaveField* firstDifference(const GameStateRecord& a, const GameStateRecord& b) {
    for (const SaveField& field : SaveFile) {
        const bool same = field.number ? a.*(field.number) == b.*(field.number) : a.*(field.text) == b.*(field.text);
        if (!same) return &field;
    }
    return nullptr;
}

// A GameState that is not all zeros, so that a reader writing into it would show.
void fillGameState() {
    GameState.HeroName = QStringLiteral("Before");
    GameState.MapPath = QStringLiteral("Map01.wmp");
    GameState.HeroX = 5;
    GameState.HeroY = 6;
    GameState.HP = 17;
    GameState.GP = 300;
    GameState.Keys = 2;
    GameState.MapGrid[3][4] = 9;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    fuzzing::startGame(argc, argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QString path = fuzzing::inputFile(data, size, "input.vks");
    fuzzing::cleanWorld();
    fillGameState();
    const GameStateRecord before = GameState;

    QString why;
    const std::optional<GameStateRecord> saved = readSaveFile(path, &why);
    if (!sameRecord(GameState, before)) fuzzing::fail(QStringLiteral("reading the save changed GameState"));
    if (!saved) {
        if (why.isEmpty()) fuzzing::fail(QStringLiteral("a save was refused without a reason"));
        return 0;
    }

    applySavedValues(*saved);
    QString whyNot;
    const std::optional<QByteArray> bytes = saveFileBytes(&whyNot);
    if (!bytes) {
        // A text no form of the file carries back (a line break inside quotes) is refused, and said.
        if (whyNot.isEmpty()) fuzzing::fail(QStringLiteral("a loaded game could not be saved, and no reason was given"));
        return 0;
    }
    const QString again = fuzzing::inputFile(reinterpret_cast<const uint8_t*>(bytes->constData()),
                                             size_t(bytes->size()), "again.vks");
    const std::optional<GameStateRecord> reread = readSaveFile(again, &why);
    if (!reread) fuzzing::fail(QStringLiteral("the game's own save was refused: %1").arg(why));
    if (const SaveField* field = firstDifference(*saved, *reread))
        fuzzing::fail(QStringLiteral("%1 changed from the save to its copy").arg(QString::fromLatin1(field->what)));
    return 0;
}
